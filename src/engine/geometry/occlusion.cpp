/*
 * Darkens vertices by how shut in their surroundings are. Shell marks the voxels that the
 * triangles pass through, and Shelter sends eight short rays from a point to see how soon each
 * meets a marked one. BakeOcclusion asks this once for each triangle and spreads the answer over
 * its corners, weighted by area and shared by all vertices in one place.
 */
#include "engine/geometry/mesh_tools.h"

namespace {

/// Voxels along the longest side of the mesh.
constexpr int kResolution = 56;
constexpr int kRaySteps = 6;
/// In voxels. A ray starts clear of the voxels of its own surface.
constexpr float kLift = 1.3f;
// The lift and six strides reach 1.3 + 6 * 1.2 = 8.5 voxels at most, which must stay below
// kBorder.
constexpr float kStride = 1.2f;
/// Wide enough that no ray leaves the grid.
constexpr int kBorder = 10;

/// Which voxels the surface passes through.
class Shell {
public:
    explicit Shell(const Mesh& mesh) : _bounds(mesh.ComputeBounds()) {
        const Vector3 size = _bounds.Size();
        _perMetre = kResolution / std::max({size.x, size.y, size.z, 1e-6f});
        // A box of 2 by 1 by 1 gets 28 voxels to the unit, so its grid is 77 by 49 by 49 with the
        // borders and one spare.
        _size = glm::ivec3(size * _perMetre) + 2 * kBorder + 1;
        _filled.resize(_size.x * _size.y * _size.z);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto at = [&](int corner) { return ToGrid(mesh.vertices[mesh.indices[i + corner]].position); };
            Fill(at(0), at(1), at(2));
        }
    }

    /// From 0 in the open to 1 when shut in.
    float Shelter(Vector3 position, Vector3 normal) const {
        const Vector3 start = ToGrid(position) + normal * kLift;
        float shelter = 0;
        for (int ray = 0; ray < 8; ++ray) {
            // Points to a cube's corners, each about 0.91 long. That is shorter than the unit
            // normal, so no ray turns back into the surface.
            const Vector3 spread = (Vector3(ray & 1, ray >> 1 & 1, ray >> 2) - 0.5f) * 1.05f;
            const Vector3 stride = glm::normalize(normal + spread) * kStride;
            Vector3 point = start;
            for (int step = 0; step < kRaySteps; ++step) {
                if (!_filled[IndexOf(point += stride)]) continue;
                // A hit at the first step counts 1, at the sixth 1 - 0.6 * 5 / 6 = 0.5.
                shelter += 1 - 0.6f * step / kRaySteps;
                break;
            }
        }
        return shelter / 8;
    }

private:
    Vector3 ToGrid(Vector3 position) const { return (position - _bounds.min) * _perMetre + float{kBorder}; }
    int IndexOf(Vector3 p) const { return (int(p.z) * _size.y + int(p.y)) * _size.x + int(p.x); }

    // Sweeps rows from a to the edge bc. Rounding the counts up keeps neighbouring samples less
    // than a voxel apart.
    void Fill(Vector3 a, Vector3 b, Vector3 c) {
        const int rows = 1 + int(std::max(glm::distance(a, b), glm::distance(a, c)));
        const float width = glm::distance(b, c);
        for (int row = 0; row <= rows; ++row) {
            const float down = float(row) / rows;
            const int columns = 1 + int(width * down);
            Vector3 point = glm::mix(a, b, down);
            const Vector3 stride = (c - b) * (down / columns);
            for (int column = 0; column <= columns; ++column, point += stride) _filled[IndexOf(point)] = 1;
        }
    }

    Bounds _bounds;
    float _perMetre;
    glm::ivec3 _size;
    std::vector<std::uint8_t> _filled;
};

}  // namespace

void MeshTools::BakeOcclusion(Mesh& mesh, float strength) {
    if (mesh.indices.empty() || !std::isfinite(SurfaceArea(mesh))) return;
    const Shell shell(mesh);
    const auto places = PlaceIds(mesh);
    // Measured at the middles of the triangles: the corners of a long face are often buried in another part.
    std::vector<Vector2> shelterAndArea(places.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 normal = FaceNormal(mesh, i);
        const float area = glm::length(normal);
        // Too small to divide by for a unit normal.
        if (area < 1e-15f) continue;
        Vector3 middle(0);
        for (int corner = 0; corner < 3; ++corner) middle += mesh.vertices[mesh.indices[i + corner]].position / 3.0f;
        const Vector2 sample(shell.Shelter(middle, normal / area) * area, area);
        for (int corner = 0; corner < 3; ++corner) shelterAndArea[places[mesh.indices[i + corner]]] += sample;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vector2 sum = shelterAndArea[places[i]];
        // Areas of 3 and 1 with shelters of 0 and 1 average 0.25, so a strength of 0.7 gives
        // 0.825. A vertex with no measured triangle keeps its value.
        if (sum.y > 0) mesh.vertices[i].occlusion = 1 - strength * sum.x / sum.y;
    }
}
