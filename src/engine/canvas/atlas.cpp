#include "engine/canvas/atlas.h"

#include "engine/base/per_run.h"
#include "engine/canvas/font.h"
#include "engine/time/clock.h"

namespace {

constexpr std::size_t kMostPages = 4;
/// A page that fills sooner than this holds what is on the screen now; an older one mostly what has gone.
constexpr double kFreshSeconds = 2;
constexpr int kWhiteBlock = 4;
constexpr int kLargestIcon = 160;
constexpr int kLargest = Atlas::kPageSize - 2 * kWhiteBlock;

/// The first `size` texels of `bitmap` with a rim of one that repeats the edge, so that filtering never brings in a
/// neighbour.
Bitmap Padded(const Bitmap& bitmap, glm::ivec2 size) {
    Bitmap patch(size + 2);
    for (int y = 0; y < patch.size.y; ++y) {
        for (int x = 0; x < patch.size.x; ++x) {
            patch.At(x, y) = bitmap.At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
        }
    }
    return patch;
}

}  // namespace

Atlas& Atlas::Get() {
    return PerRun<Atlas>();
}

Atlas::Entry Atlas::Sprite(const std::string& asset, glm::ivec2 size) {
    size = glm::clamp(size, 1, kLargest);
    const std::tuple key{asset, size.x, size.y};
    const bool large = std::max(size.x, size.y) > kLargestIcon;
    auto& sprites = large ? _large : _small.sprites;
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    if (large) return AddLarge(key, Bitmap::FromSvg(asset, size));
    const Entry entry = _small.Add(Bitmap::FromSvg(asset, size), Vector2(0));
    return sprites[key] = entry;
}

Atlas::Entry Atlas::AddLarge(const std::tuple<std::string, int, int>& key, const Bitmap& bitmap) {
    // Batches hold the textures that this frame has drawn so far; the rest are idle.
    std::erase_if(_large, [](const auto& item) { return item.second.page.use_count() == 1; });
    const glm::ivec2 size = glm::min(bitmap.size, kLargest);
    if (size.x <= 0 || size.y <= 0) return _large[key] = {};
    const glm::ivec2 padded = size + 2;
    const TexturePtr texture = Texture::Sheet(padded);
    texture->Paste({{0, 0}, Padded(bitmap, size)});
    const Vector2 texel = 1.0f / Vector2(padded);
    return _large[key] = {texture, {texel, (Vector2(size) + 1.0f) * texel}, {Vector2(0), Vector2(size)}};
}

Vector2 Atlas::NaturalSize(const std::string& asset) {
    if (!_naturalSizes.contains(asset)) _naturalSizes[asset] = Bitmap::FromSvg(asset, glm::ivec2(0)).size;
    return _naturalSizes[asset];
}

Atlas::Entry Atlas::Glyph(char32_t character, int pixelSize, float outline) {
    const int halfTexels = static_cast<int>(std::ceil(outline * 2));
    const std::tuple key{character, pixelSize, halfTexels};
    if (const auto found = _small.glyphs.find(key); found != _small.glyphs.end()) return found->second;
    const Font::Glyph glyph = Font::Draw(character, pixelSize, halfTexels / 2.0f);
    const Entry entry = _small.Add(glyph.bitmap, glyph.origin);
    return _small.glyphs[key] = entry;
}

TexturePtr Atlas::PageForPlainColor(const TexturePtr& preferred) {
    if (_small.pages.empty()) _small.StartPage();
    return std::ranges::count(_small.pages, preferred) ? preferred : _small.pages.back();
}

Atlas::Entry Atlas::Sheets::Add(const Bitmap& bitmap, Vector2 origin) {
    const glm::ivec2 size = glm::min(bitmap.size, kLargest);
    if (size.x <= 0 || size.y <= 0) return {};
    const glm::ivec2 padded = size + 2;
    if (cursor.x + padded.x > kPageSize) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + padded.y > kPageSize) StartPage();

    pages.back()->Paste({cursor, Padded(bitmap, size)});
    const Vector2 corner = cursor + 1;
    cursor.x += padded.x;
    rowHeight = std::max(rowHeight, padded.y);
    const float texel = 1.0f / kPageSize;
    return {pages.back(), {corner * texel, (corner + Vector2(size)) * texel}, {origin, origin + Vector2(size)}};
}

void Atlas::Sheets::StartPage() {
    // Batches keep the pages they use, so starting afresh is safe in the middle of a frame.
    if (pages.size() == kMostPages || Clock::RealTime() > pageStartTime + kFreshSeconds) *this = {};
    pages.push_back(Texture::Sheet(glm::ivec2(kPageSize)));
    pages.back()->Paste({{0, 0}, Bitmap(glm::ivec2(kWhiteBlock), {255, 255, 255, 255})});
    cursor = {kWhiteBlock, 0};
    rowHeight = kWhiteBlock;
    pageStartTime = Clock::RealTime();
}
