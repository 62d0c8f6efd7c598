#include "engine/canvas/atlas.h"

#include "engine/base/per_run.h"
#include "engine/canvas/font.h"

namespace {

constexpr std::size_t kMostPages = 6;
constexpr int kWhiteBlock = 4;
constexpr int kLargestIcon = 160;
constexpr int kLargest = Atlas::kPageSize - 2 * kWhiteBlock;

}  // namespace

Atlas& Atlas::Get() {
    return PerRun<Atlas>();
}

Atlas::Entry Atlas::Sprite(const std::string& asset, glm::ivec2 size) {
    size = glm::clamp(size, 1, kLargest);
    const std::tuple key{asset, size.x, size.y};
    if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second;
    Shelf& shelf = std::max(size.x, size.y) > kLargestIcon ? _largeShelf : _smallShelf;
    const Entry entry = Add(shelf, Bitmap::FromSvg(asset, size), Vector2(0));
    return _sprites[key] = entry;
}

Vector2 Atlas::NaturalSize(const std::string& asset) {
    if (!_naturalSizes.contains(asset)) _naturalSizes[asset] = Bitmap::FromSvg(asset, glm::ivec2(0)).size;
    return _naturalSizes[asset];
}

Atlas::Entry Atlas::Glyph(char32_t character, int pixelSize, float outline) {
    const int halfTexels = static_cast<int>(std::ceil(outline * 2));
    const std::tuple key{character, pixelSize, halfTexels};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    const Font::Glyph glyph = Font::Draw(character, pixelSize, halfTexels / 2.0f);
    const Entry entry = Add(_smallShelf, glyph.bitmap, glyph.origin);
    return _glyphs[key] = entry;
}

TexturePtr Atlas::PageForPlainColor(const TexturePtr& preferred) {
    if (_pages.empty()) StartPage(_smallShelf);
    return std::ranges::count(_pages, preferred) ? preferred : _pages.back();
}

Atlas::Entry Atlas::Add(Shelf& shelf, const Bitmap& bitmap, Vector2 origin) {
    const glm::ivec2 size = glm::min(bitmap.size, kLargest);
    if (size.x <= 0 || size.y <= 0) return {};
    const glm::ivec2 padded = size + 2;
    if (shelf.cursor.x + padded.x > kPageSize) shelf.cursor = {0, shelf.cursor.y + std::exchange(shelf.height, 0)};
    if (!shelf.page || shelf.cursor.y + padded.y > kPageSize) StartPage(shelf);

    // The rim repeats the edge, so that filtering never brings in a neighbour.
    Bitmap patch(padded);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            patch.At(x, y) = bitmap.At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
        }
    }
    shelf.page->Paste({shelf.cursor, std::move(patch)});
    const Vector2 corner = shelf.cursor + 1;
    shelf.cursor.x += padded.x;
    shelf.height = std::max(shelf.height, padded.y);
    const float texel = 1.0f / kPageSize;
    return {shelf.page, {corner * texel, (corner + Vector2(size)) * texel}, {origin, origin + Vector2(size)}};
}

void Atlas::StartPage(Shelf& shelf) {
    // Batches keep the pages they use, so starting afresh is safe in the middle of a frame.
    if (_pages.size() == kMostPages) {
        _pages.clear();
        _sprites.clear();
        _glyphs.clear();
        _largeShelf = _smallShelf = {};
    }
    _pages.push_back(Texture::Sheet(glm::ivec2(kPageSize)));
    _pages.back()->Paste({{0, 0}, Bitmap(glm::ivec2(kWhiteBlock), {255, 255, 255, 255})});
    shelf = {_pages.back(), {kWhiteBlock, 0}, kWhiteBlock};
}
