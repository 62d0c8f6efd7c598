/*
 * Keeps a grid of sand heights and a texture shaded from it. LateUpdate follows each tooth in the
 * object's local x and z, Plough carves the stretch it has moved into the heights, and Shade
 * repaints only the rectangle around it. OnCreate has to run first, as it makes both the grid and
 * the texture.
 */
#include "minigames/zen_garden/sand_tracks.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Assets::MiniGame::ZenGarden {
namespace {

constexpr int kTexels = 512;
/// How far a tooth disturbs the sand, in furrow radii.
constexpr float kReach = 1.5f;
// Also guarantees that a stroke has a length, without which Plough could not normalize its
// heading.
constexpr float kShortestMove = 0.004f;
constexpr float kLevelBrightness = 0.9f;
constexpr float kSlopeContrast = 0.11f;
constexpr float kDepthContrast = 0.05f;

int Index(int x, int y) {
    return y * kTexels + x;
}

/// Keeps a texel clear of the border, so that it has four neighbours.
glm::ivec2 Inside(Vector2 texel) {
    return glm::clamp(glm::ivec2(texel), 1, kTexels - 2);
}

}  // namespace

void SandTracks::OnCreate() {
    _heights.assign(kTexels * kTexels, 0);
    _texture = Texture::FromBitmap(Bitmap(glm::ivec2(kTexels), {230, 230, 230, 255}));
    Object().Require<MeshRenderer>().OwnMaterial().texture = _texture;
}

void SandTracks::LateUpdate() {
    for (std::size_t i = 0; i < Teeth.size(); ++i) {
        const Vector3 local = Object().InverseTransformPoint(Teeth[i]->Position());
        const Vector2 tip{local.x, local.z};
        // A tooth seen for the first time only records its place, so no furrow runs to it from
        // elsewhere.
        if (i == _ends.size()) _ends.push_back(tip);
        // The old end is replaced only when it ploughs, so slow moves add up: with steps of 0.003,
        // the second one ploughs 0.006.
        if (glm::distance(_ends[i], tip) > kShortestMove) Plough(std::exchange(_ends[i], tip), tip);
    }
}

void SandTracks::Plough(Vector2 from, Vector2 to) {
    const Vector2 start = ToTexels(from), end = ToTexels(to);
    const Vector2 heading = Math::Normalized(end - start);
    const float length = glm::distance(start, end);
    const float radius = FurrowRadius / Side * kTexels;
    // The 2 extra texels take in the neighbours of changed heights, whose slopes change too.
    const glm::ivec2 low = Inside(glm::min(start, end) - radius * kReach - 2.0f);
    const glm::ivec2 high = Inside(glm::max(start, end) + radius * kReach + 2.0f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vector2 offset = Vector2(x, y) - start;
            const float along = glm::dot(offset, heading);
            // What lies behind the start is the furrow already made.
            if (along < -1) continue;
            // Distance to the stroke in furrow radii. Capping at the length gives the far end a
            // round shape.
            const float away = glm::length(offset - heading * std::min(along, length)) / radius;
            float& height = _heights[Index(x, y)];
            // Runs from -1 in the middle through 0 at half the radius to a ridge of 1 at the full
            // radius.
            const float ploughed = -std::cos(std::min(away, 1.0f) * Math::kPi);
            // Within one radius the new shape replaces the old; from there it fades out, half each
            // at 1.25, and at 1.5 the old height remains.
            height = Math::Lerp(ploughed, height, Math::SmoothStep(1, kReach, away));
        }
    }
    Shade(low, high);
}

float SandTracks::HeightAt(Vector2 point) const {
    const glm::ivec2 texel = Inside(ToTexels(point));
    return _heights[Index(texel.x, texel.y)];
}

Vector2 SandTracks::ToTexels(Vector2 point) const {
    // The square is centred on the local origin: 0 maps to texel 256, and half a side either way
    // to 0 and 512.
    return (point / Side + 0.5f) * static_cast<float>(kTexels);
}

void SandTracks::Shade(glm::ivec2 low, glm::ivec2 high) {
    // A wider furrow has gentler steps between texels. Multiplying by its radius in texels cancels
    // that, so the steepest wall across x changes the light by about 0.11 at any size.
    const float contrast = kSlopeContrast * FurrowRadius / Side * kTexels / Math::kTau;
    Bitmap& bitmap = _texture->Edit();
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            // Slopes that face the near left catch the sun.
            const float slope = _heights[Index(x + 1, y)] - _heights[Index(x - 1, y)] +
                                0.7f * (_heights[Index(x, y + 1)] - _heights[Index(x, y - 1)]);
            const float light =
                Math::Clamp01(kLevelBrightness + slope * contrast + _heights[Index(x, y)] * kDepthContrast);
            // Shade is warm: blue falls away first.
            const float warmth = std::min(light / kLevelBrightness, 1.0f);
            // A flat furrow bottom at height -1 has light 0.85 and warmth 0.944, which gives 216,
            // 210 and 204.
            bitmap.At(x, y) = {static_cast<std::uint8_t>(255 * light),
                               static_cast<std::uint8_t>(255 * light * std::sqrt(warmth)),
                               static_cast<std::uint8_t>(255 * light * warmth), 255};
        }
    }
}

}  // namespace Assets::MiniGame::ZenGarden
