#pragma once

#include "engine/render/drawable.h"

/// Draws a mesh at its object.
class MeshRenderer : public Drawable {
public:
    explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = Materials::Plain())
        : mesh(std::move(mesh)), materials{std::move(material)} {}

    // Set by the scene.
    MeshPtr mesh;
    /// One for each section of the mesh; the last serves any further sections.
    std::vector<MaterialPtr> materials;
    /// Multiplies the colour without costing a draw call of its own.
    Color tint;
    bool castShadows = true;

    /// The first material, copied on first use so that changing it affects only this renderer.
    Material& OwnMaterial();
    Bounds WorldBounds() const;

    void Submit(DrawList& list) override;

private:
    MaterialPtr _own;
};
