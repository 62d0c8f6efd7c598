/*
 * Creates GL programs, buffers, textures and framebuffers when they are first asked for and frees
 * them when they fall out of use. Device caches programs by name and defines, and meshes and
 * textures by address; each use stamps the entry, and Sweep goes by those stamps. Target holds a
 * framebuffer that is rebuilt when another size is bound. Errors are logged through ReportOnce.
 * The calls need a current GL context, and the upload helpers act on whichever texture is bound at
 * the time.
 */
#include "engine/render/gl/device.h"

#include <fmt/core.h>

#include <cstddef>
#include <set>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/time/clock.h"

namespace Gl {
namespace {

constexpr int kSamples = 4;
constexpr GLenum kSceneColor = GL_RGBA8, kSceneDepth = GL_DEPTH24_STENCIL8;
/// A driver holds a megabyte or more for each shader, and the game has dozens.
constexpr std::size_t kProgramsKept = 14;
// Measured in real time, so meshes and textures also age while game time stands still.
constexpr double kIdleSeconds = 5;
/// A driver that has lost its context could answer with an error for ever.
constexpr int kMostErrorsAtOnce = 8;

bool IsIdle(double lastUse) {
    return Clock::RealTime() > lastUse + kIdleSeconds;
}

/// What has been logged this run, so that a fault that comes back every frame is logged once.
struct Reported {
    std::set<std::string> problems;
};

void ReportOnce(const std::string& problem) {
    // The insertion succeeds only for a text that is new in this run.
    if (PerRun<Reported>().problems.insert(problem).second) Log::Error("{}", problem);
}

std::string ErrorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return fmt::format("0x{:04X}", error);
    }
}

std::string StatusName(GLenum status) {
    switch (status) {
        case GL_FRAMEBUFFER_UNDEFINED: return "undefined";
        case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT: return "an attachment is incomplete";
        case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT: return "it has no attachment";
        case GL_FRAMEBUFFER_UNSUPPORTED: return "its formats are unsupported";
        case GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE: return "its attachments differ in samples";
        default: return fmt::format("status 0x{:04X}", status);
    }
}

/// Mesa's llvmpipe for 64-bit ARM offers four samples but crashes when it draws into a multisampled target (release
/// 22.3, under qemu-user).
bool MultisamplingCrashes() {
#if defined(__aarch64__)
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The driver may return null, for instance without a current context, which counts as not
    // affected.
    return renderer && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
#else
    return false;
#endif
}

/// The most samples that a renderbuffer of this format can have; 0 when it cannot be multisampled.
int MostSamples(GLenum format) {
    GLint counts = 0;
    glGetInternalformativ(GL_RENDERBUFFER, format, GL_NUM_SAMPLE_COUNTS, 1, &counts);
    // Stays 0 when the driver lists no sample counts, which turns multisampling off in
    // SceneSamples.
    GLint most = 0;
    // The counts come largest first.
    if (counts > 0) glGetInternalformativ(GL_RENDERBUFFER, format, GL_SAMPLES, 1, &most);
    return most;
}

/// Four, or as many as the driver offers for both of the scene's formats; 0, for plain buffers, when it offers fewer
/// than two.
int SceneSamples() {
    GLint driverMost = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &driverMost);
    // Colour and depth must have the same number of samples, so the smallest limit wins: a driver
    // maximum of 8 with 4 for colour and 2 for depth gives 2.
    const int samples = MultisamplingCrashes()
                            ? 0
                            : std::min({kSamples, driverMost, MostSamples(kSceneColor), MostSamples(kSceneDepth)});
    return samples >= 2 ? samples : 0;
}

