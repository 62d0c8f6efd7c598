/*
 * Builds, reshapes and measures indexed triangle meshes. Much of it rests on FaceNormal, whose
 * length carries the area, so that plain sums of it give weighted normals and the surface area.
 * PlaceIds lets vertices that lie together but differ in normal, uv or colour be treated as one
 * point. Simplify and FlatNormals renumber the vertices, so an index taken before such a call may
 * not hold after it.
 */
#include "engine/geometry/mesh_tools.h"

#include <meshoptimizer.h>

#include <map>

namespace MeshTools {

namespace {

Vector2 PlanarUv(Vector3 position, const Bounds& bounds, int along) {
    // A flat side has size 0; the floor of 1e-9 then gives a share of 0 instead of a division by
    // zero.
    const Vector3 share = (position - bounds.min) / glm::max(bounds.Size(), 1e-9f);
    return along == 0 ? Vector2(share.z, share.y) : along == 1 ? Vector2(share.x, share.z) : Vector2(share);
}

Vector3 UnitOr(Vector3 vector, Vector3 fallback) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

}  // namespace

std::uint32_t AddVertex(Mesh& mesh, const Vertex& vertex) {
    mesh.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Compares positions, not indices, so a grid row that shrinks to a point loses its empty triangles
// but keeps its separate vertices.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto same = [&](std::uint32_t i, std::uint32_t j) {
        return mesh.vertices[i].position == mesh.vertices[j].position;
    };
    if (!same(a, b) && !same(b, c) && !same(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void StitchGrid(Mesh& mesh, std::size_t rows, std::size_t columns) {
    // For 3 rows of 4 the grid starts 12 vertices from the end. At row 1, column 2, counted from
    // `first`, the triangles are (6, 10, 11) and (6, 11, 7). Columns do not wrap, so a closed ring
    // needs its first column repeated.
    const std::size_t first = mesh.vertices.size() - rows * columns;
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            const std::size_t here = first + row * columns + column;
            AddTriangle(mesh, here, here + columns, here + columns + 1);
            AddTriangle(mesh, here, here + columns + 1, here + 1);
        }
    }
}

Vertex Mix(const Vertex& from, const Vertex& to, float t) {
    const auto mix = [&](auto Vertex::*field) { return Math::LerpUnclamped(from.*field, to.*field, t); };
    return {mix(&Vertex::position), UnitOr(mix(&Vertex::normal), from.normal),
            mix(&Vertex::uv),       mix(&Vertex::color),
            mix(&Vertex::gloss),    mix(&Vertex::metal),
            mix(&Vertex::occlusion)};
}

void Append(Mesh& mesh, const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) mesh.indices.push_back(first + index);
}

void Transform(Mesh& mesh, const Matrix4& matrix) {
    // Normals need the inverse transpose, which is the cofactor matrix divided by the determinant.
    // Only the determinant's sign matters, as UnitOr mends the length: scaling x by -1 must turn
    // the normal (1, 0, 0) into (-1, 0, 0).
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactors, unlike the inverse, exist for a flattening matrix too.
    const glm::mat3 forNormals = glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                                           glm::cross(linear[0], linear[1])) *
                                 (mirrors ? -1.0f : 1.0f);
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal = UnitOr(forNormals * vertex.normal, vertex.normal);
    }
    // Mirroring reverses the winding, so two corners change places to keep FaceNormal on the outer
    // side.
    for (std::size_t i = 0; mirrors && i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
}

void Subdivide(Mesh& mesh, float longestEdge) {
    if (longestEdge <= 0) return;
    std::vector<std::uint32_t> waiting = std::exchange(mesh.indices, {});
    mesh.sectionStarts.clear();
    // Keyed by the ends in rising order, so that both triangles at an edge find the same middle.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto length = [&](std::uint32_t a, std::uint32_t b) {
        return glm::distance(mesh.vertices[a].position, mesh.vertices[b].position);
    };
    while (!waiting.empty()) {
        // The triangle is rotated, which keeps its winding, until ab is its longest edge, and only
        // that edge is split. Whether an edge is split depends on its length alone, so the
        // neighbouring triangle splits it too and no gap opens.
        std::uint32_t a = waiting.end()[-3], b = waiting.end()[-2], c = waiting.back();
        waiting.resize(waiting.size() - 3);
        while (length(a, b) < std::max(length(b, c), length(c, a))) a = std::exchange(b, std::exchange(c, a));
        if (!(length(a, b) > longestEdge)) {
            AddTriangle(mesh, a, b, c);
            continue;
        }
        const auto [middle, isNew] = middles.try_emplace(std::minmax(a, b), mesh.vertices.size());
        if (isNew) {
            Vertex vertex = Mix(mesh.vertices[a], mesh.vertices[b], 0.5f);
            // The same to the last bit from either end, so that seams stay shut.
            vertex.position = (mesh.vertices[a].position + mesh.vertices[b].position) * 0.5f;
            mesh.vertices.push_back(vertex);
        }
        waiting.insert(waiting.end(), {a, middle->second, c, middle->second, b, c});
    }
}

