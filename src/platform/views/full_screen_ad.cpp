/*
 * Runs a full-screen ad from opening to closing. Update adds real time to `_elapsed`, and from
 * that one value follow the countdown, the reward, the right to close and the automatic close.
 * Audio is paused while the view is enabled.
 */
#include "platform/views/house_ad_views.h"

#include "engine/audio/audio_source.h"

namespace {

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 2;
/// A second tap on the button that opened the ad must not close it.
constexpr float kEarliestCloseSeconds = 0.5f;
/// How long the ad stays after its countdown.
constexpr float kRewardedLingerSeconds = 1.5f;
constexpr float kInterstitialLingerSeconds = 4;

}  // namespace

void FullScreenAd::Open(Programme programme) {
    SystemView::Open(programme.onReward ? "RewardedAd" : "InterstitialAd", [&](SceneObject& root) {
        FurnishFullScreenAd(root.Add<FullScreenAd>(programme), programme.creative);
    });
}

float FullScreenAd::CountdownSeconds() const {
    return IsRewarded() ? kRewardedSeconds : kInterstitialSeconds;
}

bool FullScreenAd::CanClose() const {
    return _elapsed >= (IsRewarded() ? kEarliestCloseSeconds : kInterstitialSeconds);
}

void FullScreenAd::Click() {
    if (_programme.onClick) _programme.onClick();
}

void FullScreenAd::Close() {
    // Dismiss succeeds once, so a tap and the automatic close cannot both report the closing.
    if (Dismiss() && _programme.onClosed) _programme.onClosed();
}

void FullScreenAd::OnEnable() {
    SystemView::OnEnable();
    Audio::SetPaused(true);
}

void FullScreenAd::OnDisable() {
    SystemView::OnDisable();
    Audio::SetPaused(false);
}

void FullScreenAd::Update() {
    const bool wasCounting = SecondsLeft() > 0;
    _elapsed += Clock::DeltaTime(TimeBase::Unscaled);
    // Comparing before and after the step gives the reward only in the frame where the countdown
    // reaches zero.
    if (wasCounting && SecondsLeft() == 0 && IsRewarded()) _programme.onReward();
    const float linger = IsRewarded() ? kRewardedLingerSeconds : kInterstitialLingerSeconds;
    // Left alone, a rewarded ad closes after 5 + 1.5 = 6.5 seconds and an interstitial after 2 + 4
    // = 6.
    if (_elapsed >= _programme.cutShortSeconds.value_or(CountdownSeconds() + linger)) Close();
}
