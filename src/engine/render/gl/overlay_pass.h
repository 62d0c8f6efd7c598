#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/overlay.h"

namespace Gl {

/// Draws flat triangles, given in game pixels, over the bound target.
class OverlayPass {
public:
    explicit OverlayPass(Device& device);

    void Draw(const OverlayBatch& batch, glm::ivec2 targetSize);
    /// Lays a part of `picture`, given from 0 to 1, over the same part of the target.
    void DrawPicture(const Target& picture, const Rect& part, glm::ivec2 targetSize);

private:
    void Submit(const OverlayBatch& batch, bool textured, glm::ivec2 targetSize);

    Device& _device;
    GLuint _vertexArray = 0;
    std::array<GLuint, 2> _buffers{};
};

}  // namespace Gl
