/*
 * Measures and draws characters through SDL_ttf, with one `Face` that keeps the font open.
 * `BreakLines` decodes the text and adds up the cached results of `Advance`, in ems, while `Draw`
 * works in pixels at the size asked for. Both use the same font object, so each must go through
 * `AtSize` first, as the other may have left it at a different size.
 */
#include "engine/canvas/font.h"

#include <SDL_ttf.h>

#include <bit>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"

namespace Font {
namespace {

constexpr const char* kFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
/// Large enough that whole-pixel advances are exact at any size shown.
constexpr int kMeasuringSize = 1000;

struct Face {
    Face() {
        if (TTF_Init() == 0) font = TTF_OpenFont(kFile, kMeasuringSize);
        if (!font) throw FatalError(std::string("cannot open the font ") + kFile + ": install fonts-quicksand");
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        // The font has to be closed before the library shuts down.
        TTF_CloseFont(font);
        TTF_Quit();
    }
    TTF_Font* AtSize(int pixelSize) {
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        return font;
    }

    TTF_Font* font = nullptr;
    int size = kMeasuringSize;
    std::unordered_map<char32_t, float> advances;
};

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        // The leading one bits give the kind of byte: none for ASCII, one for a continuation, more
        // for the start of a sequence. C3 A9 starts as 3, then becomes 3 << 6 | 0x29 = 0xE9. A
        // continuation with nothing before it is dropped.
        const int ones = std::countl_one(byte);
        if (ones != 1) {
            characters.push_back(byte & (0x7F >> ones));
        } else if (!characters.empty()) {
            characters.back() = characters.back() << 6 | (byte & 0x3F);
        }
    }
    return characters;
}

/// Raises the alpha to a disc with a smooth edge.
void Stamp(Bitmap& bitmap, glm::ivec2 center, float radius, int reach) {
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With a radius of 2.5, a pixel at distance 1 is full and one at distance 2 is half
            // covered.
            const float coverage = Math::Clamp01(radius - std::sqrt(static_cast<float>(x * x + y * y)));
            std::uint8_t& alpha = bitmap.At(center.x + x, center.y + y)[3];
            alpha = std::max(alpha, static_cast<std::uint8_t>(coverage * 255));
        }
    }
}

}  // namespace

float Advance(char32_t character) {
    Face& face = PerRun<Face>();
    // The entry starts at zero and stays so if the metrics cannot be read.
    const auto [entry, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(face.AtSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

std::vector<Line> BreakLines(std::string_view text, float maxWidth) {
    std::vector<Line> lines(1);
    Line word;
    // The added line break flushes the last word. It also opens one line too many, which is
    // removed at the end, so empty text gives one empty line.
    for (const char32_t character : Decode(text) + U'\n') {
        if (character != ' ' && character != '\n') {
            word.characters += character;
            word.width += Advance(character);
            continue;
        }
        Line& line = lines.back();
        // The first word of a line is taken whatever its width, so a word wider than `maxWidth`
        // sticks out rather than being split.
        if (line.characters.empty()) {
            line = word;
        } else if (const float width = line.width + Advance(' ') + word.width; width <= maxWidth) {
            line = {line.characters + U' ' + word.characters, width};
        } else {
            lines.push_back(word);
        }
        word = {};
        if (character == '\n') lines.emplace_back();
    }
    lines.pop_back();
    return lines;
}

float Widest(const std::vector<Line>& lines) {
    // Needs at least one line, which `BreakLines` provides.
    return std::ranges::max(lines, {}, &Line::width).width;
}

Glyph Draw(char32_t character, int pixelSize, float outline) {
    TTF_Font* font = PerRun<Face>().AtSize(pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    const auto alphaAt = [&](int x, int y) -> std::uint8_t {
        if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
        // Rows are flipped, as SDL stores the top one first and y points up here. The pitch is in
        // bytes, hence the division by 4, and the alpha is the top byte.
        return static_cast<const std::uint32_t*>(surface->pixels)[(surface->h - 1 - y) * surface->pitch / 4 + x] >> 24;
    };

    glm::ivec2 low{surface->w, surface->h};
    glm::ivec2 high{-1};
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    // No visible pixel was found, as for a space, so `high` still has its starting value.
    if (high.x < 0) return {};

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // A glyph that begins 2 pixels left of the pen has the pen at x = 2 in the surface. With a
    // height of 40 and an ascent of 30, the baseline is 10 above the bottom.
    const glm::ivec2 pen{-std::min(left, 0), surface->h - std::max(TTF_FontAscent(font), top)};
    // Must cover the largest stamp, whose radius is `outline` + 1, or `Stamp` would write outside
    // the bitmap. An outline of 2.5 gives 4.
    const int margin = static_cast<int>(std::ceil(outline)) + 1;
    Glyph glyph{Bitmap(high - low + 1 + 2 * margin, {255, 255, 255, 0}), low - margin - pen};
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const std::uint8_t alpha = alphaAt(x, y);
            const glm::ivec2 at = glm::ivec2(x, y) - low + margin;
            glyph.bitmap.At(at.x, at.y)[3] = std::max(glyph.bitmap.At(at.x, at.y)[3], alpha);
            const bool inside =
                std::min({alphaAt(x - 1, y), alphaAt(x + 1, y), alphaAt(x, y - 1), alphaAt(x, y + 1)}) == 255;
            // Faint edge pixels get a smaller disc, which keeps the outline smooth. Pixels with
            // four opaque neighbours are skipped to save work.
            if (outline > 0 && alpha > 0 && !inside) Stamp(glyph.bitmap, at, outline + alpha / 255.0f, margin);
        }
    }
    return glyph;
}

}  // namespace Font
