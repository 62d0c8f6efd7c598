#include "minigames/water_gun/cleaning_sander_canvas_bar.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/paint/change_counter.h"

namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts {

void CleaningSanderCanvasBar::CanvasElements::Show(float value) const {
    if (Bar->fillAmount >= 1) return;
    Bar->fillAmount = Math::Clamp01(value);
    Amount->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
}

void CleaningSanderCanvasBar::Update() {
    _canvasElements.Show(_counterBehaviour->Counter->Count() / _counterBehaviour->PaintValue);
}

}  // namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts
