/*
 * Describes a solid as an ordered list of strokes, each a distance field, negative inside, that
 * joins, cuts, limits or recolours what came before it. Distance and FinishAt replay the list at a
 * point, so the order of the strokes decides the result. Meshed turns Distance into a surface,
 * cuts it along the borders between finishes, thins it and then settles the remaining vertices.
 */
#include "engine/geometry/sculpture.h"

#include <map>

#include "engine/geometry/mesh_tools.h"
#include "engine/geometry/surface_net.h"

using namespace MeshTools;

namespace {

constexpr float kNothing = 1e6f;

// Within `blend` of each other the two distances melt together, most where they are equal: 0 and 0
// with a blend of 0.4 give -0.1. A blend of 0 leaves no overlap, so nothing is divided by it.
float SmoothMin(float a, float b, float blend) {
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

}  // namespace

Sculpture& Sculpture::Add(Field field, float blend) {
    return Add(std::move(field), Finish(_finishes[0]), blend);
}

Sculpture& Sculpture::Add(Field field, const Finish& finish, float blend) {
    return Record(Operation::Add, std::move(field), blend, &finish);
}

Sculpture& Sculpture::Carve(Field field, float blend) {
    return Record(Operation::Carve, std::move(field), blend, nullptr);
}

Sculpture& Sculpture::Carve(Field field, const Finish& finish, float blend) {
    return Record(Operation::Carve, std::move(field), blend, &finish);
}

Sculpture& Sculpture::Intersect(Field field, float blend) {
    return Record(Operation::Intersect, std::move(field), blend, nullptr);
}

Sculpture& Sculpture::Stain(Field field, const Finish& finish) {
    return Record(Operation::Stain, std::move(field), 0, &finish);
}

// A negative blend stands for the sculpture's own. An equal finish is found again rather than
// added, as a second index for it would cut a needless border in SplitByFinish.
Sculpture& Sculpture::Record(Operation operation, Field field, float blend, const Finish* finish) {
    _strokes.push_back({operation, std::move(field), blend < 0 ? _blend : blend});
    if (!finish) return *this;
    const auto place = std::ranges::find(_finishes, *finish) - _finishes.begin();
    if (place == std::ssize(_finishes)) _finishes.push_back(*finish);
    _strokes.back().finish = static_cast<int>(place);
    return *this;
}

float Sculpture::Stroke::AppliedTo(float solid, float own) const {
    if (operation == Operation::Add) return SmoothMin(solid, own, blend);
    if (operation == Operation::Stain) return solid;
    // Carving is max(solid, -own) and intersecting max(solid, own), written as a negated minimum
    // to share the blending. At solid -1 and own -0.5, inside the carving field, the result is
    // 0.5, which is outside.
    return -SmoothMin(-solid, operation == Operation::Carve ? own : -own, blend);
}

float Sculpture::Distance(Vector3 point) const {
    float solid = kNothing;
    for (const Stroke& stroke : _strokes) {
        if (stroke.operation != Operation::Stain) solid = stroke.AppliedTo(solid, stroke.field.distance(point));
    }
    return solid;
}

int Sculpture::FinishAt(Vector3 point) const {
    float solid = kNothing;
    int finish = 0;
    for (const Stroke& stroke : _strokes) {
        const float own = stroke.field.distance(point);
        // What the stroke must beat to show here: the solid so far when adding, its depth when
        // carving, and just the field's own surface when staining. This needs `solid` as it was
        // before the stroke.
        const float rival = stroke.operation == Operation::Add     ? solid
                            : stroke.operation == Operation::Carve ? -solid
                                                                   : 0;
        if (stroke.finish && own < rival) finish = *stroke.finish;
        solid = stroke.AppliedTo(solid, own);
    }
    return finish;
}

Bounds Sculpture::ComputeBounds() const {
    Bounds bounds;
    for (const Stroke& stroke : _strokes) {
        // The other strokes can only take away or recolour, so they never widen the bounds.
        if (stroke.operation != Operation::Add) continue;
        // Blending swells the surface.
        bounds.Include(stroke.field.bounds.min - stroke.blend * 0.6f);
        bounds.Include(stroke.field.bounds.max + stroke.blend * 0.6f);
    }
    return bounds;
}

/// Cuts the triangles along the borders between finishes. Those become seams, which simplifying preserves.
Mesh Sculpture::SplitByFinish(const Mesh& mesh) const {
    constexpr int kBisections = 5;
    // The old vertices keep their indices, so those of `mesh` also work in `split` and `finishes`;
    // border points come after them.
    Mesh split{.vertices = mesh.vertices};
    std::vector<int> finishes;
    for (Vertex& vertex : split.vertices) {
        finishes.push_back(_finishes.size() > 1 ? FinishAt(vertex.position) : 0);
        _finishes[finishes.back()].ApplyTo(vertex);
    }
    const auto addLike = [&](std::uint32_t model, Vector3 position) {
        Vertex vertex = split.vertices[model];
        vertex.position = position;
        return AddVertex(split, vertex);
    };
    // For an edge, the border point with the finish of the edge's first end.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> borders;
    const auto border = [&](std::uint32_t from, std::uint32_t to) {
        if (!borders.contains({from, to})) {
            Vector3 inside = mesh.vertices[from].position, outside = mesh.vertices[to].position;
            // Where the edge has one border, five halvings leave 1/32 of it, and the middle of
            // that is off by 1/64 at most.
            for (int i = 0; i < kBisections; ++i) {
                const Vector3 middle = (inside + outside) * 0.5f;
                (FinishAt(middle) == finishes[from] ? inside : outside) = middle;
            }
            // Two vertices in one place, one for each finish. Storing both directions at once
            // gives the neighbouring triangle the same point.
            borders[{from, to}] = addLike(from, (inside + outside) * 0.5f);
            borders[{to, from}] = addLike(to, (inside + outside) * 0.5f);
        }
        return borders[{from, to}];
    };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t* corners = &mesh.indices[i];
        const auto at = [&](int corner) { return mesh.vertices[corners[corner]].position; };
        for (int corner = 0; corner < 3; ++corner) {
            const std::uint32_t a = corners[corner], b = corners[(corner + 1) % 3], c = corners[(corner + 2) % 3];
            const bool likeNext = finishes[a] == finishes[b], likeLast = finishes[a] == finishes[c];
            // Each corner adds its own piece. With one odd corner, that one adds a tip, the first
            // of the like pair adds the remaining quad and the second nothing. With three
            // finishes, each adds a tip and a part of the inner triangle.
            if (likeNext && likeLast) {
                if (corner == 0) AddTriangle(split, a, b, c);
            } else if (likeNext) {
                AddTriangle(split, a, b, border(b, c));
                AddTriangle(split, a, border(b, c), border(a, c));
            } else if (!likeLast) {
                const std::uint32_t next = border(a, b), last = border(a, c);
                AddTriangle(split, a, next, last);
                if (finishes[b] != finishes[c])
                    AddTriangle(split, next, addLike(a, (at(0) + at(1) + at(2)) / 3.0f), last);
            }
        }
    }
    return split;
}

