/*
 * Decides when the rating prompt may appear and runs it until it closes. `Enable` counts requests
 * and opens the overlay for some of them, using a state and two counters kept in the settings.
 * Either button leads to `Disable`, which plays the ending animation and closes the overlay only
 * when that animation reports its end through `_animEvents`.
 */
#include "ui/overlays/android_rate_us.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/math/saturating.h"
#include "engine/storage/settings.h"
#include "services/maravex/maravex.h"

namespace {

constexpr const char* kStateKey = "__RATEUSANDROID__";
constexpr const char* kAttemptCountKey = "__RATEUSANDROIDATTEMPTCOUNT__";
constexpr const char* kShowCountKey = "__RATEUSANDROIDSHOWCOUNT__";

// These numbers are stored on the device, so reordering them would change what saved states mean.
enum PromptState { kMayShow, kRated, kShownEnough };

}  // namespace

int AndroidRateUs::_showAttempts() {
    return Settings::GetInt(kAttemptCountKey);
}

void AndroidRateUs::Set_showAttempts(int attempts) {
    Settings::SetInt(kAttemptCountKey, attempts);
}

int AndroidRateUs::_showCount() {
    return Settings::GetInt(kShowCountKey);
}

void AndroidRateUs::Set_showCount(int count) {
    Settings::SetInt(kShowCountKey, count);
}

void AndroidRateUs::Enable() {
    if (Settings::GetInt(kStateKey) != kMayShow) return;
    const int earlierAttempts = _showAttempts();
    Set_showAttempts(SaturatingAdd(earlierAttempts, 1));
    const int interval = GameConfig::RateUsShowInEachXCall();
    // The count before this request decides: with an interval of 3, earlier counts of 0, 3 and 6
    // show the prompt. An interval of 0 or less turns it off and also keeps the remainder from
    // dividing by zero, though the request has been counted.
    if (interval <= 0 || earlierAttempts % interval != 0) return;

    GameManager::UIManager().OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
    Set_showCount(SaturatingAdd(_showCount(), 1));
    // Checked after opening, so with a maximum of 2 the second prompt still appears and later
    // requests stop at the top.
    if (_showCount() >= _maxShowCount) Settings::SetInt(kStateKey, kShownEnough);
}

void AndroidRateUs::Disable() {
    PlayAnimationNamed("Rate_Us_Ending", *_animator,
                       [] { GameManager::UIManager().CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI); });
}

void AndroidRateUs::OnRateUsClicked() {
    Maravex::RatingSystem().Rate();
    // The click itself counts as having rated; no result of `Rate` is looked at.
    Settings::SetInt(kStateKey, kRated);
    Disable();
}

void AndroidRateUs::PlayAnimationNamed(const std::string& name, Animator& animator, Action action, float speed) {
    // Without the state no ending would be reported, and the overlay would wait for ever to close.
    if (!animator.HasState(name)) return action();
    animator.SetFloat("Direction", speed);
    animator.Play(name);
    StartRoutine(WaitUntilAnimFinish(std::move(action)));
}

Routine AndroidRateUs::WaitUntilAnimFinish(Action action) {
    // Clears the report of an earlier ending, which would otherwise end this wait at once. The
    // animation must then call `OnEndingAnimFinishedAnimEvent`, or `action` does not run.
    _animEvents->SetEndingAnimFinished(false);
    while (!_animEvents->EndingAnimFinished()) co_await WaitFrame();
    action();
}

// The name and handle are taken by value because the routine goes on after the caller's arguments
// are gone.
Routine AndroidRateUs::WaitUntilPercentageReached(std::string name, Handle<Animator> animator, float percentage,
                                                  Action action) {
    while (animator->CurrentState() != name) co_await WaitFrame();
    // The percentage is a fraction: 0.5 of a 2-second clip waits 1 second, counted from when the
    // state is seen.
    co_await WaitSeconds(animator->CurrentClipSeconds() * percentage);
    action();
}

void AndroidRateUs::OnBeforeOpen(const std::any&) {
    _noThanksButton->Clicked.Subscribe(*this, &AndroidRateUs::OnNoThanksClicked);
    _rateButton->Clicked.Subscribe(*this, &AndroidRateUs::OnRateUsClicked);
}

void AndroidRateUs::OnAfterOpen(const std::any&) {
    _animator->Play("Rate_Us_Opening");
}

void AndroidRateUs::OnBeforeClose() {
    // Undoes the subscriptions of `OnBeforeOpen`; otherwise each reopening would add another, and
    // one click would be handled several times.
    _noThanksButton->Clicked.UnsubscribeAll(*this);
    _rateButton->Clicked.UnsubscribeAll(*this);
}
