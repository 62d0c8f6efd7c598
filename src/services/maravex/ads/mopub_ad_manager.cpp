/*
 * Starts the ad service, hands banner calls on to it, and keeps asking for interstitial and
 * rewarded ads until one loads. A request runs as a coroutine on the component given to
 * `Initialize`: it marks the unit REQUESTING, asks the service, and waits until a service callback
 * or a thrown error changes that status. The status in the shared tables is thus the link between
 * the coroutine and the callbacks. `Initialize` has to come before the first request, because it
 * supplies the component that runs the coroutine.
 */
#include "services/maravex/ads/mopub_ad_manager.h"

#include "engine/base/log.h"
#include "engine/net/web.h"
#include "engine/time/clock.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"

namespace Quillbrook::Maravex::Production {

using enum AdRequestStatus;

void MoPubAdManager::Warn(const std::exception& error) {
    ::Log::Warning("MopubAdManager - {}", error.what());
}

// The pointer is borrowed from the unit and is good only until the unit's fill data is dropped or
// replaced; `Show` copies the data before its reset for this reason. An unknown unit and a unit
// without fill data both give null.
AdRequestFillData* MoPubAdManager::FillDataIn(Table& table, AdUnitId adUnitId) {
    const AdRequestData* unit = table.Find(adUnitId);
    return unit ? unit->fillData.get() : nullptr;
}

void MoPubAdManager::Initialize(Component& container, AdUnitId anyAdUnitId, bool isConsentGiven) {
    AdSdk& sdk = AdSdk::Get();
    sdk.StartAudienceNetwork();
    const std::string& appKey = Maravex::Instance()->AdditionalNetworkConfig.IronSourceAppKeyAndroid;
    if (!appKey.empty()) sdk.StartDemandOnlyNetwork(appKey, {AdFormat::Interstitial, AdFormat::Rewarded});
    _container = container;
    SetPersonalisedAds(isConsentGiven);

    const auto start = [=, this] { StartSdk(anyAdUnitId, isConsentGiven); };
    if (std::exchange(_isInitCalled, true)) {
        // Stopping the start that still waits leaves at most one waiting, and that one holds the
        // arguments of the newest call.
        _deferredStart.Stop();
        _deferredStart = DoAfterCondition(
            container, [this] { return !_isInitCalled && IsSdkInitialized(); }, start);
        return;
    }
    start();
    sdk.SdkInitialized.SubscribeOnce(*this, [this](AdUnitId) { _isInitCalled = false; });
}

void MoPubAdManager::StartSdk(AdUnitId anyAdUnitId, bool isConsentGiven) {
    if (IsSdkInitialized()) return ::Log::Warning("Mopub already initialized");
    if (anyAdUnitId.empty()) return ::Log::Warning("AnyAdUnitId is null");

    const Maravex& facade = *Maravex::Instance();
    AdSdk::Config config{.adUnitId = anyAdUnitId, .allowLegitimateInterest = true};
    // "npa" asks for ads that are not personalised.
    config.networks.push_back({.adapterName = "first", .mediationSettings = {{"npa", isConsentGiven ? "0" : "1"}}});
    if (const std::string& appId = facade.AdditionalNetworkConfig.PangleAppIdAndroid; !appId.empty()) {
        config.networks.push_back({.adapterName = "second", .networkConfiguration = {{"app_id", appId}}});
    }
    AdSdk::Get().Start(config);
    // From here on `SetPersonalisedAds` has a value to compare with: after a start with true, a
    // call with false is passed on, and a second false does nothing.
    NotePersonalisation(isConsentGiven);
    ReportApplicationOpen(facade.RatingSystemConfig.appleAppID);
    EnableLocationSupport(false);
    // The handlers are attached on the first start only; a second set would report each load and
    // each failure twice.
    if (!std::exchange(_eventsSubscribed, true)) SubscribeToSdk();
}

void MoPubAdManager::SetPersonalisedAds(bool personalised) {
    if (!_personalised || *_personalised == personalised) return;
    AdSdk::Get().SetPersonalisedAds(personalised);
    NotePersonalisation(personalised);
}

void MoPubAdManager::NotePersonalisation(bool personalised) {
    _personalised = personalised;
    ::Log::Info("Ads are asked for {} personalisation", personalised ? "with" : "without");
}

void MoPubAdManager::SetupBanner(const AdUnitIds& units) {
    AdSdk::Get().LoadPlugins(AdFormat::Banner, units);
    AdUnitTables::SetupBanner(units);
}

void MoPubAdManager::SetupInterstitial(const AdUnitIds& units) {
    AdSdk::Get().LoadPlugins(AdFormat::Interstitial, units);
    AdUnitTables::SetupInterstitial(units);
}

void MoPubAdManager::SetupRewardedVideo(const AdUnitIds& units) {
    AdSdk::Get().LoadPlugins(AdFormat::Rewarded, units);
    AdUnitTables::SetupRewardedVideo(units);
}

void MoPubAdManager::RequestBanner(AdUnitId adUnitId, AdPosition position, MaxAdSize) {
    if (!_isEnabled || !_banners.Find(adUnitId)) return;
    AdSdk::Get().RequestBanner(adUnitId, position, MaxAdSize::Width320Height50, {});
    // A requested banner shows as soon as it loads.
    MarkBannerVisible(adUnitId, true);
}

void MoPubAdManager::ShowBanner(AdUnitId adUnitId) {
    if (_isEnabled) AdSdk::Get().ShowBanner(adUnitId, true);
    AdUnitTables::ShowBanner(adUnitId);
}

void MoPubAdManager::HideBanner(AdUnitId adUnitId) {
    // Unlike showing, hiding does not depend on `_isEnabled`, so a banner on screen can still be
    // taken down while ads are disabled.
    AdSdk::Get().ShowBanner(adUnitId, false);
    AdUnitTables::HideBanner(adUnitId);
}

void MoPubAdManager::RefreshBanner(AdUnitId adUnitId, const std::string& keywords) {
    AdSdk::Get().RefreshBanner(adUnitId, {.keywords = keywords});
}

void MoPubAdManager::DestroyBanner(AdUnitId adUnitId) {
    const AdRequestData* unit = _banners.Find(adUnitId);
    if (unit && unit->requestStatus != NONE) AdSdk::Get().DestroyBanner(adUnitId);
    AdUnitTables::DestroyBanner(adUnitId);
}

// An exception from the service counts as having no ad, so `ShowRewardedVideo` then returns
// without raising a result.
bool MoPubAdManager::HasRewardedVideo(AdUnitId adUnitId) const {
    try {
        return _isEnabled && AdSdk::Get().HasRewarded(adUnitId);
    } catch (const std::exception& error) {
        Warn(error);
        return false;
    }
}

// A running coroutine makes this a no-op, since it tries again by itself after a failure or an
// expiry. A FILLED unit is left alone too, except a rewarded one whose ad the service no longer
// has.
void MoPubAdManager::Request(Table& table, AdUnitId adUnitId) {
    AdRequestData* unit = table.Find(adUnitId);
    if (!_isEnabled || !unit || unit->requestRoutine.IsRunning()) return;
    if (unit->requestStatus == NO_FILL || unit->requestStatus == ERROR) unit->Reset();
    const bool adIsGone = unit->requestStatus == FILLED && &table == &_rewarded && !HasRewardedVideo(adUnitId);
    if (unit->requestStatus != NONE && !adIsGone) return;
    unit->requestRoutine = _container->StartRoutine(RequestRoutine(table, adUnitId, *unit));
}

// The id is taken by value so that the coroutine keeps its own text across the waits. The table
// and the unit are references, so both must outlive the coroutine.
Routine MoPubAdManager::RequestRoutine(Table& table, std::string adUnitId, AdRequestData& unit) {
    std::size_t attempt = 0;
    do {
        // Set before the service is asked: set afterwards, it would overwrite an answer that
        // arrives during the call, and the wait below would not end.
        unit.requestStatus = REQUESTING;
        while (AdSdk::Get().NeedsNetwork() && !Web::IsReachable()) co_await WaitRealSeconds(kOfflineRetrySeconds);
        // The gap counts from the table's last request, not from now. If that was at 100 s and the
        // gap is 10 s, a unit that gets here at 104 s waits 6 s, and one that gets here at 115 s
        // does not wait.
        const double due = table.lastRequestStartTime + table.Gap(attempt++);
        co_await WaitRealSeconds(static_cast<float>(std::max(due - Clock::RealTime(), 0.0)));
        AskSdk(table, adUnitId, unit);
        while (unit.requestStatus == REQUESTING) co_await WaitFrame();
    } while (unit.requestStatus != FILLED);
}

void MoPubAdManager::AskSdk(Table& table, AdUnitId adUnitId, AdRequestData& unit) {
    table.lastRequestStartTime = unit.reqStartTime = Clock::RealTime();
    const bool rewarded = &table == &_rewarded;
    try {
        rewarded ? AdSdk::Get().RequestRewarded(adUnitId, {}) : AdSdk::Get().RequestInterstitial(adUnitId, {});
    } catch (const std::exception& error) {
        Warn(error);
        // No callback need follow a call that threw; this status ends the wait in
        // `RequestRoutine`, which then goes on to its next attempt.
        unit.requestStatus = ERROR;
        if (!rewarded) unit.fillData.reset();
    }
}

}  // namespace Quillbrook::Maravex::Production
