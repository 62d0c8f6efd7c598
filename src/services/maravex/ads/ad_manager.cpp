/*
 * Stands between the game and the ad driver: it passes the configured units on, relays the
 * driver's events and decides whether a show request goes through. An attempt to show is reported
 * as an opportunity, with the foreground time since the last reported one, and reaches the driver
 * only when an ad is loaded and, for interstitials, the gap rule agrees. The pause handler keeps
 * the background total that corrects those times. The constructor only subscribes; the units
 * arrive with InitializeMoPub, which Restart calls.
 */
#include "services/maravex/ads/ad_manager.h"

#include "engine/base/enum_names.h"
#include "engine/time/clock.h"
#include "services/maravex/ads/ad_events.h"
#include "services/maravex/ads/maravex_utility_manager.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/attribution/app_tracking_manager.h"
#include "services/maravex/consent/gdpr_manager.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"
#include "services/maravex/utilities/relay.h"
#include "services/maravex/utilities/utilities.h"

namespace Quillbrook::Maravex::Production {
namespace {

constexpr double kOpportunityGapSeconds = 1;

// The status is taken before the driver is asked to show, so "showed" means that an ad was loaded
// at the attempt.
const char* FillStatus(bool ready) {
    return ready ? "showed" : "notFilled";
}

}  // namespace

AdManager::AdManager() {
    Maravex::ApplicationPauseStatusChanged.Subscribe(*this, &AdManager::OnPause);
    Relay(*this, _driver.OnMoPubSdkInitializedEvent, OnSdkInitializedEvent);
    Relay(*this, _driver.OnInterstitialShowEvent, OnInterstitialShowEvent);
    Relay(*this, _driver.OnRewardedVideoShowEvent, OnRewardedVideoShowEvent);
    // Not a plain relay, because each banner load is also counted; the count goes up before the
    // listeners hear of it.
    _driver.OnBannerLoadedEvent.Subscribe(*this, [this](AdUnitId id, float height) {
        FirebaseUserProperties::Increase_MX_count_Banner(1);
        OnBannerLoadedEvent.Raise(id, height);
    });
}

void AdManager::Restart() {
    _driver.Restart();
    // Runs between the driver's reset and the Restarted event, so that listeners which then start
    // requesting ads find the units in place. Consent is read again each time, while the flag for
    // disabled interstitials is left as it was.
    InitializeMoPub(Maravex::MopubRoutineRunner(), Maravex::MoPubAdManagerConfig(),
                    Maravex::GDPRManager().MayPersonaliseAds());
    Restarted.Raise();
}

void AdManager::InitializeMoPub(Component& container, const MoPubAdManagerConfig& config, bool isConsentGiven) {
    container.Object().SetName("AdRoutineRunner");
    // Kept as a member because EnableInterstitial and EnableBanner hand the same units to the
    // driver later.
    const Units& units = _moPubAdUnits = Units(config);
    // The driver is initialised once, with the first id of the first format that has any. Without
    // interstitial units, the first rewarded video id is used; with no units at all, the step is
    // skipped.
    for (const AdUnitIds* ids : {&units.interstitial, &units.rewardedVideo, &units.banner, &units.rewardedRichMedia}) {
        if (ids->empty()) continue;
        _driver.Initialize(container, ids->front(), isConsentGiven);
        break;
    }
    // The order decides what a failure costs: if the rewarded setup throws, interstitials are in
    // place, but banners and rich media are not set up.
    try {
        _driver.SetupInterstitial(units.interstitial);
        _driver.SetupRewardedVideo(units.rewardedVideo);
        _driver.SetupBanner(units.banner);
        _driver.SetupRichMedia(units.rewardedRichMedia);
    } catch (const std::exception&) {
        // The units set up so far serve; the game goes on without the others.
    }
}

void AdManager::DisableInterstitial() {
    _driver.DisableInterstitialAd();
    _isInterstitialDisabled = true;
}

void AdManager::EnableInterstitial() {
    _driver.EnableInterstitialAd(_moPubAdUnits.interstitial);
    _isInterstitialDisabled = false;
}

void AdManager::ShowInterstitialAd(AdUnitId id) {
    if (_isInterstitialDisabled) return;
    const Handle<MaravexUtilityManager> utility = MaravexUtilityManager::Instance();
    // Without a utility manager the gap counts as not reached, so no interstitial is shown. The
    // gap also outranks the fill status: a loaded ad inside the gap is reported as
    // "gapNotReached".
    const bool gapReached = utility && utility->CanShowInterstitial();
    const bool ready = _driver.IsInterstitialReady(id);
    ReportOpportunity(
        _lastIntShowAttemptTime, _backgroundTimeAtLastIntShowAttempt,
        {EnumName(AdAnalyticEvents::AD_INT_OPP), Maravex::AppTrackingManager().GetInterstitialOpportunityEventId(),
         gapReached ? FillStatus(ready) : "gapNotReached"});
    // Counts the attempts that the gap rule let through, whether or not an ad was loaded. The
    // one-second limit of ReportOpportunity does not apply to it.
    if (gapReached) AdEvents::SendAnalyticEvent(EnumName(AdAnalyticEvents::AD_INT_EOPP));
    if (gapReached && ready) {
        FirebaseUserProperties::Increase_MX_count_INT(1);
        _driver.ShowInterstitialAd(id);
    }
    AnalyticBindings::InGameAnalyticsProvider::UpdateLastLevelIndex();
}

void AdManager::ShowRewardedVideo(AdUnitId id, const std::string& from) {
    const bool ready = _driver.HasRewardedVideo(id);
    ReportOpportunity(_lastRewShowAttemptTime, _backgroundTimeAtLastRewShowAttempt,
                      {EnumName(AdAnalyticEvents::AD_REW_OPP),
                       Maravex::AppTrackingManager().GetRewardedOpportunityEventId(),
                       FillStatus(ready),
                       {{"from", from}}});
    if (ready) {
        FirebaseUserProperties::Increase_MX_count_RV(1);
        _driver.ShowRewardedVideo(id, from);
    }
    AnalyticBindings::InGameAnalyticsProvider::UpdateLastLevelIndex();
}

// Works on the caller's pair of fields, so each format is timed on its own. Both must change
// together, since the background difference is right only if they date from the same attempt.
void AdManager::ReportOpportunity(std::optional<double>& lastAttemptTime, double& backgroundTimeThen,
                                  const Opportunity& opportunity) const {
    const double now = Clock::RealTime();
    // A dropped attempt leaves the stored time alone, so the second runs from the last reported
    // one: of attempts at 10.0, 10.6 and 11.2, the first and third are reported.
    if (lastAttemptTime && now - *lastAttemptTime <= kOpportunityGapSeconds) return;
    const std::string key = lastAttemptTime ? "gap" : "first";
    // The time in the game since the start or the last attempt: the background time of that span is left out.
    const double backgroundTime = BackgroundTime(now);
    // With the last attempt at 100 and 20 seconds of background by then, an attempt at 160 with 50
    // gives 60 - 30 = 30 seconds. The first attempt is measured from the clock's zero.
    const double seconds = std::max(now - lastAttemptTime.value_or(0) - (backgroundTime - backgroundTimeThen), 0.0);
    lastAttemptTime = now;
    backgroundTimeThen = backgroundTime;

    AdEvents::SendAppTrackingAnalyticEvent(
        opportunity.token, {{key, AdEvents::Seconds(seconds)}, {"status", opportunity.status}}, "AdManager");
    AnalyticParameters parameters{{key, static_cast<float>(seconds)}};
    DictionaryUtilities::AddRange(parameters, opportunity.moreParameters, DictionaryUtilities::ConflictMode::SKIP);
    AdEvents::SendAnalyticEvent(opportunity.eventName, std::move(parameters));
}

double AdManager::BackgroundTime(double now) const {
    return _totalBackgroundTime + (_pausedAt ? now - *_pausedAt : 0);
}

void AdManager::OnPause(bool isPaused) {
    const double now = Clock::RealTime();
    // A resume with no recorded pause adds nothing. During a pause the total stays as it was, and
    // BackgroundTime adds the open span itself.
    if (!isPaused && _pausedAt) _totalBackgroundTime += now - *_pausedAt;
    _pausedAt = isPaused ? std::optional(now) : std::nullopt;
}

}  // namespace Quillbrook::Maravex::Production
