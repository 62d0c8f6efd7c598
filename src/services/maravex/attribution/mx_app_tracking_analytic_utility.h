#pragma once

#include "platform/analytics/parameters.h"

/// Ads earn points towards three goals, each of which is reported to the attribution service once per device.
class MX_AppTrackingAnalyticUtility {
public:
    enum class AppTrackingAdGoalEventType { AD_Goal_1, AD_Goal_2, AD_Goal_3 };

    /// Each adds the points of one ad and reports the goals that they reach.
    static void SetRewardedAdCount();
    static void SetInterstitialAdCount();

    static void SendAppTrackingAnalyticEvent(const std::string& eventToken, bool withGameProgressTracing,
                                             const TextMap& parameters = {});

    /// The next goal to reach.
    static int GetAppTrackingAdGoalIndex();
    static int GetAppTrackingAdGoalPoints();
    static void AddAppTrackingAdGoalIndex();
    static void AddAppTrackingAdGoalPoints(int points);
    static void AdGoalEvent(int goalIndex);
    static void CheckAndSendAppTrackingAdGoalEvent();
    static void IntAttEvent() {}
};
