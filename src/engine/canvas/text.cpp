/*
 * Lays out text in its rectangle and paints it as one atlas quad per glyph. `Paint` has `Fit`
 * choose the lines and size, then runs one layout for shadow, outline and fill, so the layers line
 * up.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/atlas.h"
#include "engine/canvas/font.h"
#include "engine/canvas/painter.h"

namespace {

constexpr float kShrinkStep = 0.93f;
constexpr float kSmallestSize = 8;
constexpr int kLargestGlyphPixels = 400;

struct Block {
    std::vector<Font::Line> lines;
    float fontSize = 0;

    /// From the top of the first line's capitals to the last baseline.
    float Height() const { return (Font::kCapHeight + Font::kLineHeight * (lines.size() - 1)) * fontSize; }
};

// Lines are broken anew at each size, because the room measured in ems grows as the type shrinks.
// The last try is returned even if it overflows: from 56 the steps end at about 7.9. Needs a
// positive `fontSize`, which `Paint` has checked.
Block Fit(const Text& text, Vector2 room) {
    for (float size = text.fontSize;; size *= kShrinkStep) {
        Block block{text.wrap ? Font::BreakLines(text.text, room.x / size) : Font::BreakLines(text.text), size};
        const bool fits = Font::Widest(block.lines) * size <= room.x && block.Height() <= room.y;
        if (fits || !text.shrinkToFit || size <= kSmallestSize) return block;
    }
}

}  // namespace

void Text::Paint(Painter& painter, const Rect& rect) const {
    if (text.empty() || fontSize <= 0) return;
    const Rect room{rect.min + outlineWidth, rect.max - outlineWidth};
    const Block block = Fit(*this, room.Size());
    const float size = block.fontSize;
    const int pixelSize = std::clamp(static_cast<int>(std::round(size * painter.PixelScale())), 1, kLargestGlyphPixels);
    // Game pixels per glyph pixel: size 50 at a scale of 2 draws 100-pixel glyphs with a texel of
    // 0.5. Past the pixel limit the quads still have the right size, but are magnified.
    const float texel = size / pixelSize;

    const auto paintLayer = [&](Vector2 shift, float outline, Color layerColor) {
        if (layerColor.a <= 0) return;
        // An alignment of 1 puts the first line's capitals against the top of the room; 0 puts the
        // last baseline on its bottom.
        float baseline =
            room.min.y + (room.Size().y - block.Height()) * alignment.y + block.Height() - Font::kCapHeight * size;
        for (const Font::Line& line : block.lines) {
            Vector2 pen = Vector2(room.min.x + (room.Size().x - line.width * size) * alignment.x, baseline) + shift;
            for (const char32_t character : line.characters) {
                // The outline shrinks with the type: a width of 4 set for size 56 becomes 2 at
                // size 28.
                const Atlas::Entry glyph = Atlas::Get().Glyph(character, pixelSize, outline * pixelSize / fontSize);
                const Rect box{pen + glyph.box.min * texel, pen + glyph.box.max * texel};
                if (glyph.page) painter.Quad(glyph.page, box, glyph.uv, layerColor, layerColor);
                pen.x += Font::Advance(character) * size;
            }
            baseline -= Font::kLineHeight * size;
        }
    };
    // Fading `color` fades the whole text.
    const Color fade = Color::White().WithAlpha(color.a);
    // Painted from back to front. The shadow takes the outlined shape, so it matches the
    // silhouette of the text above it.
    paintLayer(shadowOffset * (size / fontSize), outlineWidth, shadowColor * fade);
    if (outlineWidth > 0) paintLayer(Vector2(0), outlineWidth, outlineColor * fade);
    paintLayer(Vector2(0), 0, color);
}