Mesh Sculpture::Meshed(int triangles, int resolution) const {
    const Bounds bounds = ComputeBounds();
    if (bounds.IsEmpty()) return {};
    const Vector3 size = bounds.Size();
    const float cell = std::max({size.x, size.y, size.z, 1e-5f}) / std::max(4, resolution);
    Mesh mesh = SplitByFinish(SurfaceNet([this](Vector3 point) { return Distance(point); }, bounds, cell));
    Simplify(mesh, triangles);

    // Only the vertices that are left are given normals and settled onto the surface.
    const float reach = cell / 3;
    // Normal and shift follow from the position alone, so the vertices along a seam move together
    // and it stays shut.
    for (Vertex& vertex : mesh.vertices) {
        Vector3 slope(0);
        // These four directions sum to zero, so what the samples have in common cancels out and
        // only the slope is left.
        for (const Vector3& corner : {Vector3(1, -1, -1), Vector3(-1, -1, 1), Vector3(-1, 1, -1), Vector3(1, 1, 1)}) {
            slope += corner * Distance(vertex.position + corner * reach);
        }
        vertex.normal = glm::length(slope) > 0 ? glm::normalize(slope) : Math::kUp;
        // A blended field is not an exact distance, so the step is held to a third of a cell.
        vertex.position -= vertex.normal * Math::Clamp(Distance(vertex.position), -reach, reach);
    }
    PlanarUvs(mesh, Axis::Z);
    return mesh;
}
