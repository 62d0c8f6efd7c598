/*
 * Imitates advertising in two ways. The driver follows the status of each ad unit in tables, so
 * its requests take time and can fail, while the manager keeps a few flags that hold for all unit
 * ids alike. The manager owns a driver, hands it the enabled status and relays its banner event,
 * but its own requests and showings do not pass through it.
 */
#pragma once

#include "services/maravex/ads/ad_unit_tables.h"

// Twins of the ad manager and its driver that need no ad service.
namespace Quillbrook::Maravex::Development {

/// Fills and ends ads by chance.
class MoPubAdManager final : public AdUnitTables {
public:
    // The container runs the request routines, so this must come before the first interstitial or
    // rewarded request.
    void Initialize(Component& container, AdUnitId, bool) override { _container = container; }
    bool IsSdkInitialized() const override { return true; }
    void EnableLocationSupport(bool) override {}
    void ReportApplicationOpen(const std::string&) override {}
    std::string GetSdkName() const override { return "TestSDK"; }

    void RequestBanner(AdUnitId adUnitId, AdPosition position, MaxAdSize adSize) override;
    void RefreshBanner(AdUnitId, const std::string&) override {}

    // Interstitials and rewarded videos share Request; the table passed decides which units are
    // searched and which gaps are waited.
    void RequestInterstitialAd(AdUnitId adUnitId) override { Request(_interstitials, adUnitId); }
    void ShowInterstitialAd(AdUnitId adUnitId) override;

    void RequestRewardedVideo(AdUnitId adUnitId) override { Request(_rewarded, adUnitId); }
    // A disabled driver reports no video even for a filled unit, and ShowRewardedVideo, which asks
    // here, then does nothing.
    bool HasRewardedVideo(AdUnitId adUnitId) const override { return _isEnabled && _rewarded.IsFilled(adUnitId); }
    void ShowRewardedVideo(AdUnitId adUnitId, const std::string& from) override;
    std::vector<Reward> GetAvailableRewards(AdUnitId) const override { return {}; }
    void SelectReward(AdUnitId, const Reward&) override {}

private:
    void Request(Table& table, AdUnitId adUnitId);
    // Works on references to the table and the unit, so both must outlive the routine.
    static Routine MockRequest(const Table& table, AdRequestData& unit);
};

/// Always has an ad, and gives its result in the call that shows it.
class AdManager final : public IAdManager, public Tracked {
public:
    AdManager();

    // Inside this class the method's name hides the class of the same name, which is why the type
    // is written with its namespace.
    Development::MoPubAdManager& MoPubAdManager() { return _driver; }

    // Keeps the unit ids only. The driver is not initialised here, so code that requests ads from
    // it directly must first give it a container.
    void InitializeMoPub(Component&, const MoPubAdManagerConfig& config, bool) override {
        _moPubAdUnits = Units(config);
    }
    bool IsMoPubSdkInitialized() const override { return true; }
    void ReportApplicationOpen(const std::string&) override {}
    void SetMopubStatus(bool enabled) override { _driver.SetStatus(enabled); }
    // Only announces the restart; the banner and interstitial flags keep their values.
    void Restart() override { Restarted.Raise(); }

    // Ready and shown at once, with no loading in between and no OnBannerLoadedEvent.
    void RequestBanner(AdUnitId, AdPosition, MaxAdSize) override { _isBannerReady = _isBannerShown = true; }
    bool IsBannerReady(AdUnitId) const override { return _isBannerReady; }
    bool IsBannerShown(AdUnitId) const override { return _isBannerShown; }
    void ShowBanner(AdUnitId) override { _isBannerShown = true; }
    void HideBanner(AdUnitId) override { _isBannerShown = false; }
    // Clears both flags, where hiding leaves the banner ready for the next ShowBanner.
    void DestroyBanner(AdUnitId) override { _isBannerReady = _isBannerShown = false; }
    bool IsBannerEnabled() const override { return _isBannerEnabled; }
    void DisableBanner() override { _isBannerEnabled = false; }
    void EnableBanner() override { _isBannerEnabled = true; }

    void SetInterstitialParameters(RequestGaps) override {}
    void RequestInterstitialAd(AdUnitId) override {}
    void ShowInterstitialAd(AdUnitId adUnitId) override;
    // Ready means no more than not disabled: no request is needed first, and showing an ad does
    // not use it up.
    bool IsInterstitialReady(AdUnitId) const override { return IsInterstitialEnabled(); }
    void DestroyInterstitialAd(AdUnitId) override {}
    void DisableInterstitial() override { _isInterstitialDisabled = true; }
    void EnableInterstitial() override { _isInterstitialDisabled = false; }
    bool IsInterstitialEnabled() const override { return !_isInterstitialDisabled; }

    void SetRewardedVideoParameters(RequestGaps) override {}
    void RequestRewardedVideo(AdUnitId) override {}
    void ShowRewardedVideo(AdUnitId adUnitId, const std::string& from) override;
    bool HasRewardedVideo(AdUnitId) const override { return true; }
    // One fixed entry, so a caller that picks from the list finds something; the driver's list is
    // empty.
    std::vector<Reward> GetAvailableRewards(AdUnitId) const override { return {{"test", 0}}; }
    void SelectReward(AdUnitId, const Reward&) override {}

    void Log(const std::string&) {}

private:
    Development::MoPubAdManager _driver;
    bool _isBannerReady = false;
    bool _isBannerShown = false;
    bool _isBannerEnabled = true;
    bool _isInterstitialDisabled = false;
    /// The game time of the last interstitial, in whole seconds.
    int _interstitialCycleStartTime = 0;
};

}  // namespace Quillbrook::Maravex::Development
