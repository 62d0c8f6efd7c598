/*
 * Cuts a mesh in two along a plane and closes both halves with a flat face. SliceMesh measures the
 * height of each vertex over the plane once and hands the same heights to two HalfBuilders, one
 * for each side. The constructor clips the triangles and collects the sides that lie in the plane;
 * Close then chains these into loops, fills them and writes out the sections. The loops are
 * matched by exact position, which works because a crossing is always computed from the same end
 * of its edge. PlaneInObjectSpace gives the plane for a mesh that has been placed in the world.
 */
#include "engine/geometry/slice.h"

#include <map>

#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/triangulate.h"

using namespace MeshTools;

namespace {

/// Lengths below this share of the mesh's diagonal count as rounding.
constexpr float kRoundingShare = 4e-6f;

using Triangle = std::array<std::uint32_t, 3>;

/// The heights of the vertices over the plane, which is nudged so that none lies on it.
std::vector<float> HeightsOver(const Mesh& mesh, const Plane& plane, float rounding) {
    constexpr int kMostNudges = 12;
    std::vector<float> heights;
    for (const Vertex& vertex : mesh.vertices) heights.push_back(plane.SignedDistance(vertex.position));
    const auto isNear = [&](float height) { return std::abs(height) < 4 * rounding; };
    for (int nudge = 0; nudge < kMostNudges && std::ranges::any_of(heights, isNear); ++nudge) {
        // All heights move together, so the cut stays flat. A vertex on the plane rises to 9
        // roundings, clear of the limit of 4, but one at -8 rises to 1 and calls for another
        // nudge. Twelve nudges shift the plane by less than a two-thousandth of the diagonal.
        for (float& height : heights) height += 9 * rounding;
    }
    return heights;
}

/// Builds the part of a mesh on one side of a plane.
class HalfBuilder {
public:
    // The source vertices are copied whole, so its indices stay valid here and new points go after
    // them. The heights are held by reference and cover only source vertices, so Keeps and
    // Crossing must not be given a new point.
    HalfBuilder(const Mesh& source, const std::vector<float>& heights, bool positive, float rounding)
        : _mesh{.vertices = source.vertices},
          _heights(heights),
          _positive(positive),
          _rounding(rounding),
          _sections(source.sectionStarts.size() + 1) {
        std::size_t section = 0;
        for (std::size_t i = 0; i < source.indices.size(); i += 3) {
            while (section < source.sectionStarts.size() && i >= source.sectionStarts[section]) ++section;
            Clip({source.indices[i], source.indices[i + 1], source.indices[i + 2]}, section);
        }
    }

    /// `outward` is the normal of the cut face.
    MeshHalf Close(Vector3 outward, const SliceOptions& options) {
        // The cut face may go into a section the source doesn't have; the sections between are
        // then left empty.
        _sections.resize(std::max(_sections.size(), options.cutSection + 1));
        std::vector<std::vector<Vector3>> loops;
        for (const auto& loop : RimLoops()) {
            auto& points = loops.emplace_back();
            // The side triangles and the cut face both take their corners from the merged list, so
            // neither has a point along the rim that the other lacks.
            for (const RimTriangle& rim : Merged(loop)) {
                _sections[rim.section].push_back({rim.apex, rim.from, rim.to});
                points.push_back(At(rim.from));
            }
            // The face meets each side of the rim running the other way.
            std::ranges::reverse(points);
        }
        AddCutFace(loops, outward, options);
        for (const auto& section : _sections) {
            // An empty section gets its start as well, which keeps the numbers of those after it.
            if (&section != &_sections.front()) _mesh.sectionStarts.push_back(_mesh.indices.size());
            for (const auto& [a, b, c] : section) AddTriangle(_mesh, a, b, c);
        }
        DropUnusedVertices(_mesh);
        const float area = SurfaceArea(_mesh);
        return {std::move(_mesh), area};
    }

private:
    /// A triangle with one side in the plane.
    struct RimTriangle {
        std::uint32_t apex, from, to;
        std::size_t section;
    };

