/*
 * Keeps the waiting rule for interstitials and makes the first ad requests after a restart. A
 * routine adds up frame time in a wait timer, which an interstitial's show event sets back, while
 * a watched rewarded ad stamps a separate time. CanShowInterstitial needs both waits to be over,
 * and AdManager asks it before each show.
 */
#include "services/maravex/ads/maravex_utility_manager.h"

#include "engine/time/clock.h"
#include "services/maravex/ads/ad_manager.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"
#include "services/remote_config/rc_default_values.h"

namespace {

constexpr double kQuietAfterRewardedSeconds = 1;
constexpr double kTimerLimitSeconds = 9999;

Handle<MaravexUtilityManager> instance;

}  // namespace

Handle<MaravexUtilityManager> MaravexUtilityManager::Instance() {
    return instance;
}

void MaravexUtilityManager::OnCreate() {
    // A second component leaves before it subscribes, so the events are not handled twice.
    if (instance) {
        SetEnabled(false);
        return Object().Destroy();
    }
    instance = this;
    Object().SetName("MaravexUtilityManager");

    auto& ads = Maravex::AdManager();
    ads.Restarted.Subscribe(*this, &MaravexUtilityManager::OnRestart);
    ads.OnRewardedVideoShowEvent.Subscribe(*this, &MX_AdUtility::HandleRewardedAdShow);
    ads.OnInterstitialShowEvent.Subscribe(*this, &MX_AdUtility::HandleInterstitialAdShow);
    ads.OnInterstitialShowEvent.Subscribe(*this, [this](const std::string&, AdResult) {
        // The timer restarts only if a show was allowed at this moment, so an event that comes
        // during the wait does not lengthen it.
        if (CanShowInterstitial()) _interstitalWaitTimer = 0;
    });
    MX_AdUtility::OnRewardedAdWatched.Subscribe(
        *this, [this](const std::string&, const std::string&, AdResult) { _time = Clock::RealTime(); });
}

bool MaravexUtilityManager::CanShowInterstitial() const {
    return Clock::RealTime() - _time > kQuietAfterRewardedSeconds &&
           _interstitalWaitTimer >= RCDefaultValues::InterstitialShowGap();
}

void MaravexUtilityManager::OnRestart() {
    // A wait left over from an earlier restart would request the ads a second time.
    _initialRequestRoutine.Stop();
    _initialRequestRoutine = DoAfterCondition(
        *this, [] { return Maravex::AdManager().IsMoPubSdkInitialized(); },
        [] {
            MX_AdUtility::RequestBanner();
            MX_AdUtility::RequestRewardedAd();
            MX_AdUtility::RequestInterstitialAd();
        });
    // Two counting routines would advance the timer twice in each frame.
    _gapRoutine.Stop();
    if (RCDefaultValues::InterstitialShowGap() > 0) _gapRoutine = StartRoutine(CountGap());
}

Routine MaravexUtilityManager::CountGap() {
    // Counting starts at 0, so the first interstitial after a restart also waits for the full gap.
    _interstitalWaitTimer = 0;
    while (true) {
        co_await WaitEndOfFrame();
        _interstitalWaitTimer += Clock::UnscaledDeltaTime();
        // Falls back to the gap and not to 0, so a show that was allowed stays allowed: with a gap
        // of 30, the timer goes from 9999 to 30.
        if (_interstitalWaitTimer >= kTimerLimitSeconds) _interstitalWaitTimer = RCDefaultValues::InterstitialShowGap();
    }
}
