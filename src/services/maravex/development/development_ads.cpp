/*
 * Simulates ads at two levels. In the driver, a request starts a routine that waits and rolls
 * until the unit is filled, and showing a filled unit raises its result event and then frees the
 * unit. The manager takes no such path: it raises a result as soon as it is asked to show
 * something, and takes only the banner-loaded event from the driver.
 */
#include "services/maravex/development/development_ads.h"

#include "engine/base/random.h"
#include "engine/net/web.h"
#include "engine/time/clock.h"
#include "services/maravex/utilities/relay.h"

namespace Quillbrook::Maravex::Development {
namespace {

using enum AdRequestStatus;

constexpr float kBannerHeight = 50;

/// The three in the proportions 85, 10 and 5.
template <class Outcome>
Outcome Roll(Outcome usual, Outcome rare, Outcome rarest) {
    const int roll = Random::Game().Range(0, 100);
    // A roll of 84 is usual, 85 and 94 are rare, and 95 is the rarest.
    if (roll < 85) return usual;
    return roll < 95 ? rare : rarest;
}

}  // namespace

void MoPubAdManager::RequestBanner(AdUnitId adUnitId, AdPosition, MaxAdSize) {
    AdRequestData* unit = _banners.Find(adUnitId);
    if (!_isEnabled || !unit) return;
    unit->requestStatus = Roll(FILLED, NO_FILL, ERROR);
    if (unit->requestStatus == FILLED) OnBannerLoadedEvent.Raise(adUnitId, kBannerHeight);
    MarkBannerVisible(adUnitId, true);
}

void MoPubAdManager::Request(Table& table, AdUnitId adUnitId) {
    AdRequestData* unit = table.Find(adUnitId);
    // A running routine or a status other than NONE refuses the request, so a repeated call cannot
    // start a second routine on the same unit.
    if (!_isEnabled || !unit || unit->requestRoutine.IsRunning() || unit->requestStatus != NONE) return;
    unit->requestRoutine = _container->StartRoutine(MockRequest(table, *unit));
}

Routine MoPubAdManager::MockRequest(const Table& table, AdRequestData& unit) {
    unit.requestStatus = REQUESTING;
    // No fill and error are retried alike. Rolls of 90, 97 and 20 give NO_FILL, ERROR and FILLED,
    // after waits of Gap(0), Gap(1) and Gap(2). Time spent offline uses up no attempt.
    for (std::size_t attempt = 0; unit.requestStatus != FILLED; ++attempt) {
        while (!Web::IsReachable()) co_await WaitRealSeconds(kOfflineRetrySeconds);
        co_await WaitRealSeconds(table.Gap(attempt));
        unit.requestStatus = Roll(FILLED, NO_FILL, ERROR);
    }
}

void MoPubAdManager::ShowInterstitialAd(AdUnitId adUnitId) {
    if (!IsInterstitialReady(adUnitId)) return;
    OnInterstitialShowEvent.Raise(adUnitId, AdResult::CLOSE);
    // The filled ad has to go before the next request, which is refused unless the status is NONE.
    DestroyInterstitialAd(adUnitId);
    RequestInterstitialAd(adUnitId);
}

void MoPubAdManager::ShowRewardedVideo(AdUnitId adUnitId, const std::string& from) {
    if (!HasRewardedVideo(adUnitId)) return;
    _rewardedShowFrom = from;
    OnRewardedVideoShowEvent.Raise(adUnitId, from, Roll(AdResult::REWARD, AdResult::CLOSE, AdResult::ERROR));
    // Comes after the event, so a handler still finds the unit filled. Unlike an interstitial, the
    // next video is not requested here; that is left to the caller.
    _rewarded.Find(adUnitId)->Reset();
}

AdManager::AdManager() {
    Relay(*this, _driver.OnBannerLoadedEvent, OnBannerLoadedEvent);
}

void AdManager::ShowInterstitialAd(AdUnitId adUnitId) {
    if (_isInterstitialDisabled) return;
    _interstitialCycleStartTime = static_cast<int>(Clock::Time());
    OnInterstitialShowEvent.Raise(adUnitId, AdResult::CLOSE);
}

void AdManager::ShowRewardedVideo(AdUnitId adUnitId, const std::string& from) {
    // A roll of 10 closes without a reward and 11 gives one; an error never comes from here.
    const bool closed = Random::Game().Range(0, 100) <= 10;
    OnRewardedVideoShowEvent.Raise(adUnitId, from, closed ? AdResult::CLOSE : AdResult::REWARD);
}

}  // namespace Quillbrook::Maravex::Development