// Acts on the texture bound to the active unit, so the caller binds first.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Alpha is multiplied in, so that filtering leaves no dark fringe.
void UploadPixels(const Bitmap& bitmap, glm::ivec2 corner) {
    // Working in strips keeps the temporary copy small: a bitmap of 150 rows goes up as 64, 64 and
    // 22.
    constexpr int kRowsAtOnce = 64;
    std::vector<Bitmap::Pixel> strip;
    for (int y = 0; y < bitmap.size.y; y += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, bitmap.size.y - y);
        // The bitmap itself keeps its plain colours, so a later upload does not multiply them by
        // alpha a second time.
        strip.assign(&bitmap.At(0, y), &bitmap.At(0, y) + rows * bitmap.size.x);
        for (Bitmap::Pixel& pixel : strip) {
            // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51,
            // where plain division would give 50. Alpha itself is left alone.
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + y, bitmap.size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

void Upload(const Texture& texture, glm::ivec2& uploadedSize) {
    const Bitmap& bitmap = texture.Pixels();
    // Storage is allocated anew only when the size changes; otherwise the pixels are overwritten
    // in place.
    if (std::exchange(uploadedSize, bitmap.size) != bitmap.size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // A texture without pixels just gets its storage, to be filled by patches.
    if (!bitmap.pixels.empty()) UploadPixels(bitmap, {0, 0});
    // Has to follow the pixels, since the smaller levels are computed from them.
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    // With mipmaps, `smooth` decides only how the texture is magnified; shrinking is filtered
    // linearly either way.
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Upload(const Mesh& mesh, MeshBuffers& gpu) {
    gpu.bounds = mesh.ComputeBounds();
    glGenVertexArrays(1, &gpu.vertexArray);
    // The vertex array remembers the index buffer and the attributes set below, so a draw only has
    // to bind it. The vertex buffer must be bound before SetAttribute, which ties each attribute
    // to the buffer bound at that moment.
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(2, gpu.buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(std::uint32_t), mesh.indices.data(),
                 GL_STATIC_DRAW);
    // The locations 0 to 4 have to match the inputs of the vertex shaders that draw meshes.
    SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(4, 3, sizeof(Vertex), offsetof(Vertex, gloss));
}

}  // namespace

void CheckErrors(const char* during) {
    // GL can hold several error flags and hands out one for each call, so it is asked until none
    // is left or the limit is reached.
    for (int count = 0; count < kMostErrorsAtOnce; ++count) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) return;
        ReportOnce(fmt::format("GL error {} while {}", ErrorName(error), during));
    }
}

void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL reads the pointer argument as a byte offset into that buffer.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void SetScissor(const Rect& pixels) {
    // The edges are rounded, not the size, so neighbours that share an edge neither overlap nor
    // leave a gap: 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20.
    const glm::ivec2 min = glm::round(pixels.min);
    // An inverted rectangle becomes an empty one, because glScissor rejects negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - min, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

// Returns whether the target can be drawn into. A size that failed is not tried again until
// another size is bound or the target is released.
bool Target::Bind(glm::ivec2 size) {
    if (size != _size) {
        Release();
        // Set after Release, which resets everything but the kind, and before Allocate, which
        // reads it.
        _size = size;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, size.x, size.y);
    // The scissor test would also confine clears and blits to the rectangle last set.
    glDisable(GL_SCISSOR_TEST);
    return _complete;
}

void Target::CopyTo(Target& other, const Rect& pixels) {
    // Gives the other target this one's size and binds it for both reading and drawing; the next
    // line then redirects only the reading. The other target stays bound for drawing afterwards.
    other.Bind(_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    const glm::ivec2 min = pixels.min, max = pixels.max;
    // Source and destination rectangles are the same, as resolving a multisampled buffer requires.
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// GL ignores the name 0 in these deletes, so a target that was never allocated can be released
// too.
void Target::Release() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    glDeleteRenderbuffers(2, _renderbuffers.data());
    *this = Target(_kind);
}

// A scene gets renderbuffers, which cannot be sampled, so its colours have to be copied out with
// CopyTo. The other kinds draw straight into a texture.
void Target::Allocate() {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (_kind == Kind::Scene) {
        glGenRenderbuffers(2, _renderbuffers.data());
        const int samples = SceneSamples();
        StoreScene(samples);
        _complete = IsComplete(samples);
        // An unsmoothed scene is better than none.
        if (!_complete && samples > 0) {
            StoreScene(0);
            _complete = IsComplete(0);
        }
        return;
    }
    const bool isShadow = _kind == Kind::Shadow;
    glGenTextures(1, &_texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // This storage is immutable, so a new size needs a new texture, which Bind ensures by
    // releasing the old one first.
    glTexStorage2D(GL_TEXTURE_2D, 1, isShadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, _size.x, _size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling then returns the result of a depth comparison instead of the depth, and linear
    // filtering blends such results into softer edges.
    if (isShadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, isShadow ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _texture, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    _complete = IsComplete(0);
}

// May be called again on the same renderbuffers: the new storage replaces the old, which is how
// Allocate falls back to 0 samples.
void Target::StoreScene(int samples) {
    const auto store = [this, samples](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    store(_renderbuffers[0], kSceneColor, GL_COLOR_ATTACHMENT0);
    store(_renderbuffers[1], kSceneDepth, GL_DEPTH_STENCIL_ATTACHMENT);
}

bool Target::IsComplete(int samples) const {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    // Indexed by the value of Kind, so the names must stay in the order of that enum.
    constexpr std::array<const char*, 3> kKinds{"picture", "scene", "shadow map"};
    ReportOnce(fmt::format("cannot draw into the {} with {} samples a pixel: {}", kKinds[static_cast<int>(_kind)],
                           samples, StatusName(status)));
    return false;
}

Program& Device::UseProgram(const std::string& name, const std::string& defines) {
    ProgramEntry& program = _programs.try_emplace(name + defines, name, defines).first->second;
    // Programs are stamped with the number of the current sweep, not with a time.
    program.lastUse = _sweeps;
    program.Use();
    return program;
}

const MeshBuffers& Device::Buffers(const MeshPtr& mesh) {
    // The mesh is uploaded only when its entry is made; changes to it afterwards do not reach the
    // GPU while the entry lives.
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
    // A render target's picture comes from drawing, so there are no pixels or patches to upload.
    if (texture->IsRenderTarget()) return glBindTexture(GL_TEXTURE_2D, entry.target.TextureId());
    if (!entry.id) glGenTextures(1, &entry.id);
    glBindTexture(GL_TEXTURE_2D, entry.id);
    if (std::exchange(entry.version, texture->Version()) != texture->Version()) Upload(*texture, entry.size);
    // Patches go on after the full upload, which would otherwise overwrite them.
    for (const Texture::Patch& patch : texture->TakePatches()) UploadPixels(patch.bitmap, patch.corner);
}

Target& Device::TargetOf(const TexturePtr& texture) {
    return Entry(texture).target;
}

void Device::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    // GL wants bytes here: first index 6 becomes offset 24.
    const void* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    ++stats.drawCalls;
    // 36 indices in 10 instances count as 120 triangles.
    stats.triangles += static_cast<int>(indexCount / 3 * instances);
}

// Programs go by number, oldest first, while meshes and textures go by idle time or when their
// source is gone. Whatever is dropped is built again at its next use.
void Device::Sweep() {
    while (_programs.size() > kProgramsKept) {
        const auto oldest =
            std::ranges::min_element(_programs, {}, [](const auto& item) { return item.second.lastUse; });
        // Even the oldest was used since the last sweep, so all of them are in use and the cache
        // may exceed its limit.
        if (oldest->second.lastUse == _sweeps) break;
        oldest->second.Release();
        _programs.erase(oldest);
    }
    // Comes after the loop, so that the stamps of the period just ended still compare equal there.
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
        // Locking gives null when the texture is gone, and otherwise keeps it alive while its
        // pixels are checked.
        const TexturePtr texture = entry.source.lock();
        // The pixels of a sheet or a render target are nowhere else.
        if (texture && (!IsIdle(entry.lastUse) || texture->Pixels().pixels.empty())) {
            ++item;
            continue;
        }
        // An entry may hold an uploaded picture, a target or neither; deleting the name 0 does
        // nothing.
        glDeleteTextures(1, &entry.id);
        entry.target.Release();
        item = _textures.erase(item);
    }
}

}  // namespace Gl
