/*
 * Submits one instance of the mesh at its object's world matrix, and copies the first material on
 * demand.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/scene_object.h"

Material& MeshRenderer::OwnMaterial() {
    // A material put into slot 0 later is copied anew.
    if (materials.at(0) != _own) materials[0] = _own = Share(*materials[0]);
    return *_own;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->ComputeBounds().Transformed(Object().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list) {
    const DrawInstance instance{Object().WorldMatrix(), tint};
    list.Add(mesh, materials, {&instance, 1}, castShadows);
}
