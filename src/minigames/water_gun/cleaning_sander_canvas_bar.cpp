#include "minigames/water_gun/cleaning_sander_canvas_bar.h"

#include "core/framework/bar_reading.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/paint/change_counter.h"

namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts {

void CleaningSanderCanvasBar::CanvasElements::Show(float value) const {
    if (Bar->fillAmount >= 1) return;
    // A last stroke that cleans past the goal fills the bar, and the bar reads what it shows.
    Bar->fillAmount = Math::Clamp01(value);
    Amount->SetText(BarReading::Label(value));
}

void CleaningSanderCanvasBar::Update() {
    _canvasElements.Show(_counterBehaviour->Counter->Count() / _counterBehaviour->PaintValue);
}

}  // namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts
