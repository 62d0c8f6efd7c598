/*
 * Blends two colour bitmaps into the mask texture of the object's material, following the paint
 * mask of its surface. Both colour functions are sampled a single time, when the texture is made,
 * so later changes to them do not show. From then on, a new version number on the surface makes
 * every texel blend again by its mask value.
 */
#include "engine/paint/paint_layer.h"

#include "engine/paint/paintable_texture.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace {

Bitmap Sampled(const PaintLayer::ColorAt& colorAt, glm::ivec2 size) {
    Bitmap bitmap(size);
    for (int texel = 0; colorAt && texel < size.x * size.y; ++texel) {
        const Color color = colorAt((Vector2(texel % size.x, texel / size.x) + 0.5f) / Vector2(size));
        const auto byte = [](float value) { return static_cast<std::uint8_t>(Math::Clamp01(value) * 255 + 0.5f); };
        bitmap.pixels[texel] = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    return bitmap;
}

Bitmap::Pixel Blend(Bitmap::Pixel from, Bitmap::Pixel to, int amount) {
    if (amount == 0 || amount == 255) return amount ? to : from;
    // Weighted by alpha, so that a clear side lends no colour.
    const int fromWeight = from[3] * (255 - amount), toWeight = to[3] * amount;
    // At least 1, because two clear pixels weigh nothing and would divide by zero.
    const int weight = std::max(fromWeight + toWeight, 1);
    const auto mixed = [&](int i) {
        return static_cast<std::uint8_t>((from[i] * fromWeight + to[i] * toWeight) / weight);
    };
    return {mixed(0), mixed(1), mixed(2), static_cast<std::uint8_t>(weight / 255)};
}

}  // namespace

void PaintLayer::LateUpdate() {
    const PaintableTexture& surface = Object().Require<PaintableTexture>();
    // The version is taken only once there is a renderer, so no change is lost before that. Both
    // versions start at 0, which holds this back until the mask has been filled in.
    if (!Renderer::Current() || std::exchange(_shownVersion, surface.Version()) == surface.Version()) return;
    if (!_texture) {
        _untouched = Sampled(Untouched, surface.Size);
        _painted = Sampled(Painted, surface.Size);
        _texture = Object().Require<MeshRenderer>().OwnMaterial().mask = Texture::FromBitmap(_untouched);
    }
    std::vector<Bitmap::Pixel>& pixels = _texture->Edit().pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Blend(_untouched.pixels[i], _painted.pixels[i], surface.Mask()[i]);
}
