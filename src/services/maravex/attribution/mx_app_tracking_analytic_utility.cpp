/*
 * Counts watched ads and their points in the settings and reports a goal when the points reach its
 * threshold. Both ad counters run through CountAd, which adds the points and then checks the
 * goals. The stored goal index remembers how many goals are done, so the check starts at the first
 * open one. Goal events leave through SendAppTrackingAnalyticEvent, as other attribution events
 * can.
 */
#include "services/maravex/attribution/mx_app_tracking_analytic_utility.h"

#include "engine/base/log.h"
#include "engine/math/saturating.h"
#include "engine/storage/settings.h"
#include "services/maravex/attribution/app_tracking_manager.h"
#include "services/maravex/maravex.h"

namespace {

constexpr const char* kPointsKey = "AppTrackingAdGoalPoints";
constexpr const char* kIndexKey = "AppTrackingAdGoalIndex";

// Read afresh at each use, so points, thresholds and tokens follow the configuration that the
// Maravex instance holds at that moment.
const MX_AppTrackingConfig& Config() {
    return Maravex::Instance()->MX_AppTrackingConfig;
}

// Saturates, so a counter at the largest int stays there instead of wrapping to a negative number.
void AddTo(const char* key, int amount) {
    Settings::SetInt(key, SaturatingAdd(Settings::GetInt(key), amount));
}

// The points must be stored before the check, which reads them back from the settings.
void CountAd(const char* countKey, int points) {
    AddTo(countKey, 1);
    MX_AppTrackingAnalyticUtility::AddAppTrackingAdGoalPoints(points);
    MX_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent();
}

}  // namespace

void MX_AppTrackingAnalyticUtility::SetRewardedAdCount() {
    CountAd("MX_AD_REW_COUNT", Config().RewardedPoint);
}

void MX_AppTrackingAnalyticUtility::SetInterstitialAdCount() {
    CountAd("MX_AD_INT_COUNT", Config().InterstitialPoint);
}

void MX_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(const std::string& eventToken,
                                                                 bool withGameProgressTracing,
                                                                 const TextMap& parameters) {
    // A goal whose token is not configured also ends here, with a log entry and no event.
    if (eventToken.empty())
        return Log::Error("Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending ");
    try {
        Maravex::AppTrackingManager().TrackEvent(eventToken, parameters, withGameProgressTracing);
    } catch (const std::exception&) {
        Log::Error("Send App Tracking Analytic exception - while sending {}", eventToken);
    }
}

int MX_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex() {
    return Settings::GetInt(kIndexKey);
}

int MX_AppTrackingAnalyticUtility::GetAppTrackingAdGoalPoints() {
    return Settings::GetInt(kPointsKey);
}

void MX_AppTrackingAnalyticUtility::AddAppTrackingAdGoalIndex() {
    AddTo(kIndexKey, 1);
}

void MX_AppTrackingAnalyticUtility::AddAppTrackingAdGoalPoints(int points) {
    AddTo(kPointsKey, points);
}

// Index 0 stands for AD_Goal_1 and 2 for AD_Goal_3. Any other index finds no entry and sends
// nothing.
void MX_AppTrackingAnalyticUtility::AdGoalEvent(int goalIndex) {
    using enum AppTrackingAdGoalEventType;
    const std::map<AppTrackingAdGoalEventType, std::string> appTrackingAdGoalEventMap{
        {AD_Goal_1, Config().AdGoal1ID}, {AD_Goal_2, Config().AdGoal2ID}, {AD_Goal_3, Config().AdGoal3ID}};
    const auto goal = appTrackingAdGoalEventMap.find(static_cast<AppTrackingAdGoalEventType>(goalIndex));
    if (goal != appTrackingAdGoalEventMap.end()) SendAppTrackingAnalyticEvent(goal->second, false);
}

// One ad may reach several goals at once. With thresholds 10, 20, 30, a stored index of 0 and 25
// points, goals 0 and 1 are reported and the stored index becomes 2; the next call starts at
// threshold 30.
void MX_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent() {
    const std::vector<int>& thresholds = Config().GoalThresholdArray;
    // The stored index is used as a subscript, so a negative one is raised to 0. Once it equals
    // the number of thresholds, the loop no longer runs.
    for (int index = std::max(GetAppTrackingAdGoalIndex(), 0); index < std::ssize(thresholds); ++index) {
        if (GetAppTrackingAdGoalPoints() < thresholds[index]) continue;
        AdGoalEvent(index);
        AddAppTrackingAdGoalIndex();
    }
}
