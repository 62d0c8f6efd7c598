/*
 * Puts the current remote configuration into effect. The game is asked to read its own keys,
 * unless this is a resume apply; then the ad settings are copied from `RCManager` into the ad
 * manager, its unit lists and the built-in values; then the configuration in use is reported, and
 * the ads restart on what was set. `RCManager` must therefore hold the new configuration and its
 * id before `ApplyConfiguration` is called.
 */
#include "services/remote_config/rc_client_setup.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "services/maravex/ads/ad_manager.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/attribution/mx_app_tracking_analytic_utility.h"
#include "services/maravex/location/ip_location.h"
#include "services/maravex/maravex.h"
#include "services/remote_config/rc_default_values.h"
#include "services/remote_config/rc_manager.h"
#include "services/remote_config/utilities.h"

namespace ABTRConfig {
namespace {

/// A shorter wait between two requests of a format would flood the ad service while nothing fills.
constexpr int kMinRequestGapSeconds = 5;

/// A list with a gap that is not a number, or is too short, is taken as a whole for the built-in one.
std::vector<int> ReadGaps(const std::string& key, const std::vector<int>& builtIn) {
    const std::string text = RCManager::GetStringSetting(key);
    if (text.empty()) return builtIn;
    std::vector<int> gaps = Utilities::CSVToIntegerArray(text);
    // A part that does not parse arrives as 0 and fails this test as well, so "6,x,36" becomes 6,
    // 0, 36 and the built-in list is used.
    if (std::ranges::all_of(gaps, [](int gap) { return gap >= kMinRequestGapSeconds; })) return gaps;
    Log::Warning("The remote {} \"{}\" is not a list of whole seconds from {} up; the built-in {} holds", key, text,
                 kMinRequestGapSeconds, Utilities::ElementsToString(builtIn));
    return builtIn;
}

void OverrideFirstUnit(const std::string& key, std::vector<MoPubAdManagerConfig::AdInfo>& units) {
    // Only the first unit can be replaced. An empty id means the configuration has none, and the
    // unit stays as it is, including an id that an earlier apply put there.
    const std::string id = RCManager::GetStringSetting(key);
    if (!id.empty() && !units.empty()) units.front().id = id;
}

void ApplyAdKeys() {
    auto& ads = Maravex::AdManager();
    ads.SetInterstitialParameters(ReadGaps("InterstitialRequestGaps", RCDefaultValues::InterstitialRequestGaps()));
    ads.SetRewardedVideoParameters(ReadGaps("RewardedRequestGaps", RCDefaultValues::RewardedRequestGaps()));

    MoPubAdManagerConfig& units = Maravex::Instance()->AndroidMoPubAdManagerConfig;
    OverrideFirstUnit("AU_B", units.BannerAdUnits);
    OverrideFirstUnit("AU_I", units.InterstitialAdUnits);
    OverrideFirstUnit("AU_R", units.RewardedAdUnits);

    // The default is the value now in force, which is then written back. A configuration without
    // this key therefore keeps what an earlier one set in the same run, whereas the request gaps
    // above fall back to the built-in lists.
    RCDefaultValues::SetInterstitialShowGap(
        RCManager::GetIntSetting("InterstitialShowGap", RCDefaultValues::InterstitialShowGap()));
    ads.SetMopubStatus(RCManager::GetBoolSetting("IsMopubEnabled", RCDefaultValues::IsMopubEnabled()));
}

void SendConfigTag() {
    // The cached id is the one stored when the run started; the applied id differs from it once a
    // fetched configuration has taken over.
    const std::string& cached = RCManager::InCacheConfigId();
    const std::string& applied = RCManager::UsingConfigId();
    const std::string& country = Quillbrook::Maravex::IPLocation::IPLocation::Data().Country;
    FirebaseUserProperties::SetMX_ConfigInCache(cached);
    FirebaseUserProperties::SetMX_ConfigApplied(applied);
    MX_AnalyticsUtility::SendEventWithParameters(
        "ConfigTag", {{"InCacheConfig", cached}, {"AppliedConfig", applied}, {"CountryCode", country}}, false, false);
    MX_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(
        Maravex::Instance()->MX_AppTrackingConfig.RemoteConfigToken, false,
        {{"CT", applied}, {"AV", Application::Version()}});
}

}  // namespace

AnalyticParameters RCClientSetup::AppAttributes::ToParameters() const {
    return {{"CurrentConfigID", CurrentConfigID},
            {"DaysPassedFromLastLogin", DaysPassedFromLastLogin},
            {"IsFirstSession", IsFirstSession},
            {"TotalSpentHoursInGame", TotalSpentHoursInGame},
            {"QBI", QBI},
            {"BuildNumber", BuildNumber},
            {"TotalInterstitialShown", TotalInterstitialShown},
            {"TotalRewardedShown", TotalRewardedShown}};
}

void RCClientSetup::ApplyConfiguration(bool isStartupApply, bool isAppResumeApply) {
    // `RCManager` passes a resume apply for each apply after the first one that is not the
    // start-up apply, so the game's keys are not changed again later in the run.
    isAppResumeApply ? ApplySettingsOnApplicationResumed() : ApplySettingsOnApplicationStart();
    ApplyAdKeys();
    if (!isStartupApply) SendConfigTag();
    // Last, so that the ads start again with the gaps, units and status set above.
    Maravex::AdManager().Restart();
}

}  // namespace ABTRConfig
