#pragma once

#include <string>

#include "engine/render/drawable.h"

/// Text in the 3D world, centred on its object's xy plane and read from -z.
class WorldText final : public Drawable {
public:
    // Set by the scene.
    std::string text;
    /// In world units.
    float fontSize = 1;
    Color color;
    /// As a share of `fontSize`.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    void SetText(std::string value) { text = std::move(value); }
    void Submit(DrawList& list) override;

private:
    /// Everything that the picture depends on.
    using Content = std::tuple<std::string, Color, float, Color>;

    Content _shown;
    MaterialPtr _material;
};
