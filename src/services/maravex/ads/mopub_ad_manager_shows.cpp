/*
 * Shows a loaded interstitial or rewarded ad and does the bookkeeping that goes with it. Both
 * kinds take the same path: copy the unit's data, reset the unit, book revenue and send the start
 * events, then hand over to the service. An ad that fails to start is reported here as ERROR,
 * while the outcome of one that did start comes later through the service's callbacks.
 */
#include "services/maravex/ads/ad_events.h"
#include "services/maravex/ads/mopub_ad_manager.h"
#include "services/maravex/analytics/firebase_user_analytics.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/attribution/app_tracking_manager.h"
#include "services/maravex/attribution/conversion_values_manager.h"
#include "services/maravex/attribution/iosatt_conversion_manager.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/utilities.h"

namespace Quillbrook::Maravex::Production {

void MoPubAdManager::ShowInterstitialAd(AdUnitId adUnitId) {
    // With no ad ready the call ends without a result event, so a caller must not wait for one.
    if (!IsInterstitialReady(adUnitId)) return;
    if (!Show(_interstitials, adUnitId)) OnInterstitialShowEvent.Raise(adUnitId, AdResult::ERROR);
}

void MoPubAdManager::ShowRewardedVideo(AdUnitId adUnitId, const std::string& from) {
    if (!HasRewardedVideo(adUnitId)) return;
    // Stored before `Show`, which sends it with the start event; `OnRewardedClosed` reads it again
    // for the result.
    _rewardedShowFrom = from;
    if (!Show(_rewarded, adUnitId)) OnRewardedVideoShowEvent.Raise(adUnitId, from, AdResult::ERROR);
}

// The table must be the member itself and not a copy, because rewarded ads are recognised by the
// address of `_rewarded`.
bool MoPubAdManager::Show(Table& table, AdUnitId adUnitId) {
    const AdRequestFillData* known = FillDataIn(table, adUnitId);
    // A full copy, since the reset below may drop the object that `known` points to. Without fill
    // data the events go out with default values; a rewarded ad can get here that way, as its
    // check asks the service and not the table.
    const AdRequestFillData fill = known ? *known : AdRequestFillData{};
    // Before any result is raised: a reset after it would stop the request that the result's handler makes.
    if (AdRequestData* unit = table.Find(adUnitId)) unit->Reset();
    try {
        fill.BookRevenue(table.format);
        // Counted before the events are built, so the first show of a format in the session is
        // reported with `ShowOrder` 1.
        ++table.sessionStartedCount;
        SendAdStartAnalyticEvent(table, fill);
        SendAppTrackingAnalyticEvent(table, adUnitId, fill);
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(FirebaseUserProperties::MX_estLTV_ALL_DOUBLE());
        &table == &_rewarded ? AdSdk::Get().ShowRewarded(adUnitId) : AdSdk::Get().ShowInterstitial(adUnitId);
        // True means that the service accepted the call, not that the ad was watched to its end.
        // An exception from any step above gives false, including one thrown before the service
        // was asked.
        return true;
    } catch (const std::exception& error) {
        Warn(error);
        return false;
    }
}

void MoPubAdManager::SendAdStartAnalyticEvent(const Table& table, const AdRequestFillData& fill) const {
    const bool rewarded = &table == &_rewarded;
    AnalyticParameters parameters{{"responseTime", fill.responseTime}};
    // SKIP keeps the `responseTime` set above if the event parameters contain that key too.
    // `ShowOrder` is assigned after the merge, so there the value from the table wins.
    DictionaryUtilities::AddRange(parameters, fill.EventParameters(), DictionaryUtilities::ConflictMode::SKIP);
    parameters["ShowOrder"] = table.sessionStartedCount;
    // `_rewardedShowFrom` keeps the last placement after its ad is over, so without the format
    // check an interstitial would be sent with it.
    if (rewarded && !_rewardedShowFrom.empty()) parameters["from"] = _rewardedShowFrom;
    const AdAnalyticEvents event = rewarded ? AdAnalyticEvents::AD_REW_START : AdAnalyticEvents::AD_INT_START;
    AdEvents::SendAnalyticEvent(AdEvents::DriverEventName(event), std::move(parameters));
}

void MoPubAdManager::SendAppTrackingAnalyticEvent(const Table& table, AdUnitId adUnitId,
                                                  const AdRequestFillData& fill) const {
    const AppTrackingManager& tracking = Maravex::AppTrackingManager();
    const TextMap parameters{{"med", "mopub"},
                             {"adUnit", adUnitId},
                             {"item", fill.lineItemKey},
                             {"respT", AdEvents::Seconds(fill.responseTime)},
                             {"netRespT", AdEvents::Seconds(fill.networkResponseTime)},
                             {"precType", ToText(fill.precision())},
                             {"rev", ToText(fill.revenue())},
                             {"conValue", std::to_string(Maravex::ConversionValuesManager().CurrentConversionValue())},
                             {"EstValue", ToText(fill.estValue())},
                             {"Undisclosed", ToText(fill.undisclosed())},
                             {"FormatIssue", ToText(fill.formatIssue)},
                             {"ShowOrder", ToText(table.sessionStartedCount)},
                             {"InFirstDay", ToText(IOSATTConversionManager::IsInFirstDay())},
                             {"UserLTV", FirebaseUserProperties::MX_estLTV_ALL()}};
    // The parameters have the same keys for both formats; the token is what tells the tracking
    // service which kind of ad was shown.
    const std::string& token = &table == &_rewarded ? tracking.GetRewardedEventId() : tracking.GetInterstitialEventId();
    AdEvents::SendAppTrackingAnalyticEvent(token, parameters, "MopubAdManager");
}

}  // namespace Quillbrook::Maravex::Production
