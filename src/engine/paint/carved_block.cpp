/*
 * Rebuilds a block's mesh from the paint mask when the surface's version changes. `LateUpdate`
 * compares versions and calls `Carve`, which makes one vertex per texel plus two rings round the
 * edge, lowers each by the deepest of its cuts and blends colour and gloss by the same share.
 * `ShadeGrid` derives the normals from the finished positions, so it has to run last.
 */
#include "engine/paint/carved_block.h"

#include <algorithm>
#include <utility>

#include <glm/gtx/component_wise.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace {

/// Rows of vertices round the texels: the top of the sides, and their foot.
constexpr int kRim = 2;
/// How far the top edge is chamfered, as a share of the height.
constexpr float kChamfer = 0.1f;

void ShadeGrid(std::vector<Vertex>& vertices, glm::ivec2 grid) {
    const auto at = [&](int x, int z) {
        return vertices[std::clamp(z, 0, grid.y - 1) * grid.x + std::clamp(x, 0, grid.x - 1)].position;
    };
    for (int z = 0; z < grid.y; ++z) {
        for (int x = 0; x < grid.x; ++x) {
            // Neighbours are clamped at the border. In the corners they coincide and the product
            // is zero, which the tiny upward term keeps from becoming NaN.
            const Vector3 normal = glm::cross(at(x, z + 1) - at(x, z - 1), at(x + 1, z) - at(x - 1, z));
            vertices[z * grid.x + x].normal = glm::normalize(normal + Math::kUp * 1e-9f);
        }
    }
}

std::vector<std::uint32_t> GridTriangles(glm::uvec2 grid) {
    std::vector<std::uint32_t> indices;
    indices.reserve(6 * grid.x * grid.y);
    for (std::uint32_t corner = 0; corner < grid.x * (grid.y - 1); ++corner) {
        // The last column has no quad to its right; without this, triangles would join one row's
        // end to the next row's start.
        if (corner % grid.x == grid.x - 1) continue;
        const std::uint32_t beyond = corner + grid.x;
        indices.insert(indices.end(), {corner, beyond, beyond + 1, corner, beyond + 1, corner + 1});
    }
    return indices;
}

}  // namespace

void CarvedBlock::SetLeastCut(float share) {
    if (std::exchange(_leastCut, share) != share) _shownVersion.reset();
}

void CarvedBlock::LateUpdate() {
    const PaintableTexture& surface = Object().Require<PaintableTexture>();
    // The renderer is tested first, so that a frame without one leaves the version unrecorded and
    // the mesh still due.
    if (!Renderer::Current() || std::exchange(_shownVersion, surface.Version()) == surface.Version()) return;
    Object().Require<MeshRenderer>().mesh = Share(Carve(surface));
}

float CarvedBlock::OutsideShare(Vector2 uv) const {
    const Vector2 size(Size.x, Size.z);
    const float texel = glm::compMax(size / Vector2(Object().Require<PaintableTexture>().Size));
    // With texels 0.1 wide, a distance of -0.05 gives 0, the edge itself 0.5, and 0.05 gives 1.
    return std::clamp(0.5f + Outline((uv - 0.5f) * size) / texel, 0.0f, 1.0f);
}

Mesh CarvedBlock::Carve(const PaintableTexture& surface) const {
    const glm::ivec2 grid = surface.Size + 2 * kRim;
    Mesh mesh{.vertices = std::vector<Vertex>(grid.x * grid.y), .indices = GridTriangles(grid)};
    for (int index = 0; index < grid.x * grid.y; ++index) {
        const glm::ivec2 cell = glm::ivec2(index % grid.x, index / grid.x) - kRim;
        const glm::ivec2 texel = glm::clamp(cell, glm::ivec2(0), surface.Size - 1);
        const int beyond = std::max(std::abs(cell.x - texel.x), std::abs(cell.y - texel.y));
        const Vector2 uv = glm::clamp((Vector2(cell) + 0.5f) / Vector2(surface.Size), 0.0f, 1.0f);
        const float painted = surface.Mask()[texel.y * surface.Size.x + texel.x] / 255.0f;
        const float cut = std::max({painted, _leastCut, Outline ? OutsideShare(uv) : 0.0f});
        // Uncut, the texels stand at 1, the first ring at 0.9 and the second at 0. Both rings
        // clamp to the same edge `uv`, so the side between them is vertical.
        const float height = beyond == kRim ? 0 : (1 - cut) * (1 - beyond * kChamfer);

        Vertex& vertex = mesh.vertices[index];
        vertex.position = Vector3(uv.x - 0.5f, height, uv.y - 0.5f) * Size;
        vertex.color = Math::Lerp(Outside.color, Inside.color, cut);
        vertex.gloss = Math::Lerp(Outside.gloss, Inside.gloss, cut);
    }
    ShadeGrid(mesh.vertices, grid);
    return mesh;
}
