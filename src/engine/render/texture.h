#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <vector>

#include "engine/math/math.h"

/// RGBA bytes, sRGB with straight alpha. Row 0 is the bottom one, where v is 0.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {}) : size(size), pixels(std::size_t{1} * size.x * size.y, fill) {}

    /// Draws an `.svg` asset to fit `size`, keeping its shape; a size of 0 takes the file's own.
    static Bitmap FromSvg(const std::string& asset, glm::ivec2 size);
    /// A `FatalError` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return pixels[std::size_t{1} * y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t{1} * y * size.x + x]; }

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture for materials and canvases: a bitmap, or what a camera draws. It needs no renderer.
class Texture {
public:
    struct Patch {
        glm::ivec2 corner;
        Bitmap bitmap;
    };

    static TexturePtr FromBitmap(Bitmap bitmap);
    /// Shared while in use, and not drawn until it is needed; a missing asset is a `FatalError` at once.
    static TexturePtr FromSvg(const std::string& asset, int size = 128);
    /// Filled by `Paste`; only the renderer keeps its pixels, and those never pasted are undefined.
    static TexturePtr Sheet(glm::ivec2 size);
    /// For `Camera::target`, to be shown on a canvas. It has as many pixels as the 3D picture.
    static TexturePtr RenderTarget();

    bool repeat = false;
    /// Off for hard pixels.
    bool smooth = true;
    /// For pictures that are shown much smaller than they are; not for ones that change often.
    bool mipmaps = false;

    bool IsRenderTarget() const { return _isRenderTarget; }
    const Bitmap& Pixels() const;
    /// The bitmap, to be changed, or replaced, before the next frame is drawn.
    Bitmap& Edit();
    /// Goes up with every `Edit`.
    std::uint32_t Version() const { return _version; }

    void Paste(Patch patch) { _patches.push_back(std::move(patch)); }
    /// For the renderer: what has been pasted since it last asked.
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }

private:
    mutable Bitmap _bitmap;
    /// The asset that is still to be drawn into the bitmap.
    mutable std::string _pendingSvg;
    int _svgSize = 0;
    std::vector<Patch> _patches;

    std::uint32_t _version = 1;
    bool _isRenderTarget = false;
};
