/*
 * Streams batches of flat triangles into one shared pair of buffers and draws them blended over
 * the bound framebuffer. The constructor records the vertex layout once, and Submit refills both
 * buffers for each draw. Draw and DrawPicture must have the texture on unit 0 before they call
 * Submit, which picks the shader variant but binds no texture.
 */
#include "engine/render/gl/overlay_pass.h"

#include <cstddef>

#include "engine/app/screen.h"

namespace Gl {

OverlayPass::OverlayPass(Device& device) : _device(device) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(2, _buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array remembers this binding, so Submit need not bind the index buffer again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    SetAttribute(0, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    SetAttribute(1, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    SetAttribute(2, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::Draw(const OverlayBatch& batch, glm::ivec2 targetSize) {
    // An id of 0 means that the render target has no GL texture to sample yet.
    const bool showsNothingYet =
        batch.texture && batch.texture->IsRenderTarget() && !_device.TargetOf(batch.texture).TextureId();
    if (batch.indices.empty() || showsNothingYet) return;
    if (batch.texture) _device.BindTexture(0, batch.texture);
    Submit(batch, batch.texture != nullptr, targetSize);
}

void OverlayPass::DrawPicture(const Target& picture, const Rect& part, glm::ivec2 targetSize) {
    OverlayBatch quad{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vector2& uv : {part.min, Vector2(part.min.x, part.max.y), part.max, Vector2(part.max.x, part.min.y)}) {
        quad.vertices.push_back({uv * Screen::Size(), uv});
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.TextureId());
    Submit(quad, true, targetSize);
}

void OverlayPass::Submit(const OverlayBatch& batch, bool textured, glm::ivec2 targetSize) {
    _device.UseProgram("overlay", textured ? "#define TEXTURE 1\n" : "#define TEXTURE 0\n")
        .Set("uScreenSize", Screen::Size());
    glEnable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    // Vertices stay in screen units, but the scissor counts target pixels: a screen 800 wide on a
    // target 1600 wide gives a scale of 2.
    const Vector2 scale = Vector2(targetSize) / Screen::Size();
    if (batch.scissor) SetScissor({batch.scissor->min * scale, batch.scissor->max * scale});

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(OverlayVertex), batch.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batch.indices.size() * sizeof(std::uint32_t), batch.indices.data(),
                 GL_STREAM_DRAW);
    _device.DrawIndexed(0, batch.indices.size());
}

}  // namespace Gl
