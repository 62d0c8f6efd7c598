#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "platform/ads/ad_types.h"
#include "services/maravex/ads/ad_result.h"
#include "services/maravex/config_records.h"

namespace Quillbrook::Maravex {

using AdUnitId = const std::string&;
using AdUnitIds = std::vector<std::string>;
/// Seconds from one request to the next; the last gap repeats.
using RequestGaps = std::vector<int>;

/// What an ad manager and its driver have in common: operations on single ad units. One that is not known does
/// nothing and answers false.
class IAdUnits {
public:
    virtual ~IAdUnits() = default;

    /// The unit and the banner's height.
    Event<AdUnitId, float> OnBannerLoadedEvent;
    Event<AdUnitId, AdResult> OnInterstitialShowEvent;
    /// The unit, the placement and the result.
    Event<AdUnitId, const std::string&, AdResult> OnRewardedVideoShowEvent;

    virtual void ReportApplicationOpen(const std::string& iTunesAppId) = 0;
    virtual void Restart() = 0;

    /// Banners are 320 by 50, whatever the size asked for.
    virtual void RequestBanner(AdUnitId adUnitId, AdPosition position, MaxAdSize adSize) = 0;
    virtual bool IsBannerReady(AdUnitId adUnitId) const = 0;
    virtual bool IsBannerShown(AdUnitId adUnitId) const = 0;
    virtual void ShowBanner(AdUnitId adUnitId) = 0;
    virtual void HideBanner(AdUnitId adUnitId) = 0;
    virtual void DestroyBanner(AdUnitId adUnitId) = 0;
    virtual bool IsBannerEnabled() const = 0;
    virtual void DisableBanner() = 0;

    virtual void SetInterstitialParameters(RequestGaps requestWaitIntervals) = 0;
    virtual void RequestInterstitialAd(AdUnitId adUnitId) = 0;
    virtual void ShowInterstitialAd(AdUnitId adUnitId) = 0;
    virtual bool IsInterstitialReady(AdUnitId adUnitId) const = 0;
    virtual void DestroyInterstitialAd(AdUnitId adUnitId) = 0;
    virtual bool IsInterstitialEnabled() const = 0;

    virtual void SetRewardedVideoParameters(RequestGaps requestWaitIntervals) = 0;
    virtual void RequestRewardedVideo(AdUnitId adUnitId) = 0;
    virtual void ShowRewardedVideo(AdUnitId adUnitId, const std::string& from) = 0;
    virtual bool HasRewardedVideo(AdUnitId adUnitId) const = 0;
    virtual std::vector<Reward> GetAvailableRewards(AdUnitId adUnitId) const = 0;
    virtual void SelectReward(AdUnitId adUnitId, const Reward& selectedReward) = 0;
};

class IAdManager : public IAdUnits {
public:
    Event<AdUnitId> OnSdkInitializedEvent;
    Event<> Restarted;

    /// `container` hosts the request routines.
    virtual void InitializeMoPub(Component& container, const MoPubAdManagerConfig& moPubAdManagerConfig,
                                 bool isConsentGiven) = 0;
    virtual bool IsMoPubSdkInitialized() const = 0;
    virtual void SetMopubStatus(bool enabled) = 0;
    virtual void EnableBanner() = 0;
    virtual void DisableInterstitial() = 0;
    virtual void EnableInterstitial() = 0;

protected:
    /// The unit ids of a configuration.
    struct Units {
        Units() = default;
        explicit Units(const MoPubAdManagerConfig& config);

        AdUnitIds interstitial;
        AdUnitIds rewardedVideo;
        AdUnitIds banner;
        AdUnitIds rewardedRichMedia;
    };

    Units _moPubAdUnits;
};

/// The driver between an ad manager and the ad service.
class IMoPubAdManager : public IAdUnits {
public:
    virtual void Initialize(Component& container, AdUnitId anyAdUnitId, bool isConsentGiven) = 0;
    virtual bool IsSdkInitialized() const = 0;
    virtual void EnableLocationSupport(bool shouldUseLocation) = 0;
    virtual std::string GetSdkName() const = 0;
    /// While disabled nothing is requested, and no full-screen ad is ready.
    virtual void SetStatus(bool enabled) = 0;

    /// Each stops its format's requests and forgets its ads; the units stay.
    virtual void RestartInterstitial() = 0;
    virtual void RestartRewardedVideo() = 0;
    virtual void RestartBanner() = 0;

    /// Each adds the units that are not known yet.
    virtual void SetupBanner(const AdUnitIds& units) = 0;
    virtual void SetupInterstitial(const AdUnitIds& units) = 0;
    virtual void SetupRewardedVideo(const AdUnitIds& units) = 0;
    void SetupRichMedia(const AdUnitIds& units) { SetupRewardedVideo(units); }

    virtual void RefreshBanner(AdUnitId adUnitId, const std::string& keywords) = 0;
    virtual void EnableBanner(const AdUnitIds& units) = 0;
    virtual void DisableInterstitialAd() = 0;
    virtual void EnableInterstitialAd(const AdUnitIds& units) = 0;
};

inline IAdManager::Units::Units(const MoPubAdManagerConfig& config) {
    for (const auto& unit : config.InterstitialAdUnits) interstitial.push_back(unit.id);
    for (const auto& unit : config.RewardedAdUnits) rewardedVideo.push_back(unit.id);
    for (const auto& unit : config.BannerAdUnits) banner.push_back(unit.id);
    for (const auto& unit : config.RichMediaAdUnits) rewardedRichMedia.push_back(unit.id);
}

}  // namespace Quillbrook::Maravex
