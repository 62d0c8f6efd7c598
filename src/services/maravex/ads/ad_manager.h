#pragma once

#include "services/maravex/ads/mopub_ad_manager.h"

namespace Quillbrook::Maravex::Production {

/// Sets up, requests and shows advertisements through its driver, and reports every chance to show one.
class AdManager final : public IAdManager, public Tracked {
public:
    AdManager();

    Production::MoPubAdManager& MoPubAdManager() { return _driver; }

    void InitializeMoPub(Component& container, const MoPubAdManagerConfig& config, bool isConsentGiven) override;
    bool IsMoPubSdkInitialized() const override { return _driver.IsSdkInitialized(); }
    void ReportApplicationOpen(const std::string& appId) override { _driver.ReportApplicationOpen(appId); }
    void SetMopubStatus(bool enabled) override { _driver.SetStatus(enabled); }
    /// Forgets all loaded ads and takes the units anew. This is what starts the ad service.
    void Restart() override;
    /// Takes effect at once, for the ads asked for from now on.
    void SetPersonalisedAds(bool personalised) { _driver.SetPersonalisedAds(personalised); }

    void RequestBanner(AdUnitId id, AdPosition at, MaxAdSize size) override { _driver.RequestBanner(id, at, size); }
    bool IsBannerReady(AdUnitId id) const override { return _driver.IsBannerReady(id); }
    bool IsBannerShown(AdUnitId id) const override { return _driver.IsBannerShown(id); }
    void ShowBanner(AdUnitId id) override { _driver.ShowBanner(id); }
    void HideBanner(AdUnitId id) override { _driver.HideBanner(id); }
    void DestroyBanner(AdUnitId id) override { _driver.DestroyBanner(id); }
    bool IsBannerEnabled() const override { return _driver.IsBannerEnabled(); }
    void DisableBanner() override { _driver.DisableBanner(); }
    void EnableBanner() override { _driver.EnableBanner(_moPubAdUnits.banner); }

    void SetInterstitialParameters(RequestGaps gaps) override { _driver.SetInterstitialParameters(std::move(gaps)); }
    void RequestInterstitialAd(AdUnitId id) override { _driver.RequestInterstitialAd(id); }
    /// Shows a loaded ad if the gap rule allows it.
    void ShowInterstitialAd(AdUnitId id) override;
    bool IsInterstitialReady(AdUnitId id) const override {
        return IsInterstitialEnabled() && _driver.IsInterstitialReady(id);
    }
    void DestroyInterstitialAd(AdUnitId id) override { _driver.DestroyInterstitialAd(id); }
    void DisableInterstitial() override;
    void EnableInterstitial() override;
    bool IsInterstitialEnabled() const override { return !_isInterstitialDisabled; }

    void SetRewardedVideoParameters(RequestGaps gaps) override { _driver.SetRewardedVideoParameters(std::move(gaps)); }
    void RequestRewardedVideo(AdUnitId id) override { _driver.RequestRewardedVideo(id); }
    void ShowRewardedVideo(AdUnitId id, const std::string& from) override;
    bool HasRewardedVideo(AdUnitId id) const override { return _driver.HasRewardedVideo(id); }
    std::vector<Reward> GetAvailableRewards(AdUnitId id) const override { return _driver.GetAvailableRewards(id); }
    void SelectReward(AdUnitId id, const Reward& reward) override { _driver.SelectReward(id, reward); }

    void Log(const std::string&) {}

private:
    struct Opportunity {
        std::string eventName;
        std::string token;
        std::string status;
        AnalyticParameters moreParameters;
    };

    /// At most once a second for each format.
    void ReportOpportunity(std::optional<double>& lastAttemptTime, double& backgroundTimeThen,
                           const Opportunity& opportunity) const;
    void OnPause(bool isPaused);
    /// Including a pause that has not ended.
    double BackgroundTime(double now) const;

    Production::MoPubAdManager _driver;
    bool _isInterstitialDisabled = false;
    // Times are real seconds.
    std::optional<double> _lastIntShowAttemptTime;
    std::optional<double> _lastRewShowAttemptTime;
    /// The background time so far at each of those attempts.
    double _backgroundTimeAtLastIntShowAttempt = 0;
    double _backgroundTimeAtLastRewShowAttempt = 0;
    std::optional<double> _pausedAt;
    double _totalBackgroundTime = 0;
};

}  // namespace Quillbrook::Maravex::Production
