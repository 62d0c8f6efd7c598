#include "minigames/water_gun/cleaning_sander_canvas_bar.h"

#include "engine/paint/change_counter.h"

namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts {

void CleaningSanderCanvasBar::CanvasElements::Show(float value) const {
    if (Bar->fillAmount >= 1) return;
    // A last stroke that cleans past the goal fills the bar, and the bar reads what it shows.
    BarElements::Show(value);
}

void CleaningSanderCanvasBar::Update() {
    _canvasElements.Show(_counterBehaviour->Counter->Count() / _counterBehaviour->PaintValue);
}

}  // namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts
