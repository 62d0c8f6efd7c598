/*
 * Turns the ad service's callbacks into unit states, analytics and results for the game. Load,
 * failure and expiry callbacks write the status that the request coroutine watches, so they also
 * decide whether it ends or tries again. A rewarded show gathers its result in a map while it
 * plays and reports it when the ad closes, whereas an interstitial reports as soon as it is
 * dismissed. Impression and response-time callbacks fill in the data that later goes out with the
 * revenue and start events.
 */
#include "engine/base/enum_names.h"
#include "engine/time/clock.h"
#include "services/maravex/ads/ad_events.h"
#include "services/maravex/ads/mopub_ad_manager.h"
#include "services/maravex/analytics/analytic_manager.h"
#include "services/maravex/analytics/firebase_user_analytics.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"
#include "services/maravex/utilities/relay.h"
#include "services/maravex/utilities/strings.h"

namespace Quillbrook::Maravex::Production {
namespace {

using enum AdAnalyticEvents;

// The array is indexed by the numeric value of `AdFormat`, so its entries must stay in the order
// of that enum, and a new format needs an entry here before it can be reported.
void SendRequestOutcome(AdFormat format, AdRequestStatus status) {
    constexpr AdAnalyticEvents kEventOfFormat[] = {AD_INT_REQ, AD_REW_REQ, AD_BANNER_REQ};
    const AdAnalyticEvents event = kEventOfFormat[static_cast<int>(format)];
    AdEvents::SendPlainAnalyticEvent(AdEvents::DriverEventName(event, EnumName(status)));
}

// The service gives its reason only as text, which is compared in lower case: "No ads found"
// becomes NO_FILL, while "Timeout" becomes ERROR. The request coroutine tries again after either;
// the difference shows in the analytics.
AdRequestStatus StatusAfterFailure(const std::string& error) {
    const std::string text = Strings::ToLower(error);
    const bool noFill = text.find("no ads for ad unit") != text.npos || text.find("no ads found") != text.npos;
    return noFill ? AdRequestStatus::NO_FILL : AdRequestStatus::ERROR;
}

// Fill data that already exists is kept, so whoever shares the pointer, such as a banner still
// waiting to be booked, goes on seeing the same object.
void MarkFilled(AdRequestData& unit) {
    if (!unit.fillData) unit.fillData = std::make_shared<AdRequestFillData>();
    unit.requestStatus = AdRequestStatus::FILLED;
}

void BookBanner(AdRequestFillData& fill) {
    const std::string eventName = "AD_BANNER_REQ_FILLED";
    AnalyticParameters parameters = fill.EventParameters();
    Maravex::AnalyticManager().SendEvent(eventName, AnalyticPlatforms{AnalyticPlatform::GameAnalytics});
    Maravex::AnalyticManager().SendEvent(eventName, parameters);
    fill.BookRevenue(AdFormat::Banner);
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(FirebaseUserProperties::MX_estLTV_ALL_DOUBLE());
    // The unit may use this same object for its next load, so the flag is cleared to keep that
    // load from being booked on the strength of this one.
    fill.readyToUse = false;
}

}  // namespace

// The driver has no use for the callbacks that tell of a view opening, a click or leaving the application.
void MoPubAdManager::SubscribeToSdk() {
    using Words = const std::string&;
    AdSdk& sdk = AdSdk::Get();
    Relay(*this, sdk.SdkInitialized, OnMoPubSdkInitializedEvent);

    sdk.AdLoaded.Subscribe(*this, &MoPubAdManager::OnBannerLoaded);
    // A failed banner keeps whether it is meant to be seen: the source fills the next one as it was left.
    sdk.AdFailed.Subscribe(*this, [this](AdUnitId id, Words error) { OnFailed(_banners, id, error); });

    sdk.InterstitialLoaded.Subscribe(*this, [this](AdUnitId id) { OnLoaded(_interstitials, id); });
    sdk.InterstitialFailed.Subscribe(*this, [this](AdUnitId id, Words error) { OnFailed(_interstitials, id, error); });
    sdk.InterstitialDismissed.Subscribe(*this, &MoPubAdManager::OnInterstitialDismissed);
    // An expired ad is replaced at once: nothing else would ask for one before the next show, which needs an ad.
    sdk.InterstitialExpired.Subscribe(*this, [this](AdUnitId id) {
        // The expiry has to come first: `Request` ignores an interstitial that is still FILLED.
        OnExpired(_interstitials, id);
        RequestInterstitialAd(id);
    });

    sdk.RewardedLoaded.Subscribe(*this, [this](AdUnitId id) { OnLoaded(_rewarded, id); });
    sdk.RewardedFailed.Subscribe(*this, [this](AdUnitId id, Words error) { OnFailed(_rewarded, id, error); });
    sdk.RewardedExpired.Subscribe(*this, [this](AdUnitId id) {
        OnExpired(_rewarded, id);
        RequestRewardedVideo(id);
    });
    sdk.RewardedFailedToPlay.Subscribe(*this, [this](AdUnitId id, Words) { SetRewardedResult(id, AdResult::ERROR); });
    sdk.RewardedReceivedReward.Subscribe(
        *this, [this](AdUnitId id, Words, float) { SetRewardedResult(id, AdResult::REWARD); });
    sdk.RewardedClosed.Subscribe(*this, &MoPubAdManager::OnRewardedClosed);

    sdk.ImpressionTracked.Subscribe(*this, [this](AdUnitId id, const ImpressionData& impression) {
        if (AdRequestFillData* fill = FindFillData(id)) fill->Fill(impression);
    });
    sdk.AdapterResponseTime.Subscribe(*this, [this](AdUnitId id, float seconds) {
        if (AdRequestFillData* fill = FindFillData(id)) fill->networkResponseTime = seconds;
    });
}

// The new status also ends the request coroutine. The response time runs from the moment `AskSdk`
// stamped the unit: asked at 50.0 s and loaded at 52.5 s gives 2.5.
void MoPubAdManager::OnLoaded(Table& table, AdUnitId adUnitId) {
    AdRequestData* unit = table.Find(adUnitId);
    if (!unit) return;
    MarkFilled(*unit);
    unit->fillData->responseTime = static_cast<float>(Clock::RealTime() - unit->reqStartTime);
    SendRequestOutcome(table.format, unit->requestStatus);
}

// Nothing is raised to the game here. For an interstitial or rewarded unit the new status sends
// the waiting coroutine into its next attempt, and the dropped fill data makes the getters return
// null until an ad loads.
void MoPubAdManager::OnFailed(Table& table, AdUnitId adUnitId, const std::string& error) {
    AdRequestData* unit = table.Find(adUnitId);
    if (!unit) return;
    if (table.format != AdFormat::Banner) unit->fillData.reset();
    unit->requestStatus = StatusAfterFailure(error);
    SendRequestOutcome(table.format, unit->requestStatus);
}

// If the request coroutine is still running, leaving REQUESTING for NONE makes it ask again,
// because only FILLED ends its loop.
void MoPubAdManager::OnExpired(Table& table, AdUnitId adUnitId) {
    if (AdRequestData* unit = table.Find(adUnitId)) unit->requestStatus = AdRequestStatus::NONE;
}

void MoPubAdManager::OnBannerLoaded(AdUnitId adUnitId, float height) {
    AdRequestData* unit = _banners.Find(adUnitId);
    if (!unit) return;
    MarkFilled(*unit);
    // The waiting calls below hold their own share of the data, so it stays valid even if the unit
    // is reset before the banner is booked.
    const std::shared_ptr<AdRequestFillData> fill = unit->fillData;
    OnBannerLoadedEvent.Raise(adUnitId, height);
    // A banner is booked when its data becomes ready, not when it loads; interstitial and rewarded
    // ads are booked in `Show`.
    DoAfterCondition(
        *_container, [fill] { return fill->readyToUse; }, [fill] { BookBanner(*fill); });
}

void MoPubAdManager::OnInterstitialDismissed(AdUnitId adUnitId) {
    AdEvents::SendAnalyticEvent(AdEvents::DriverEventName(AD_INT_SHOW, EnumName(AdResult::CLOSE)));
    OnInterstitialShowEvent.Raise(adUnitId, AdResult::CLOSE);
}

// Only remembers the outcome; `OnRewardedClosed` reports it. A later outcome replaces an earlier
// one, and a unit that is not in the map is ignored.
void MoPubAdManager::SetRewardedResult(AdUnitId adUnitId, AdResult result) {
    const auto found = _rewardedAdUnitResultMapping.find(adUnitId);
    if (found != _rewardedAdUnitResultMapping.end()) found->second = result;
}

void MoPubAdManager::OnRewardedClosed(AdUnitId adUnitId) {
    const auto found = _rewardedAdUnitResultMapping.find(adUnitId);
    if (found == _rewardedAdUnitResultMapping.end()) return;
    // Taking the result out leaves NONE for the next show. A reward followed by closing gives
    // REWARD; closing with nothing recorded gives CLOSE. This happens before the check for
    // subscribers, so an old result is not carried over when nobody listens.
    const AdResult soFar = std::exchange(found->second, AdResult::NONE);
    const AdResult result = soFar == AdResult::NONE ? AdResult::CLOSE : soFar;
    if (!OnRewardedVideoShowEvent.HasSubscribers()) return;
    // A copy: a listener may show the next ad before the others have heard of this one.
    const std::string from = _rewardedShowFrom;
    AdEvents::SendAnalyticEvent(AdEvents::DriverEventName(AD_REW_SHOW, EnumName(result)), {{"from", from}});
    OnRewardedVideoShowEvent.Raise(adUnitId, from, result);
}

// The first table that knows the id decides, even if its unit has no data, so null can mean an
// unknown id or a unit without an ad. Both callers check for it.
AdRequestFillData* MoPubAdManager::FindFillData(AdUnitId adUnitId) {
    for (Table* table : {&_interstitials, &_rewarded, &_banners}) {
        if (const AdRequestData* unit = table->Find(adUnitId)) return unit->fillData.get();
    }
    return nullptr;
}

}  // namespace Quillbrook::Maravex::Production
