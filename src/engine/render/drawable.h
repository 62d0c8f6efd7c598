#pragma once

#include <span>
#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class Camera;

/// One copy of a mesh in a draw call.
struct DrawInstance {
    Matrix4 matrix{1};
    Color tint;
};

/// What a camera sees, as the drawables hand it over. Meshes that share a material are drawn in one call.
class DrawList {
public:
    virtual const Camera& Viewer() const = 0;
    /// `materials` has one for each section of the mesh; the last serves any further sections.
    virtual void Add(const MeshPtr& mesh, std::span<const MaterialPtr> materials,
                     std::span<const DrawInstance> instances, bool castsShadows) = 0;

protected:
    ~DrawList() = default;
};

/// Base of the components that cameras draw while they are live.
class Drawable : public Component {
public:
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A square of side 1 around the origin, facing -z, with uvs from 0 to 1.
const MeshPtr& UnitQuad();
