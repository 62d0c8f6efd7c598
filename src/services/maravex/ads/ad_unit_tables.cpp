/*
 * Keeps the request state of the ad units, one table for each format, without calling an ad
 * service. Setting up or enabling adds units, a restart resets their state but keeps their ids,
 * and disabling removes them. Banners have a second map with their visibility, which is filled and
 * cleared along with their table.
 */
#include "services/maravex/ads/ad_unit_tables.h"

namespace Quillbrook::Maravex {

void AdUnitTables::Table::Add(const AdUnitIds& ids) {
    // An id that is already present keeps its state, so adding it again loses neither a loaded ad
    // nor a running request.
    for (const std::string& id : ids) units.try_emplace(id);
}

AdRequestData* AdUnitTables::Table::Find(AdUnitId id) {
    const auto found = units.find(id);
    return found == units.end() ? nullptr : &found->second;
}

bool AdUnitTables::Table::IsFilled(AdUnitId id) const {
    const auto found = units.find(id);
    return found != units.end() && found->second.requestStatus == AdRequestStatus::FILLED;
}

float AdUnitTables::Table::Gap(std::size_t attempt) const {
    // The last gap repeats: with gaps 0, 5 and 20, attempt 1 waits 5 seconds and attempt 7 waits
    // 20. The empty check must come first, as size() - 1 would wrap around.
    return gaps.empty() ? 0 : static_cast<float>(gaps[std::min(attempt, gaps.size() - 1)]);
}

void AdUnitTables::Restart() {
    RestartInterstitial();
    RestartRewardedVideo();
    RestartBanner();
}

void AdUnitTables::RestartInterstitial() {
    for (auto& [id, unit] : _interstitials.units) unit.Reset();
}

void AdUnitTables::RestartRewardedVideo() {
    for (auto& [id, unit] : _rewarded.units) unit.Reset();
}

void AdUnitTables::RestartBanner() {
    // The call is virtual, so an override in a driver runs for each unit. It must not erase units,
    // since the table is being walked.
    for (const auto& [id, unit] : _banners.units) DestroyBanner(id);
}

void AdUnitTables::EnableBanner(const AdUnitIds& units) {
    _banners.Add(units);
    for (const std::string& id : units) _bannerAdUnitShownMapping.try_emplace(id, true);
}

void AdUnitTables::DisableBanner() {
    RestartBanner();
    _banners.units.clear();
    _bannerAdUnitShownMapping.clear();
}

bool AdUnitTables::IsBannerShown(AdUnitId adUnitId) const {
    // The order matters: at() throws for an unknown id, but a filled banner is in the table, and
    // EnableBanner enters the same ids in both maps.
    return IsBannerReady(adUnitId) && _bannerAdUnitShownMapping.at(adUnitId);
}

void AdUnitTables::ShowBanner(AdUnitId adUnitId) {
    if (_isEnabled && IsBannerReady(adUnitId)) MarkBannerVisible(adUnitId, true);
}

// The source keeps a hide for a banner that fills later, and so does the table.
void AdUnitTables::HideBanner(AdUnitId adUnitId) {
    MarkBannerVisible(adUnitId, false);
}

void AdUnitTables::DestroyBanner(AdUnitId adUnitId) {
    if (AdRequestData* unit = _banners.Find(adUnitId)) unit->Reset();
    // Clears an earlier hide, so the next banner loaded for this unit starts out visible.
    MarkBannerVisible(adUnitId, true);
}

void AdUnitTables::MarkBannerVisible(AdUnitId adUnitId, bool visible) {
    const auto found = _bannerAdUnitShownMapping.find(adUnitId);
    if (found != _bannerAdUnitShownMapping.end()) found->second = visible;
}

void AdUnitTables::DisableInterstitialAd() {
    // Stops the request routines while the table still holds their handles.
    RestartInterstitial();
    _interstitials.units.clear();
}

void AdUnitTables::DestroyInterstitialAd(AdUnitId adUnitId) {
    if (AdRequestData* unit = _interstitials.Find(adUnitId)) unit->Reset();
}

void AdUnitTables::SetupRewardedVideo(const AdUnitIds& units) {
    _rewarded.Add(units);
    for (const std::string& id : units) _rewardedAdUnitResultMapping.try_emplace(id, AdResult::NONE);
}

}  // namespace Quillbrook::Maravex