    Vector3 At(std::uint32_t index) const { return _mesh.vertices[index].position; }
    bool Keeps(std::uint32_t index) const { return (_heights[index] >= 0) == _positive; }

    std::uint32_t Crossing(std::uint32_t a, std::uint32_t b) {
        // Always from below, so that both halves and both sides of a seam find the very same point.
        if (_heights[a] >= 0) std::swap(a, b);
        // The stored index is the current vertex count, the place the new vertex is about to take.
        // Heights of -1 and 3 put it at -1 / (-1 - 3) = 0.25 of the way up; one is below 0 and the
        // other isn't, so the divisor is never 0.
        const auto [crossing, isNew] = _crossings.try_emplace({a, b}, _mesh.vertices.size());
        if (isNew)
            AddVertex(_mesh, Mix(_mesh.vertices[a], _mesh.vertices[b], _heights[a] / (_heights[a] - _heights[b])));
        return crossing->second;
    }

    void Clip(Triangle triangle, std::size_t section) {
        const int kept = Keeps(triangle[0]) + Keeps(triangle[1]) + Keeps(triangle[2]);
        if (kept == 3) _sections[section].push_back(triangle);
        if (kept == 0 || kept == 3) return;
        while (!Keeps(triangle[0]) || Keeps(triangle[2])) std::ranges::rotate(triangle, triangle.begin() + 1);
        // By now a is kept and c is not. If b is kept too, what remains has four corners and is
        // split into a, b, from here and a, from, to on the rim; otherwise only the latter
        // remains.
        const auto [a, b, c] = triangle;
        const std::uint32_t from = kept == 2 ? Crossing(b, c) : Crossing(a, b);
        if (kept == 2) _sections[section].push_back({a, b, from});
        const std::uint32_t to = Crossing(c, a);
        if (At(from) != At(to)) _rim.push_back({a, from, to, section});
    }

    std::vector<std::vector<RimTriangle>> RimLoops() const {
        // Positions and not indices, because vertices along a uv or normal seam are separate but
        // lie in the same place.
        const auto key = [&](std::uint32_t index) { return std::array{At(index).x, At(index).y, At(index).z}; };
        std::multimap<std::array<float, 3>, RimTriangle> waiting;
        for (const RimTriangle& rim : _rim) waiting.emplace(key(rim.from), rim);
        std::vector<std::vector<RimTriangle>> loops;
        while (!waiting.empty()) {
            auto& loop = loops.emplace_back();
            // A chain ends when it returns to its start, or when nothing continues it, as in a
            // mesh with a hole. It is searched anew each time because extracting invalidates the
            // iterator.
            for (auto next = waiting.begin(); next != waiting.end(); next = waiting.find(key(loop.back().to))) {
                loop.push_back(waiting.extract(next).mapped());
                if (At(loop.back().to) == At(loop.front().from)) break;
            }
        }
        return loops;
    }

    bool Continues(const RimTriangle& first, const RimTriangle& second) const {
        // Comparing indices and not positions keeps the two sides of a seam apart, each with its
        // own vertex data.
        if (first.apex != second.apex || first.to != second.from || first.section != second.section) return false;
        const Vector3 span = At(second.to) - At(first.from);
        // The cross product divided by the span is the distance of the shared point from the
        // straight line between the outer ones.
        return glm::length(glm::cross(span, At(first.to) - At(first.from))) < _rounding * glm::length(span);
    }

    /// Joins neighbours that form one triangle. Without this every cut would add to the triangles of the last.
    std::vector<RimTriangle> Merged(const std::vector<RimTriangle>& loop) const {
        std::vector<RimTriangle> merged;
        for (const RimTriangle& rim : loop) {
            if (!merged.empty() && Continues(merged.back(), rim)) {
                merged.back().to = rim.to;
            } else {
                merged.push_back(rim);
            }
        }
        // A loop may start in the middle of a straight side, so its last piece is tried against
        // its first. The size test leaves at least three sides.
        if (merged.size() > 3 && Continues(merged.back(), merged.front())) {
            merged.front().from = merged.back().from;
            merged.pop_back();
        }
        return merged;
    }

