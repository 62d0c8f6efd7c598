#include "core/framework/canvas_bar_behaviour.h"

#include "core/framework/bar_reading.h"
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
    const auto show = [this, percentage](float fill) { ShowFill(fill, percentage); };
    _fillTween = Tween::Value(*this, FillBar->fillAmount, percentage, kFillSeconds, show).Ease(Ease::OutCirc);
}

void CanvasBarBehaviour::ShowFill(float fill, float target) {
    FillBar->fillAmount = Math::Clamp01(fill);
    if (target <= 0) return;
    AmountText->text = BarReading::Label(fill);
    // The zone is judged on what is shown, so that a release at a number or a fill that shows safe is safe, at both
    // ends of the zone, and while the fill is still on its way.
    const BarReading::Zone zone{_correctStartPercentage, _correctEndPercentage};
    if (zone.IsPassed(fill)) {
        if (!Finished) ShowZone(false, true);
    } else if (zone.IsReached(fill) && !IsSafe) {
        ShowZone(true, false);
    }
}

void CanvasBarBehaviour::ShowZone(bool safe, bool tooFar) {
    IsSafe = safe;
    Finished = Finished || tooFar;
    Animator->SetBool("Green", safe);
    Animator->SetBool("Red", tooFar);
}
