#include "core/framework/canvas_bar_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace {

constexpr float kFillSeconds = 0.1f;

}  // namespace

void CanvasBarBehaviour::InitializeBar() {
    _fillTween.Cancel();
    ShowZone(false, false);
    Finished = false;
    FillBar->fillAmount = 0;
    AmountText->text = "0%";
}

void CanvasBarBehaviour::UpdateBarPercentage(float percentage) {
    if (percentage < FillBar->fillAmount) return;
    _fillTween.Cancel();
    if (percentage > _correctEndPercentage) {
        ShowZone(false, true);
    } else if (percentage >= _correctStartPercentage) {
        ShowZone(true, false);
    }
    const auto show = [this, percentage](float fill) { ShowFill(fill, percentage); };
    _fillTween = Tween::Value(*this, FillBar->fillAmount, percentage, kFillSeconds, show).Ease(Ease::OutCirc);
}

void CanvasBarBehaviour::ShowFill(float fill, float target) {
    FillBar->fillAmount = Math::Clamp01(fill);
    if (target <= 0) return;
    // The number is the fill itself, so that a player who lets go at the zone's number is inside the zone.
    AmountText->text = fmt::format("{}%", std::lrint(FillBar->fillAmount * 100));
}

void CanvasBarBehaviour::ShowZone(bool safe, bool tooFar) {
    IsSafe = safe;
    Finished = Finished || tooFar;
    Animator->SetBool("Green", safe);
    Animator->SetBool("Red", tooFar);
}
