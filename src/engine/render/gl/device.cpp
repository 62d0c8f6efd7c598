#include "engine/render/gl/device.h"

#include <cstddef>
#include <string_view>

#include "engine/time/clock.h"

namespace Gl {
namespace {

constexpr int kSamples = 4;
/// A driver holds a megabyte or more for each shader, and the game has dozens.
constexpr std::size_t kProgramsKept = 14;
constexpr double kIdleSeconds = 5;

bool IsIdle(double lastUse) {
    return Clock::RealTime() > lastUse + kIdleSeconds;
}

/// Mesa's llvmpipe for 64-bit ARM crashes when it draws into a multisampled target (release 22.3, under qemu-user),
/// so there the scene goes unsmoothed.
int Samples() {
#if defined(__aarch64__)
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos) return 0;
#endif
    return kSamples;
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Alpha is multiplied in, so that filtering leaves no dark fringe.
void UploadPixels(const Bitmap& bitmap, glm::ivec2 corner) {
    constexpr int kRowsAtOnce = 64;
    std::vector<Bitmap::Pixel> strip;
    for (int y = 0; y < bitmap.size.y; y += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, bitmap.size.y - y);
        strip.assign(&bitmap.At(0, y), &bitmap.At(0, y) + rows * bitmap.size.x);
        for (Bitmap::Pixel& pixel : strip) {
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + y, bitmap.size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

void Upload(const Texture& texture, glm::ivec2& uploadedSize) {
    const Bitmap& bitmap = texture.Pixels();
    if (std::exchange(uploadedSize, bitmap.size) != bitmap.size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (!bitmap.pixels.empty()) UploadPixels(bitmap, {0, 0});
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Upload(const Mesh& mesh, MeshBuffers& gpu) {
    gpu.bounds = mesh.ComputeBounds();
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(2, gpu.buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                 GL_STATIC_DRAW);
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 3, sizeof(Vertex), offsetof(Vertex, gloss));
}

}  // namespace

void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void SetScissor(const Rect& pixels) {
    const glm::ivec2 min = glm::round(pixels.min);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

void Target::Bind(glm::ivec2 size) {
    if (size != _size) {
        Release();
        _size = size;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

void Target::CopyTo(Target& other, const Rect& pixels) {
    other.Bind(_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    const glm::ivec2 min = pixels.min, max = pixels.max;
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    glDeleteRenderbuffers(2, _renderbuffers.data());
    *this = Target(_kind);
}

void Target::Allocate() {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (_kind == Kind::Scene) {
        const int samples = Samples();
        const auto attach = [this, samples](GLuint buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        glGenRenderbuffers(2, _renderbuffers.data());
        attach(_renderbuffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(_renderbuffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
        return;
    }
    const bool isShadow = _kind == Kind::Shadow;
    glGenTextures(1, &_texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, isShadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, _size.x, _size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    if (isShadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isShadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

Program& Device::UseProgram(const std::string& name, const std::string& defines) {
    ProgramEntry& program = _programs.try_emplace(name + defines, name, defines).first->second;
    program.lastUse = _sweeps;
    program.Use();
    return program;
}

const MeshBuffers& Device::Buffers(const MeshPtr& mesh) {
    const auto [entry, isNew] = _meshes.try_emplace(mesh.get());
    if (isNew) {
        entry->second.source = mesh;
        Upload(*mesh, entry->second);
    }
    entry->second.lastUse = Clock::RealTime();
    return entry->second;
}

Device::TextureEntry& Device::Entry(const TexturePtr& texture) {
    TextureEntry& entry = _textures[texture.get()];
    entry.source = texture;
    entry.lastUse = Clock::RealTime();
    return entry;
}

void Device::BindTexture(int unit, const TexturePtr& texture) {
    TextureEntry& entry = Entry(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    if (texture->IsRenderTarget()) return glBindTexture(GL_TEXTURE_2D, entry.target.TextureId());
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    if (std::exchange(entry.version, texture->Version()) != texture->Version()) Upload(*texture, entry.size);
    for (const Texture::Patch& patch : texture->TakePatches()) UploadPixels(patch.bitmap, patch.corner);
}

Target& Device::TargetOf(const TexturePtr& texture) {
    return Entry(texture).target;
}

void Device::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    const void* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3 * instances);
}

void Device::Sweep() {
    while (_programs.size() > kProgramsKept) {
        const auto oldest =
            std::ranges::min_element(_programs, {}, [](const auto& item) { return item.second.lastUse; });
        if (oldest->second.lastUse == _sweeps) break;
        oldest->second.Release();
        _programs.erase(oldest);
    }
    ++_sweeps;
    std::erase_if(_meshes, [](auto& item) {
        const MeshEntry& entry = item.second;
        if (!entry.source.expired() && !IsIdle(entry.lastUse)) return false;
        glDeleteVertexArrays(1, &entry.vertexArray);
        glDeleteBuffers(2, entry.buffers.data());
        return true;
    });
    for (auto item = _textures.begin(); item != _textures.end();) {
        TextureEntry& entry = item->second;
        const TexturePtr texture = entry.source.lock();
        // The pixels of a sheet or a render target are nowhere else.
        if (texture && (!IsIdle(entry.lastUse) || texture->Pixels().pixels.empty())) {
            ++item;
            continue;
        }
        glDeleteTextures(1, &entry.id);
        entry.target.Release();
        item = _textures.erase(item);
    }
}

}  // namespace Gl
