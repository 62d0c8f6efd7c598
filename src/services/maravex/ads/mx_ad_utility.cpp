/*
 * Gives the game a static way to ask for ads, picking the first configured unit of each format and
 * passing the call to the ad manager. Results come back through the two handlers, which tell the
 * listeners first and then request the next ad, so a finished show leads to a new load. The only
 * state kept here is the target of the latest interstitial call.
 */
#include "services/maravex/ads/mx_ad_utility.h"

#include "services/maravex/ads/ad_manager.h"
#include "services/maravex/attribution/mx_app_tracking_analytic_utility.h"
#include "services/maravex/maravex.h"

namespace {

// An interstitial result carries just the unit id and the outcome, so the target has to be
// remembered between the show and its result.
struct State {
    std::string interstitialTarget;
};

// Returns a copy of the id, or nothing for an empty list; this is how a missing unit turns into
// false or no action in the methods below.
std::optional<std::string> FirstOf(const std::vector<MoPubAdManagerConfig::AdInfo>& units) {
    return units.empty() ? std::nullopt : std::optional(units.front().id);
}

std::optional<std::string> RewardedUnit() {
    return FirstOf(Maravex::MoPubAdManagerConfig().RewardedAdUnits);
}

std::optional<std::string> InterstitialUnit() {
    return FirstOf(Maravex::MoPubAdManagerConfig().InterstitialAdUnits);
}

std::optional<std::string> BannerUnit() {
    return FirstOf(Maravex::MoPubAdManagerConfig().BannerAdUnits);
}

bool IsBannerReady() {
    const auto unit = BannerUnit();
    return unit && Maravex::AdManager().IsBannerReady(*unit);
}

}  // namespace

bool MX_AdUtility::ShowRewardedAd(const std::string& from) {
    const auto unit = RewardedUnit();
    if (!unit) return false;
    // Read before the show, because showing resets the unit and a later check would no longer find
    // the ad. The count is raised only for a loaded ad.
    const bool loaded = HasRewardedVideo();
    if (loaded) MX_AppTrackingAnalyticUtility::SetRewardedAdCount();
    Maravex::AdManager().ShowRewardedVideo(*unit, from);
    return loaded;
}

bool MX_AdUtility::HasRewardedVideo() {
    const auto unit = RewardedUnit();
    return unit && Maravex::AdManager().HasRewardedVideo(*unit);
}

void MX_AdUtility::RequestRewardedAd() {
    if (const auto unit = RewardedUnit()) Maravex::AdManager().RequestRewardedVideo(*unit);
}

bool MX_AdUtility::ShowInterstitialAd(const std::string& target) {
    const auto unit = InterstitialUnit();
    if (!unit) return false;
    // Stored even when no ad turns out to be loaded, so a result is reported with the target of
    // the latest call.
    PerRun<State>().interstitialTarget = target;
    const bool loaded = IsInterstitialReady();
    if (loaded) MX_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    Maravex::AdManager().ShowInterstitialAd(*unit);
    return loaded;
}

bool MX_AdUtility::IsInterstitialReady() {
    const auto unit = InterstitialUnit();
    return unit && Maravex::AdManager().IsInterstitialReady(*unit);
}

void MX_AdUtility::RequestInterstitialAd() {
    if (const auto unit = InterstitialUnit()) Maravex::AdManager().RequestInterstitialAd(*unit);
}

void MX_AdUtility::RequestBanner() {
    const auto unit = BannerUnit();
    if (unit) Maravex::AdManager().RequestBanner(*unit, AdPosition::BottomCenter, MaxAdSize::Width320Height50);
}

void MX_AdUtility::ShowBanner() {
    // Dereferencing is valid here because `IsBannerReady` is true only when a banner unit exists.
    // The other branch needs no later show call, as a requested banner appears once it loads.
    IsBannerReady() ? Maravex::AdManager().ShowBanner(*BannerUnit()) : RequestBanner();
}

// A banner still on its way, or one to be tried again after a failure, is hidden too, so that it fills hidden.
void MX_AdUtility::HideBanner() {
    if (const auto unit = BannerUnit()) Maravex::AdManager().HideBanner(*unit);
}

void MX_AdUtility::HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result) {
    OnRewardedAdWatched.Raise(unitId, from, result);
    // Runs whatever the result was, so a show that ended in ERROR also gets a replacement. If a
    // listener has already started a request, the driver ignores this one.
    RequestRewardedAd();
}

void MX_AdUtility::HandleInterstitialAdShow(const std::string& unitId, AdResult result) {
    // A copy, because a listener may call `ShowInterstitialAd` and change the stored target while
    // others are still being told.
    const std::string target = PerRun<State>().interstitialTarget;
    OnInterstitialAdWatched.Raise(unitId, target, result);
    RequestInterstitialAd();
}
