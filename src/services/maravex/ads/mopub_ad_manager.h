#pragma once

#include "platform/ads/ad_sdk.h"
#include "services/maravex/ads/ad_unit_tables.h"

namespace Quillbrook::Maravex::Production {

/// The driver over the ad service: it starts it, keeps requesting until each unit is filled, and books every show.
class MoPubAdManager final : public AdUnitTables {
public:
    Event<AdUnitId> OnMoPubSdkInitializedEvent;

    /// The service is configured once a run; a later call passes a change of consent on at once.
    void Initialize(Component& container, AdUnitId anyAdUnitId, bool isConsentGiven) override;
    /// Tells a started service at once; before the start, its "npa" setting carries the answer.
    void SetPersonalisedAds(bool personalised);
    bool IsSdkInitialized() const override { return AdSdk::Get().IsInitialized(); }
    void EnableLocationSupport(bool shouldUse) override { AdSdk::Get().EnableLocationSupport(shouldUse); }
    void ReportApplicationOpen(const std::string& appId) override { AdSdk::Get().ReportApplicationOpen(appId); }
    std::string GetSdkName() const override { return AdSdk::Get().Name(); }

    void SetupBanner(const AdUnitIds& units) override;
    void RequestBanner(AdUnitId adUnitId, AdPosition position, MaxAdSize adSize) override;
    void ShowBanner(AdUnitId adUnitId) override;
    void HideBanner(AdUnitId adUnitId) override;
    void RefreshBanner(AdUnitId adUnitId, const std::string& keywords) override;
    void DestroyBanner(AdUnitId adUnitId) override;

    void SetupInterstitial(const AdUnitIds& units) override;
    void RequestInterstitialAd(AdUnitId adUnitId) override { Request(_interstitials, adUnitId); }
    void ShowInterstitialAd(AdUnitId adUnitId) override;

    void SetupRewardedVideo(const AdUnitIds& units) override;
    void RequestRewardedVideo(AdUnitId adUnitId) override { Request(_rewarded, adUnitId); }
    void ShowRewardedVideo(AdUnitId adUnitId, const std::string& from) override;
    bool HasRewardedVideo(AdUnitId adUnitId) const override;
    std::vector<Reward> GetAvailableRewards(AdUnitId unit) const override {
        return AdSdk::Get().AvailableRewards(unit);
    }
    void SelectReward(AdUnitId unit, const Reward& reward) override { AdSdk::Get().SelectReward(unit, reward); }

    /// Null when the unit has no loaded ad.
    const AdRequestFillData* GetInterstitialFillData(AdUnitId unit) { return FillDataIn(_interstitials, unit); }
    const AdRequestFillData* GetRewardedFillData(AdUnitId unit) { return FillDataIn(_rewarded, unit); }

    void Log(const std::string&) {}
    static std::string GetFieldValues() { return {}; }

private:
    static void Warn(const std::exception& error);
    static AdRequestFillData* FillDataIn(Table& table, AdUnitId adUnitId);
    void NotePersonalisation(bool personalised);

    // mopub_ad_manager.cpp
    void StartSdk(AdUnitId anyAdUnitId, bool isConsentGiven);
    void Request(Table& table, AdUnitId adUnitId);
    Routine RequestRoutine(Table& table, std::string adUnitId, AdRequestData& unit);
    void AskSdk(Table& table, AdUnitId adUnitId, AdRequestData& unit);

    // mopub_ad_manager_callbacks.cpp
    void SubscribeToSdk();
    void OnLoaded(Table& table, AdUnitId adUnitId);
    void OnFailed(Table& table, AdUnitId adUnitId, const std::string& error);
    void OnExpired(Table& table, AdUnitId adUnitId);
    void OnBannerLoaded(AdUnitId adUnitId, float height);
    void OnInterstitialDismissed(AdUnitId adUnitId);
    void SetRewardedResult(AdUnitId adUnitId, AdResult result);
    void OnRewardedClosed(AdUnitId adUnitId);
    AdRequestFillData* FindFillData(AdUnitId adUnitId);

    // mopub_ad_manager_shows.cpp
    /// False when the ad could not be shown. The unit is reset either way.
    bool Show(Table& table, AdUnitId adUnitId);
    void SendAdStartAnalyticEvent(const Table& table, const AdRequestFillData& fill) const;
    void SendAppTrackingAnalyticEvent(const Table& table, AdUnitId adUnitId, const AdRequestFillData& fill) const;

    bool _eventsSubscribed = false;
    /// A start has been made that the service has not answered.
    bool _isInitCalled = false;
    RoutineHandle _deferredStart;
    /// What the service was last told; empty before its start.
    std::optional<bool> _personalised;
};

}  // namespace Quillbrook::Maravex::Production
