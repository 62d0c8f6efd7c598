#pragma once

#include "engine/canvas/text.h"
#include "engine/render/drawable.h"

/// Flat unlit text in the world, centred on its object and read from -z.
class WorldText : public Drawable {
public:
    explicit WorldText(std::string text = {}, float size = 1, Color color = {})
        : text(std::move(text)), size(size), color(color) {}

    // Set by the scene.
    std::string text;
    /// The height of the font's em, in metres.
    float size;
    Color color;
    /// In ems; 0.1 is a bold outline.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    bool facesCamera = false;

    void Submit(DrawList& list) override;

private:
    void Rebuild(const TextStyle& style);

    MeshPtr _mesh;
    MaterialPtr _material;
    std::string _builtText;
    TextStyle _builtStyle;
    Color _builtColor;
};
