#pragma once

#include "core/framework/bar_elements.h"

namespace MiniGame::CrushThings::CrushingThings_Scripts {

/// The crusher's percent bar.
class CrusherThingsCanvarBarBehaviour : public Component {
public:
    struct CanvasElements : BarElements {
        /// Adds this many percent.
        void Update(float value) const {
            // Keeps a sum of twentieths from reading one percent short.
            constexpr float kRoundingSlack = 1e-3f;
            const float fill = Math::Clamp01(Bar->fillAmount + value / 100);
            Show(fill, fmt::format("{}%", static_cast<int>(fill * 100 + kRoundingSlack)));
            Pulse();
        }
    };

    // Set by the scene.
    CanvasElements _canvasBar;

    void UpdateBar(float value) { _canvasBar.Update(value); }
};

}  // namespace MiniGame::CrushThings::CrushingThings_Scripts
