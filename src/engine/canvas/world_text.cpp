/*
 * Draws text into a bitmap once and shows it as a textured quad in the world. `Submit` compares
 * the current content with what was last drawn and calls `DrawPicture` when they differ; otherwise
 * it just places the existing picture. `DrawPicture` measures in ems, with y up, and `Blend`
 * writes the pixels.
 */
#include "engine/canvas/world_text.h"

#include "engine/canvas/font.h"
#include "engine/scene/scene_object.h"

namespace {

// Sets the sharpness of the picture, not its size in the world, which comes from `fontSize`.
constexpr int kPixelsPerEm = 96;

void Blend(Bitmap& picture, const Font::Glyph& glyph, glm::ivec2 pen, Color color) {
    const glm::ivec2 corner = pen + glyph.origin;
    // Cuts the glyph to the part that lies on the picture. With its corner at x = -3, copying
    // starts at glyph column 3; a glyph wholly outside leaves the loops empty.
    const glm::ivec2 from = glm::max(-corner, 0);
    const glm::ivec2 to = glm::min(glyph.bitmap.size, picture.size - corner);
    // The fourth target is full opacity, whatever the alpha of `color`: coverage of 128 over a
    // clear pixel gives an alpha of 128, and full coverage gives 255.
    const Vector4 paint = Vector4(color.r, color.g, color.b, 1) * 255.0f;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            Bitmap::Pixel& pixel = picture.At(corner.x + x, corner.y + y);
            const float coverage = glyph.bitmap.At(x, y)[3] / 255.0f;
            for (int i = 0; i < 4; ++i) pixel[i] = std::lround(Math::Lerp<float>(pixel[i], paint[i], coverage));
        }
    }
}

Bitmap DrawPicture(const WorldText& text) {
    const std::vector<Font::Line> lines = Font::BreakLines(text.text);
    const Vector2 block{Font::Widest(lines), Font::kCapHeight + Font::kLineHeight * (lines.size() - 1)};
    // Room for descenders and accents.
    const float margin = 0.3f + text.outlineWidth;
    // Clear pixels have the colour of the edge, so that filtering leaves no fringe.
    const Color edge = (text.outlineWidth > 0 ? text.outlineColor : text.color) * 255;
    Bitmap picture((block + 2 * margin) * float{kPixelsPerEm},
                   {std::uint8_t(edge.r), std::uint8_t(edge.g), std::uint8_t(edge.b), 0});

    const auto drawLayer = [&](float outline, Color color) {
        Vector2 pen{0, margin + block.y - Font::kCapHeight};
        for (const Font::Line& line : lines) {
            pen.x = margin + (block.x - line.width) / 2;
            for (const char32_t character : line.characters) {
                Blend(picture, Font::Draw(character, kPixelsPerEm, outline * kPixelsPerEm), pen * float{kPixelsPerEm},
                      color);
                pen.x += Font::Advance(character);
            }
            pen.y -= Font::kLineHeight;
        }
    };
    // The outline of the whole text goes first, so that no letter's outline covers its neighbour's
    // fill.
    if (text.outlineWidth > 0) drawLayer(text.outlineWidth, text.outlineColor);
    drawLayer(0, text.color);
    return picture;
}

}  // namespace

void WorldText::Submit(DrawList& list) {
    if (text.empty()) return;
    // Alpha is left out of the comparison and goes into the instance colour below, so fading the
    // text does not redraw the picture.
    const Content content{text, color.WithAlpha(1), outlineWidth, outlineColor};
    if (!_material || content != _shown) {
        _shown = content;
        _material = Share({.shading = Material::Shading::Unlit,
                           .blend = Material::Blend::Alpha,
                           .texture = Texture::FromBitmap(DrawPicture(*this))});
        _material->texture->mipmaps = true;
    }
    // Pixels to world units: a picture 192 pixels high at a `fontSize` of 0.5 is 1 unit high,
    // before the object's scale.
    const Vector2 size = Vector2(_material->texture->Pixels().size) * (fontSize / kPixelsPerEm);
    const DrawInstance instance{
        Math::Compose(Object().Position(), Object().Rotation(), Object().WorldScale() * Vector3(size, 1)),
        Color::White().WithAlpha(color.a)};
    list.Add(UnitQuad(), {&_material, 1}, {&instance, 1}, false);
}
