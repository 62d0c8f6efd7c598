#include "services/maravex/maravex.h"

#include "engine/base/trace.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/analytics/mx_analytics_utility.h"

// How the services answer while they have not been booted.

Quillbrook::Maravex::IRatingSystem& Maravex::RatingSystem() {
    static struct : IRatingSystem {
        void Rate() override {}
        void OpenRatePage() override {}
    } silent;
    return silent;
}

bool MX_AdUtility::ShowRewardedAd(const std::string&) {
    return false;
}
bool MX_AdUtility::HasRewardedVideo() {
    return false;
}
void MX_AdUtility::RequestRewardedAd() {}
bool MX_AdUtility::ShowInterstitialAd(const std::string&) {
    return false;
}
bool MX_AdUtility::IsInterstitialReady() {
    return false;
}
void MX_AdUtility::RequestInterstitialAd() {}
void MX_AdUtility::RequestBanner() {}
void MX_AdUtility::ShowBanner() {}
void MX_AdUtility::HideBanner() {}

void MX_AnalyticsUtility::SendEvent(const std::string& name, bool, bool, const AnalyticPlatforms&) {
    SendEventWithParameters(name, {}, false, false);
}
void MX_AnalyticsUtility::SendEventWithValue(const std::string& name, float value) {
    SendEventWithParameters(name, {{"Value", value}}, false, false);
}
void MX_AnalyticsUtility::SendEventWithParameters(const std::string& name, AnalyticParameters& parameters, bool, bool,
                                                  const AnalyticPlatforms&) {
    Trace::Record(Trace::Kind::Event, name, "{\"parameters\":" + ToJson(parameters) + "}");
}
void MX_AnalyticsUtility::SetUserProperties(const TextMap&) {}
void MX_AnalyticsUtility::SetUserProperty(const std::string&, const std::string&) {}
