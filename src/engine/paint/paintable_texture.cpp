/*
 * Maps a mesh through its uvs onto a grid of texels, so that brushes can fill a mask by distance
 * alone. Preparation runs once: triangles give texels a position in the object's space, a border
 * is grown around them, and the covered texels are gathered into tiles with bounds. A stroke tests
 * tiles first and their texels second. The version number rises with each change, so that readers
 * can compare it instead of the mask.
 */
#include "engine/paint/paintable_texture.h"

#include <stdexcept>

#include "engine/scene/live_list.h"

namespace {

constexpr int kTileSide = 16;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Of two points that share a texel, whether the first hides the second from above or from the front.
bool Hides(Vector3 first, Vector3 second) {
    return first.y - first.z > second.y - second.z;
}

}  // namespace

void PaintableTexture::OnEnable() {
    LiveList<PaintableTexture>::Add(*this);
}

void PaintableTexture::OnDisable() {
    LiveList<PaintableTexture>::Remove(*this);
}

void PaintableTexture::Prepare() {
    // A filled mask marks the work as done, so a later change of mesh or size has no effect here.
    if (!_mask.empty()) return;
    if (!SharedMesh || Size.x < 1 || Size.y < 1)
        throw std::invalid_argument("A paintable texture needs a mesh and a size");
    _mask.resize(Size.x * Size.y);
    _positions.resize(_mask.size());
    _cover.resize(_mask.size());
    const Mesh& mesh = *SharedMesh;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        Rasterise(mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                  mesh.vertices[mesh.indices[i + 2]]);
    }
    GrowBorder();
    GatherTiles();
    // Moves off 0 although the mask is still blank, which tells readers that it now exists.
    ++_version;
}

void PaintableTexture::Rasterise(const Vertex& a, const Vertex& b, const Vertex& c) {
    constexpr float kOnEdge = 1e-4f;
    const Vector2 size(Size);
    const Vector2 origin = a.uv * size, first = b.uv * size - origin, second = c.uv * size - origin;
    const float area = Cross(first, second);
    // Leaves out triangles with almost no area in the texture, which the divisions below could not
    // take.
    if (std::abs(area) < kOnEdge) return;
    const glm::ivec2 low(glm::max(glm::min(a.uv, glm::min(b.uv, c.uv)) * size, 0.0f));
    const glm::ivec2 high(glm::min(glm::max(a.uv, glm::max(b.uv, c.uv)) * size, size - 1.0f));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vector2 offset = Vector2(x, y) + 0.5f - origin;
            // The shares of `b` and `c` at the texel's centre. Dividing by the signed area makes
            // them come out alike for either winding.
            const float s = Cross(offset, second) / area, t = Cross(first, offset) / area;
            // The small tolerance keeps centres that lie right on an edge shared by two triangles
            // from falling between them.
            if (s < -kOnEdge || t < -kOnEdge || s + t > 1 + kOnEdge) continue;
            const Vector3 position = a.position + (b.position - a.position) * s + (c.position - a.position) * t;
            const int texel = y * Size.x + x;
            if (_cover[texel] == Cover::Surface && !Hides(position, _positions[texel])) continue;
            _positions[texel] = position;
            _cover[texel] = Cover::Surface;
        }
    }
}

/// Texels just outside the mesh are painted with their neighbours, or filtering would leave a dirty seam.
void PaintableTexture::GrowBorder() {
    for (int texel = 0; texel < std::ssize(_cover); ++texel) {
        // Walks the 3 by 3 block around the texel: 5 stands for one to the right in the same row.
        // Only `Surface` neighbours count, so the border stays one texel wide although it is
        // written in place.
        for (int around = 0; around < 9 && _cover[texel] == Cover::None; ++around) {
            const int x = texel % Size.x + around % 3 - 1, y = texel / Size.x + around / 3 - 1;
            if (x < 0 || y < 0 || x >= Size.x || y >= Size.y || _cover[y * Size.x + x] != Cover::Surface) continue;
            _positions[texel] = _positions[y * Size.x + x];
            _cover[texel] = Cover::Border;
        }
    }
}

void PaintableTexture::GatherTiles() {
    // Rounds up, so that a width of 250 gets 16 tiles, the last one partly filled.
    const glm::ivec2 tiles = (Size + kTileSide - 1) / kTileSide;
    _tiles.resize(tiles.x * tiles.y);
    for (int texel = 0; texel < std::ssize(_cover); ++texel) {
        if (_cover[texel] == Cover::None) continue;
        Tile& tile = _tiles[texel / Size.x / kTileSide * tiles.x + texel % Size.x / kTileSide];
        tile.bounds.Include(_positions[texel]);
        tile.texels.push_back(texel);
    }
    std::erase_if(_tiles, [](const Tile& tile) { return tile.texels.empty(); });
}

void PaintableTexture::Paint(const BrushStroke& stroke) {
    // The brush reaches 1 around every point between `from` and the origin, so this box holds the
    // whole stroke.
    const Vector3 low = glm::min(stroke.from, 0.0f) - 1.0f, high = glm::max(stroke.from, 0.0f) + 1.0f;
    // Its dot product with a point gives the share of the way back to the start, 0 at the origin
    // and 1 at `from`. The lower limit lets a brush that has not moved pass without a division by
    // zero.
    const Vector3 alongStroke = stroke.from / std::max(glm::dot(stroke.from, stroke.from), 1e-12f);
    const float sharpness = 1 / std::max(stroke.softness, 1e-4f);
    for (const Tile& tile : _tiles) {
        const Bounds bounds = tile.bounds.Transformed(stroke.toBrush);
        if (glm::any(glm::lessThan(bounds.max, low)) || glm::any(glm::greaterThan(bounds.min, high))) continue;
        for (const std::uint32_t texel : tile.texels) {
            const Vector3 point = stroke.toBrush * Vector4(_positions[texel], 1);
            const Vector3 away = glm::abs(point - stroke.from * Math::Clamp01(glm::dot(point, alongStroke)));
            const float reach =
                stroke.shape == BrushShape::Sphere ? glm::length(away) : std::max({away.x, away.y, away.z});
            // Written this way round so that a reach that is not a number is skipped too.
            if (!(reach < 1)) continue;
            // With a softness of 0.5, a reach of 0.75 gives 0.25 * 2 = 0.5, stored as 127.
            const auto value = static_cast<std::uint8_t>(255 * Math::Clamp01((1 - reach) * sharpness));
            // Strokes only ever raise a texel, so passing over it again with a fading edge cannot
            // wear paint away.
            if (value <= _mask[texel]) continue;
            _mask[texel] = value;
            ++_version;
        }
    }
}

void PaintableTexture::Clear() {
    std::ranges::fill(_mask, 0);
    ++_version;
}

std::vector<std::uint32_t> PaintableTexture::TexelsWhere(const std::function<bool(Vector3)>& accepts) {
    Prepare();
    std::vector<std::uint32_t> texels;
    for (std::uint32_t texel = 0; texel < _cover.size(); ++texel) {
        if (_cover[texel] == Cover::Surface && (!accepts || accepts(_positions[texel]))) texels.push_back(texel);
    }
    return texels;
}
