#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"

/// Text in the 3D world, centred on its object's xy plane and read from -z.
class WorldText final : public Component {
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

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Handle<SceneObject> _face;
    /// Describes what the face's texture holds.
    std::string _shown;
};
