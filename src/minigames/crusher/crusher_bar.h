#pragma once

#include "core/framework/bar_elements.h"

namespace MiniGame::CrushThings::CrushingThings_Scripts {

/// The crusher's percent bar.
class CrusherThingsCanvarBarBehaviour : public Component {
public:
    struct CanvasElements : BarElements {
        /// Adds this many percent.
        void Update(float value) const {
            Show(Math::Clamp01(Bar->fillAmount + value / 100));
            Pulse();
        }
    };

    // Set by the scene.
    CanvasElements _canvasBar;

    void UpdateBar(float value) { _canvasBar.Update(value); }
};

}  // namespace MiniGame::CrushThings::CrushingThings_Scripts
