#pragma once

#include "engine/render/drawable.h"

/// A flat picture in the world, centred on its object and seen from -z.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(MaterialPtr material, Vector2 size = Vector2(1))
        : material(std::move(material)), size(size) {}

    // Set by the scene.
    /// Usually from `Materials::Sprite`.
    MaterialPtr material;
    Vector2 size;
    Color color;
    bool facesCamera = false;

    void Submit(DrawList& list) override;
};
