#pragma once

#include <map>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

/// The pages that small sprites, glyphs and plain colour share, so that a screen needs few draw calls. A large sprite
/// has a texture of its own.
class Atlas {
public:
    static constexpr int kPageSize = 1024;
    /// Opaque white on every page.
    static inline const Vector2 kWhiteUv{2.0f / kPageSize};

    struct Entry {
        TexturePtr page;
        Rect uv;
        /// In texels; for a glyph, relative to the pen on the baseline.
        Rect box;
    };

    static Atlas& Get();

    /// The sprite drawn to fit `size`.
    Entry Sprite(const std::string& asset, glm::ivec2 size);
    /// A sprite's size in its own units.
    Vector2 NaturalSize(const std::string& asset);
    /// `outline` is in texels.
    Entry Glyph(char32_t character, int pixelSize, float outline);
    /// `preferred` if that is a page, or else another.
    TexturePtr PageForPlainColor(const TexturePtr& preferred);

private:
    /// Pages that are filled row by row, and what is on them.
    struct Sheets {
        std::vector<TexturePtr> pages;
        glm::ivec2 cursor{0};
        int rowHeight = 0;
        double pageStartTime = 0;
        std::map<std::tuple<std::string, int, int>, Entry> sprites;
        std::map<std::tuple<char32_t, int, int>, Entry> glyphs;

        Entry Add(const Bitmap& bitmap, Vector2 origin);
        void StartPage();
    };

    /// On a texture of its own size, as a shared page would hold little else.
    Entry AddLarge(const std::tuple<std::string, int, int>& key, const Bitmap& bitmap);

    Sheets _small;
    /// Large sprites, each kept until it is not drawn for a frame in which another large one is first drawn.
    std::map<std::tuple<std::string, int, int>, Entry> _large;
    std::map<std::string, Vector2> _naturalSizes;
};
