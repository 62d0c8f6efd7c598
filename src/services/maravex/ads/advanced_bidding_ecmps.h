#pragma once

#include <array>

#include "platform/ads/ad_types.h"
#include "platform/analytics/parameters.h"

/// Prices for the shows whose revenue the ad network does not disclose.
class AdvancedBiddingECMPs {
public:
    /// Dollars for one impression, by network; -1 until set.
    struct ECPMonetisationValuesByNetworkData {
        float Facebook = -1;

        std::array<std::pair<const char*, float*>, 1> Fields() { return {{{"Facebook", &Facebook}}}; }
    };
    using Values = ECPMonetisationValuesByNetworkData;

    static Values& ValuesOf(AdFormat format);
    static Values& InterstitialECPMonetisationValues() { return ValuesOf(AdFormat::Interstitial); }
    static Values& RewardedECPMonetisationValues() { return ValuesOf(AdFormat::Rewarded); }
    static Values& BannerECPMonetisationValues() { return ValuesOf(AdFormat::Banner); }
    static void SetInterstitalECPMs(Values values) { InterstitialECPMonetisationValues() = values; }
    static void SetRewardedECPMs(Values values) { RewardedECPMonetisationValues() = values; }
    static void SetBannerECPMs(Values values) { BannerECPMonetisationValues() = values; }

    static void FetchECPMs(const std::string& countryCode, const std::string& intAdUId, const std::string& rvAdUId,
                           const std::string& bannerAdUId);
    static void OnInterstitialResulted(const AnalyticParameters* resultDict) {
        SetValuesFor(InterstitialECPMonetisationValues(), resultDict);
    }
    static void OnRewardedResulted(const AnalyticParameters* resultDict) {
        SetValuesFor(RewardedECPMonetisationValues(), resultDict);
    }
    static void OnBannerResulted(const AnalyticParameters* resultDict) {
        SetValuesFor(BannerECPMonetisationValues(), resultDict);
    }
    /// The document's prices are for a thousand impressions; one that is not a number sets 0.
    static void SetValuesFor(Values& targetData, const AnalyticParameters* resultDict);
};
