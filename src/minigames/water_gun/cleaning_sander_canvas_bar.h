#pragma once

#include "core/framework/bar_elements.h"
#include "core/framework/paint_counter.h"

namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts {

/// Shows how much of the cleaning is done.
class CleaningSanderCanvasBar : public Component {
public:
    struct CanvasElements : BarElements {
        /// 1 is done. A full bar stays as it is.
        void Show(float value) const;
    };

    // Set by the scene.
    Handle<ChangeCounterBehaviour> _counterBehaviour;
    CanvasElements _canvasElements;

protected:
    void Update() override;
};

}  // namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts
