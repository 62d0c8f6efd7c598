#pragma once

#include <string>

#include "engine/events/event.h"
#include "services/maravex/ads/ad_result.h"

/// How the game asks for advertisements. Everything acts on the first unit of its format; with no such unit, as when
/// the services were never booted, it answers false or does nothing.
class MX_AdUtility {
public:
    /// Unit id, the placement given to `ShowRewardedAd`, and the result.
    using RewardedAdAction = Event<const std::string&, const std::string&, AdResult>;
    /// Unit id, the target given to `ShowInterstitialAd`, and the result.
    using InterstitialAdAction = Event<const std::string&, const std::string&, AdResult>;

    /// A listener grants its reward only for its own placement and `AdResult::REWARD`.
    static inline RewardedAdAction OnRewardedAdWatched;
    static inline InterstitialAdAction OnInterstitialAdWatched;

    /// True when an ad was loaded; only then does `OnRewardedAdWatched` follow.
    static bool ShowRewardedAd(const std::string& from);
    static bool HasRewardedVideo();
    static void RequestRewardedAd();

    /// True when an ad was loaded, even if the gap rule then holds it back and no result follows.
    static bool ShowInterstitialAd(const std::string& target);
    static bool IsInterstitialReady();
    static void RequestInterstitialAd();

    static void RequestBanner();
    /// Asks for a banner when none is loaded.
    static void ShowBanner();
    static void HideBanner();

    /// The ad manager's results: each raises its event and asks for the next ad.
    static void HandleRewardedAdShow(const std::string& unitId, const std::string& from, AdResult result);
    static void HandleInterstitialAdShow(const std::string& unitId, AdResult result);

    static void Log(const std::string& /*message*/, int /*type*/ = 0) {}
};