    void AddCutFace(const std::vector<std::vector<Vector3>>& loops, Vector3 outward, const SliceOptions& options) {
        const Vector3 across =
            glm::normalize(glm::cross(std::abs(outward.y) < 0.9f ? Math::kUp : Math::kForward, outward));
        // Across, up and outward form a right-handed set, so a contour that is anticlockwise in
        // these two coordinates faces outward.
        const Vector3 up = glm::cross(outward, across);
        const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        std::vector<Contour> contours;
        Bounds extent;
        for (const auto& loop : loops) {
            Contour& contour = contours.emplace_back();
            for (const Vector3& point : loop) {
                contour.emplace_back(glm::dot(point, across), glm::dot(point, up));
                extent.Include({contour.back(), 0});
                AddVertex(_mesh, {point, outward, contour.back()});
            }
        }
        for (std::size_t i = first; i < _mesh.vertices.size(); ++i) {
            Vertex& vertex = _mesh.vertices[i];
            // Until here uv held the position in the plane. All loops share one extent, so a
            // single 0 to 1 range spans the whole cut.
            vertex.uv = (vertex.uv - Vector2(extent.min)) / glm::max(Vector2(extent.Size()), _rounding);
            options.cutFinish.ApplyTo(vertex);
        }
        for (const auto& [a, b, c] : Triangulate(contours)) {
            _sections[options.cutSection].push_back({first + a, first + b, first + c});
        }
    }

    Mesh _mesh;
    const std::vector<float>& _heights;
    bool _positive;
    float _rounding;
    std::vector<std::vector<Triangle>> _sections;
    std::vector<RimTriangle> _rim;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> _crossings;
};

}  // namespace

SliceResult SliceMesh(const Mesh& mesh, const Plane& plane, const SliceOptions& options) {
    const float length = glm::length(plane.normal);
    if (mesh.indices.empty() || !(length > 0)) return {};
    // The offset shrinks with the normal: (0, 2, 0) with offset 4 is the same plane as (0, 1, 0)
    // with 2.
    const Plane unit{plane.normal / length, plane.offset / length};
    const float diagonal = glm::length(mesh.ComputeBounds().Size());
    const float rounding = diagonal * kRoundingShare;
    const std::vector<float> heights = HeightsOver(mesh, unit, rounding);
    float highest = heights[mesh.indices[0]], lowest = highest;
    // Goes by the indices, so that vertices no triangle uses have no say in how far the mesh
    // reaches.
    for (const std::uint32_t index : mesh.indices) {
        highest = std::max(highest, heights[index]);
        lowest = std::min(lowest, heights[index]);
    }
    const bool mostlyPositive = highest >= -lowest;
    // The side that reaches less far must still be thick enough: with heights from -0.1 to 0.7, a
    // diagonal of 2 and a share of 0.1, 0.1 is not above 0.2 and nothing is cut. A mesh wholly on
    // one side gives a negative value and stays whole too.
    if (!(std::min(highest, -lowest) > diagonal * options.thinnestShare)) return {false, mostlyPositive};
    // The half above the plane is closed by a face looking down the normal, the other by one
    // looking up it.
    return {true, mostlyPositive, HalfBuilder(mesh, heights, true, rounding).Close(-unit.normal, options),
            HalfBuilder(mesh, heights, false, rounding).Close(unit.normal, options)};
}

Plane PlaneInObjectSpace(const Matrix4& worldMatrix, Vector3 worldPoint, Vector3 worldNormal) {
    // Multiplying from the left applies the transposed matrix, which carries a plane back to
    // object space without an inverse, even under uneven scaling. At scale 2, the world plane y =
    // 4 becomes normal (0, 1, 0) with offset -4 / 2 = -2, so y = 2.
    const Vector3 normal = worldNormal * glm::mat3(worldMatrix);
    // A normal of zero stays zero instead of dividing by 0, and SliceMesh returns early for it.
    const float length = std::max(glm::length(normal), 1e-20f);
    return {normal / length, glm::dot(worldNormal, Vector3(worldMatrix[3]) - worldPoint) / length};
}
