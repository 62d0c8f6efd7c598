#pragma once

#include <string_view>

#include "engine/render/texture.h"

/// The game's one typeface, opened on first use. A missing font is a `FatalError`. Lengths are in ems.
namespace Font {

inline constexpr float kLineHeight = 1.2f;
inline constexpr float kCapHeight = 0.7f;

/// White, with the shape in its alpha.
struct Glyph {
    Bitmap bitmap;
    /// Of the bitmap's bottom left from the pen on the baseline, in pixels.
    glm::ivec2 origin{0};
};

struct Line {
    std::u32string characters;
    float width = 0;
};

float Advance(char32_t character);
/// Breaks UTF-8 text at '\n', and at spaces to stay within `maxWidth`.
std::vector<Line> BreakLines(std::string_view text, float maxWidth = std::numeric_limits<float>::max());
float Widest(const std::vector<Line>& lines);
/// The shape, grown all round by `outline` pixels.
Glyph Draw(char32_t character, int pixelSize, float outline);

}  // namespace Font
