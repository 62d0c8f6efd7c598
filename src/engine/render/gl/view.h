#pragma once

#include "engine/render/drawable.h"
#include "engine/render/gl/device.h"

namespace Gl {

/// One draw call: a section of a mesh, a material, and the places where it stands.
struct Batch {
    MeshPtr mesh;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    const Material* material = nullptr;
    bool castsShadows = false;
    /// Its matrices turn the winding round.
    bool mirrored = false;
    /// Those that the camera sees, then those that only cast shadows. The material's colour is in their tints.
    std::vector<DrawInstance> instances;
    std::size_t seenCount = 0;
    float distance = 0;
    /// Where its instances lie in the instance buffer.
    std::size_t firstInstance = 0;
};

/// All that one camera sees, culled, batched and sorted. To keep precision far from the world's origin, its
/// positions are relative to the camera.
class View : public DrawList {
public:
    View(Device& device, const Camera& camera);

    const Camera& Viewer() const override { return _camera; }
    void Add(const MeshPtr& mesh, std::span<const MaterialPtr> materials, std::span<const DrawInstance> instances,
             bool castsShadows) override;

    const Vector3 eye;
    const Matrix4 viewProjection;
    /// The opaque ones from near to far, then the blended ones from far to near.
    std::vector<Batch> batches;
    /// The boxes of the shadow casters that are seen.
    std::vector<Bounds> casters;
    /// The part of the viewport that is drawn on, from 0 to 1; empty when nothing is seen.
    Bounds covered;

private:
    /// Adds the box to `covered` if any of it is seen.
    bool Sees(const Bounds& box);
    Batch& BatchLike(const Batch& wanted);

    Device& _device;
    const Camera& _camera;
    std::unordered_multimap<const Mesh*, std::size_t> _opaqueBatches;
};

Vector3 Corner(const Bounds& box, int index);

}  // namespace Gl
