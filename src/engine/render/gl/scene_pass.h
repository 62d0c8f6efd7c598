#pragma once

#include "engine/render/gl/sunlight.h"

namespace Gl {

/// Draws views: shadows, opaque surfaces with their cut faces, the sky, and blended surfaces.
class ScenePass {
public:
    explicit ScenePass(Device& device) : _device(device) {}

    /// Draws the part `pixels` of a picture of `size` into `picture`, with edges smoothed as far as the driver can. A
    /// camera that does not clear leaves the rest transparent.
    void Draw(View& view, Target& picture, glm::ivec2 size, const Rect& pixels);

private:
    /// What a batch is drawn for.
    enum class Role { Surface, Depth, Cap };

    void UploadInstances();
    /// False when the driver cannot draw the map, and the picture goes without shadows.
    bool DrawShadowMap();
    void DrawSurfaces(bool opaque);
    void DrawCap(const Batch& batch);
    void DrawSky();
    Program& Prepare(const Batch& batch, Role role, const Matrix4& viewProjection);
    void Submit(const Batch& batch, std::size_t instances, GLenum culledFace);
    Plane ClipPlaneOf(const Material& material) const;

    Device& _device;
    Target _scene{Target::Kind::Scene};
    Target _shadowMap{Target::Kind::Shadow};
    GLuint _instanceBuffer = 0;
    // Of the picture being drawn.
    View* _view = nullptr;
    std::optional<Sunlight> _light;
};

}  // namespace Gl