void Simplify(Mesh& mesh, std::size_t triangles) {
    constexpr float kLargestError = 0.03f;
    if (mesh.TriangleCount() <= triangles) return;
    mesh.sectionStarts.clear();
    // The error limit, 3% of the mesh's extent, may stop this before the wanted count is reached.
    mesh.indices.resize(meshopt_simplify(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                         &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex),
                                         triangles * 3, kLargestError, 0, nullptr));
    // Must precede DropUnusedVertices, which lays out the vertices in the order the indices first
    // use them.
    meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(), mesh.vertices.size());
    DropUnusedVertices(mesh);
}

void DropUnusedVertices(Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    std::vector<Vertex> used = mesh.vertices;
    used.resize(meshopt_optimizeVertexFetch(used.data(), mesh.indices.data(), mesh.indices.size(), mesh.vertices.data(),
                                            mesh.vertices.size(), sizeof(Vertex)));
    mesh.vertices = std::move(used);
}

// Sums the face normals at each vertex, then joins the sums of vertices in one place whose old
// unit normals have a dot product above 0.9, so less than about 26 degrees apart. The normals at a
// cube's corner are 90 degrees apart and stay separate.
void SmoothNormals(Mesh& mesh) {
    constexpr float kAlike = 0.9f;
    std::vector<Vector3> sums(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 normal = FaceNormal(mesh, i);
        for (int corner = 0; corner < 3; ++corner) sums[mesh.indices[i + corner]] += normal;
    }
    const auto places = PlaceIds(mesh);
    std::vector<std::vector<std::pair<Vector3, Vector3>>> sharing(places.size());
    // The old normals are copied, since the loop below overwrites them while later vertices are
    // still to be compared.
    for (std::size_t i = 0; i < places.size(); ++i) sharing[places[i]].emplace_back(mesh.vertices[i].normal, sums[i]);
    for (std::size_t i = 0; i < places.size(); ++i) {
        Vector3& normal = mesh.vertices[i].normal;
        Vector3 total(0);
        for (const auto& [old, sum] : sharing[places[i]]) {
            if (old == normal || glm::dot(old, normal) > kAlike) total += sum;
        }
        normal = UnitOr(total, normal);
    }
}

void FlatNormals(Mesh& mesh) {
    std::vector<Vertex> corners;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        Vertex& corner = corners.emplace_back(mesh.vertices[mesh.indices[i]]);
        corner.normal = UnitOr(FaceNormal(mesh, i - i % 3), corner.normal);
    }
    // The old vertices must last until every corner has been read. A square of two triangles ends
    // up with six vertices.
    mesh.vertices = std::move(corners);
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) mesh.indices[i] = i;
}

void PlanarUvs(Mesh& mesh, Axis along) {
    const Bounds bounds = mesh.ComputeBounds();
    for (Vertex& vertex : mesh.vertices) vertex.uv = PlanarUv(vertex.position, bounds, static_cast<int>(along));
}

std::vector<std::uint32_t> PlaceIds(const Mesh& mesh) {
    std::vector<Vector3> positions;
    positions.reserve(mesh.vertices.size());
    // Adding zero turns -0 into 0, as the comparison is by bytes.
    for (const Vertex& vertex : mesh.vertices) positions.push_back(vertex.position + 0.0f);
    std::vector<std::uint32_t> ids(positions.size());
    if (ids.empty()) return ids;
    // Ids count up from 0, so callers can use them to index arrays sized by the vertex count.
    meshopt_generateVertexRemap(ids.data(), nullptr, ids.size(), positions.data(), ids.size(), sizeof(Vector3));
    return ids;
}

Vector3 FaceNormal(const Mesh& mesh, std::size_t first) {
    const auto at = [&](int corner) { return mesh.vertices[mesh.indices[first + corner]].position; };
    return glm::cross(at(1) - at(0), at(2) - at(0));
}

float SurfaceArea(const Mesh& mesh) {
    double area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) area += glm::length(FaceNormal(mesh, i));
    return static_cast<float>(area / 2);
}

// Adds up signed tetrahedra between vertex 0 and each triangle, each product being six times a
// volume. Measuring from a vertex instead of the origin keeps the terms small for a mesh far away.
float Volume(const Mesh& mesh) {
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        volume += glm::dot(mesh.vertices[mesh.indices[i]].position - mesh.vertices[0].position, FaceNormal(mesh, i));
    }
    return static_cast<float>(volume / 6);
}

// Packs each edge into one number, both ways round: 2 to 5 gives 2 << 32 | 5 and 5 << 32 | 2. The
// sorted lists match when each direction occurs as often as its opposite. A mesh without triangles
// counts as closed.
bool IsClosed(const Mesh& mesh) {
    const auto places = PlaceIds(mesh);
    std::vector<std::uint64_t> edges, reversed;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const std::uint64_t from = places[mesh.indices[i]];
        const std::uint64_t to = places[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]];
        edges.push_back(from << 32 | to);
        reversed.push_back(to << 32 | from);
    }
    std::ranges::sort(edges);
    std::ranges::sort(reversed);
    return edges == reversed;
}

}  // namespace MeshTools
