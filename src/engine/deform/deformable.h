#pragma once

#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"

/// A smooth change of shape, described in its own object's space, so that moving the object moves the effect.
class Deformer : public Component {
public:
    virtual Vector3 Displace(Vector3 point) const = 0;
};

/// Gives the `MeshRenderer` of its object the shape that deformers make of the mesh it started with.
class Deformable : public Component {
public:
    enum class UpdateMode {
        /// Follows the deformers, late in every frame in which one of them or the object has moved.
        Auto,
        /// Keeps the shape it has.
        Pause
    };

    // Set by the scene.
    /// Applied in order; those that are not live are passed over.
    std::vector<Handle<Deformer>> deformers;
    UpdateMode updateMode = UpdateMode::Auto;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    MeshPtr _restShape;
    /// For the shape on show: each live deformer, and the matrix from the mesh's space to its own.
    std::vector<std::pair<const Deformer*, Matrix4>> _applied;
};
