#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <unordered_map>

#include "engine/geometry/mesh.h"
#include "engine/render/renderer.h"

// GL objects are never freed one by one at the end: they go with the window's context.
namespace Gl {

/// A linked shader. Setting a uniform that it does not use does nothing.
class Program {
public:
    /// Builds `shaders/NAME.vert` and `shaders/NAME.frag`, with `defines` in front of each.
    Program(const std::string& name, const std::string& defines);

    void Use() const { glUseProgram(_id); }
    void Release() { glDeleteProgram(_id); }
    void Set(const std::string& name, int value) { glUniform1i(Location(name), value); }
    void Set(const std::string& name, float value) { glUniform1f(Location(name), value); }
    void Set(const std::string& name, Vector2 value) { glUniform2fv(Location(name), 1, &value.x); }
    void Set(const std::string& name, Vector3 value) { glUniform3fv(Location(name), 1, &value.x); }
    void Set(const std::string& name, Vector4 value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const std::string& name, Color value) { glUniform4fv(Location(name), 1, &value.r); }
    void Set(const std::string& name, const Matrix4& value) {
        glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Location(const std::string& name);

    GLuint _id;
    std::unordered_map<std::string, GLint> _locations;
};

/// Something to draw into.
class Target {
public:
    enum class Kind {
        /// A colour texture.
        Picture,
        /// Multisampled colour, depth and stencil.
        Scene,
        /// A depth texture for shadow look-ups.
        Shadow
    };

    explicit Target(Kind kind) : _kind(kind) {}

    /// Makes it the target, at this size; a new size loses its content. False when the driver cannot draw into it.
    bool Bind(glm::ivec2 size);
    /// Copies a rectangle, in pixels, to the same place in `other`, which has the same size, and binds that.
    void CopyTo(Target& other, const Rect& pixels);
    void Release();

    GLuint Framebuffer() const { return _framebuffer; }
    GLuint TextureId() const { return _texture; }
    glm::ivec2 Size() const { return _size; }

private:
    void Allocate();
    /// Gives the scene's buffers `samples` a pixel.
    void StoreScene(int samples);
    /// Whether the bound framebuffer can be drawn into; one that cannot is logged once a run.
    bool IsComplete(int samples) const;

    Kind _kind;
    glm::ivec2 _size{0};
    bool _complete = false;
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
    std::array<GLuint, 2> _renderbuffers{};
};

struct MeshBuffers {
    GLuint vertexArray = 0;
    std::array<GLuint, 2> buffers{};
    Bounds bounds;
};

/// Keeps the GL side of shaders, meshes and textures, and counts what is drawn.
class Device {
public:
    /// Compiled on first use.
    Program& UseProgram(const std::string& name, const std::string& defines = {});
    const MeshBuffers& Buffers(const MeshPtr& mesh);
    void BindTexture(int unit, const TexturePtr& texture);
    Target& TargetOf(const TexturePtr& texture);
    void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
    /// Frees the GL side of what has gone or has long been idle.
    void Sweep();

    Renderer::Stats stats;

private:
    struct ProgramEntry : Program {
        using Program::Program;
        std::uint64_t lastUse = 0;
    };
    struct MeshEntry : MeshBuffers {
        std::weak_ptr<const Mesh> source;
        double lastUse = 0;
    };
    struct TextureEntry {
        std::weak_ptr<Texture> source;
        double lastUse = 0;
        GLuint id = 0;
        std::uint32_t version = 0;
        glm::ivec2 size{0};
        Target target{Target::Kind::Picture};
    };

    TextureEntry& Entry(const TexturePtr& texture);

    std::map<std::string, ProgramEntry> _programs;
    std::uint64_t _sweeps = 0;
    // The weak pointers keep these addresses from being used again.
    std::unordered_map<const Mesh*, MeshEntry> _meshes;
    std::unordered_map<const Texture*, TextureEntry> _textures;
};

/// Logs, at error level and once a run, each error that GL has raised since the last check, saying `during` what.
void CheckErrors(const char* during);

/// Feeds an attribute with floats from the bound buffer.
void SetAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset);
void SetScissor(const Rect& pixels);

}  // namespace Gl
