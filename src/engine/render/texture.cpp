/*
 * Turns SVG assets into bitmaps, writes bitmaps as PNG files, and makes the different kinds of
 * texture. An SVG texture starts with only its asset's name and size; the first `Pixels` or `Edit`
 * draws it, and a cache of weak pointers shares it between users of the same asset and size.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <map>

#include "engine/app/assets.h"
#include "engine/base/errors.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL surfaces begin with the top row and bitmaps with the bottom one: at a height of 4, y = 0
// gives surface row 3. The pitch counts bytes and may include padding, hence the `char` pointer.
Bitmap::Pixel* RowFromBottom(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Bitmap::Pixel*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

}  // namespace

Bitmap Bitmap::FromSvg(const std::string& asset, glm::ivec2 size) {
    const std::string text = Assets::Read(asset);
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, size.x, size.y), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) throw FatalError("cannot draw asset " + asset + ": " + SDL_GetError());

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) std::copy_n(RowFromBottom(*surface, y), surface->w, &bitmap.At(0, y));
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    for (int y = 0; surface && y < size.y; ++y) std::copy_n(&At(0, y), size.x, RowFromBottom(*surface, y));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) throw FatalError("cannot write " + file.string());
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->_bitmap = std::move(bitmap);
    return texture;
}

TexturePtr Texture::FromSvg(const std::string& asset, int size) {
    // Held only while in use, so that the pictures of levels played long ago do not pile up.
    static std::map<std::pair<std::string, int>, std::weak_ptr<Texture>> cache;
    std::weak_ptr<Texture>& cached = cache[{asset, size}];
    if (TexturePtr texture = cached.lock()) return texture;
    // The result is not used: the call is here so that a missing asset fails now and not at the
    // first drawing.
    Assets::Path(asset);
    auto texture = std::make_shared<Texture>();
    texture->_pendingSvg = asset;
    texture->_svgSize = size;
    texture->mipmaps = true;
    cached = texture;
    return texture;
}

TexturePtr Texture::Sheet(glm::ivec2 size) {
    auto texture = std::make_shared<Texture>();
    // Sets the size alone; the pixel vector stays empty, so `At` has nothing to refer to.
    texture->_bitmap.size = size;
    return texture;
}

TexturePtr Texture::RenderTarget() {
    auto texture = std::make_shared<Texture>();
    texture->_isRenderTarget = true;
    return texture;
}

const Bitmap& Texture::Pixels() const {
    // Takes the name out as it is used, so later calls return the bitmap without drawing it again.
    if (!_pendingSvg.empty()) _bitmap = Bitmap::FromSvg(std::exchange(_pendingSvg, {}), glm::ivec2(_svgSize));
    return _bitmap;
}

Bitmap& Texture::Edit() {
    // Draws a pending SVG first; otherwise a later `Pixels` would overwrite the edit.
    Pixels();
    ++_version;
    return _bitmap;
}
