#pragma once

#include <map>
#include <memory>

#include "services/maravex/ads/ad_interfaces.h"
#include "services/maravex/ads/ad_request_fill_data.h"

namespace Quillbrook::Maravex {

enum class AdRequestStatus { NONE, REQUESTING, NO_FILL, FILLED, ERROR };

/// The request state of one ad unit.
struct AdRequestData {
    AdRequestStatus requestStatus = AdRequestStatus::NONE;
    RoutineHandle requestRoutine;
    /// When the unit was last requested, in real seconds; -1 when it was not.
    double reqStartTime = -1;
    std::shared_ptr<AdRequestFillData> fillData;

    /// Also stops the request routine.
    void Reset() {
        requestRoutine.Stop();
        *this = {};
    }
};

/// The unit tables of a driver, and the operations that need no ad service.
class AdUnitTables : public IMoPubAdManager, public Tracked {
public:
    void SetStatus(bool enabled) override { _isEnabled = enabled; }
    void Restart() override;
    void RestartInterstitial() override;
    void RestartRewardedVideo() override;
    void RestartBanner() override;

    void SetupBanner(const AdUnitIds& units) override { EnableBanner(units); }
    void EnableBanner(const AdUnitIds& units) override;
    void DisableBanner() override;
    bool IsBannerEnabled() const override { return !_banners.units.empty(); }
    bool IsBannerReady(AdUnitId adUnitId) const override { return _banners.IsFilled(adUnitId); }
    bool IsBannerShown(AdUnitId adUnitId) const override;
    void ShowBanner(AdUnitId adUnitId) override;
    void HideBanner(AdUnitId adUnitId) override;
    void DestroyBanner(AdUnitId adUnitId) override;

    void SetupInterstitial(const AdUnitIds& units) override { EnableInterstitialAd(units); }
    void EnableInterstitialAd(const AdUnitIds& units) override { _interstitials.Add(units); }
    void DisableInterstitialAd() override;
    bool IsInterstitialEnabled() const override { return !_interstitials.units.empty(); }
    void SetInterstitialParameters(RequestGaps intervals) override { _interstitials.gaps = std::move(intervals); }
    bool IsInterstitialReady(AdUnitId unit) const override { return _isEnabled && _interstitials.IsFilled(unit); }
    void DestroyInterstitialAd(AdUnitId adUnitId) override;

    void SetupRewardedVideo(const AdUnitIds& units) override;
    void SetRewardedVideoParameters(RequestGaps intervals) override { _rewarded.gaps = std::move(intervals); }

protected:
    /// The units of one format.
    struct Table {
        AdFormat format;
        std::map<std::string, AdRequestData> units;
        RequestGaps gaps{0};
        /// When any unit was last requested, in real seconds.
        double lastRequestStartTime = -999999;
        /// The ads shown in this run.
        int sessionStartedCount = 0;

        void Add(const AdUnitIds& ids);
        AdRequestData* Find(AdUnitId id);
        bool IsFilled(AdUnitId id) const;
        /// The seconds before the request with this number, counted from 0.
        float Gap(std::size_t attempt) const;
    };

    /// How often a request routine looks for a connection.
    static constexpr float kOfflineRetrySeconds = 1;

    void MarkBannerVisible(AdUnitId adUnitId, bool visible);

    Handle<Component> _container;
    bool _isEnabled = false;
    Table _interstitials{AdFormat::Interstitial};
    Table _rewarded{AdFormat::Rewarded};
    Table _banners{AdFormat::Banner};
    std::map<std::string, bool> _bannerAdUnitShownMapping;
    /// What has happened so far in a rewarded unit's show.
    std::map<std::string, AdResult> _rewardedAdUnitResultMapping;
    std::string _rewardedShowFrom;
};

}  // namespace Quillbrook::Maravex
