#pragma once

#include <vector>

#include "platform/ads/ad_types.h"
#include "platform/analytics/parameters.h"
#include "platform/sdk.h"

/// The ad mediation service. Every callback comes in a later frame than its cause and names the ad unit first.
/// An operation that cannot be carried out throws.
class AdSdk : public Sdk<AdSdk> {
public:
    using TextRef = const std::string&;

    struct MediatedNetwork {
        std::string adapterName;
        TextMap mediationSettings;
        TextMap networkConfiguration;
    };

    struct Config {
        std::string adUnitId;
        bool logging = false;
        bool allowLegitimateInterest = false;
        std::vector<MediatedNetwork> networks;
    };

    /// What a request may say about the player; by default, nothing.
    struct Targeting {
        static constexpr double kNoLocation = 99999;

        std::string keywords;
        std::string userDataKeywords;
        std::string customerId;
        double latitude = kNoLocation;
        double longitude = kNoLocation;
    };

    static std::unique_ptr<AdSdk> MakeLocal();

    Event<TextRef> SdkInitialized;
    /// A banner and its height.
    Event<TextRef, float> AdLoaded;
    /// The failures carry the error's text.
    Event<TextRef, TextRef> AdFailed, InterstitialFailed, RewardedFailed, RewardedFailedToPlay;
    Event<TextRef> AdClicked, AdExpanded, AdCollapsed;
    Event<TextRef> InterstitialLoaded, InterstitialShown, InterstitialClicked, InterstitialDismissed,
        InterstitialExpired;
    Event<TextRef> RewardedLoaded, RewardedShown, RewardedClicked, RewardedClosed, RewardedExpired;
    Event<TextRef> RewardedLeavingApplication;
    /// The reward's label and amount.
    Event<TextRef, TextRef, float> RewardedReceivedReward;
    Event<TextRef, const ImpressionData&> ImpressionTracked;
    /// The seconds that the mediated network took.
    Event<TextRef, float> AdapterResponseTime;

    /// Networks with a start of their own; a source that has none ignores them.
    virtual void StartAudienceNetwork() {}
    virtual void StartDemandOnlyNetwork(TextRef /*appKey*/, const std::vector<AdFormat>& /*formats*/) {}
    virtual void ReportApplicationOpen(TextRef /*appId*/) {}
    virtual void EnableLocationSupport(bool /*enabled*/) {}
    virtual void LoadPlugins(AdFormat /*format*/, const std::vector<std::string>& /*units*/) {}
    /// Whether the ads asked for from now on may be chosen for the player; the start's "npa" setting said it first.
    /// A source whose ads are the same for everyone ignores it.
    virtual void SetPersonalisedAds(bool /*personalised*/) {}

    virtual void Start(const Config& config) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string Name() const = 0;
    /// False for a source whose ads ship with the game.
    virtual bool NeedsNetwork() const = 0;

    virtual void RequestInterstitial(TextRef unit, const Targeting& targeting) = 0;
    virtual void ShowInterstitial(TextRef unit) = 0;

    virtual void RequestRewarded(TextRef unit, const Targeting& targeting) = 0;
    virtual bool HasRewarded(TextRef unit) const = 0;
    virtual void ShowRewarded(TextRef unit) = 0;
    virtual std::vector<Reward> AvailableRewards(TextRef unit) const = 0;
    virtual void SelectReward(TextRef unit, const Reward& reward) = 0;

    /// The banner shows as soon as it has loaded.
    virtual void RequestBanner(TextRef unit, AdPosition position, MaxAdSize size, const Targeting& targeting) = 0;
    virtual void ShowBanner(TextRef unit, bool visible) = 0;
    virtual void RefreshBanner(TextRef unit, const Targeting& targeting) = 0;
    virtual void DestroyBanner(TextRef unit) = 0;
};
