#include "core/framework/canvas_bar_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace {

constexpr float kFillSeconds = 0.1f;
constexpr int kMostIncrease = 10;
constexpr int kOverflowNumber = 101;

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
    const long number = std::lrint(FillBar->fillAmount * 100) + _increaser;
    AmountText->text = fmt::format("{}%", number);
    if (number == kOverflowNumber) ShowZone(false, true);
    // In effect: while the progress is in its first half.
    if (_increaser < kMostIncrease && std::lrint(target) % 5 == 0) ++_increaser;
}

void CanvasBarBehaviour::ShowZone(bool safe, bool tooFar) {
    IsSafe = safe;
    Finished = Finished || tooFar;
    Animator->SetBool("Green", safe);
    Animator->SetBool("Red", tooFar);
}
