/*
 * Builds the parameters of the current level, joins the caller's extra ones to them and sends the
 * event. The senders differ in the key that holds the level's number and share one join, so a
 * repeated key is treated alike. A level must be loaded first, as the parameters are read from its
 * session.
 */
#include "core/managers/level_analytics.h"

#include "core/managers/level_manager.h"
#include "engine/base/log.h"
#include "services/maravex/analytics/mx_analytics_utility.h"

namespace LevelAnalytics {
namespace {

AnalyticParameters OfLevel(const std::string& numberKey) {
    const LevelManager::SessionData& session = *LevelManager::Session();
    return {{numberKey, session.LevelNumber()}, {"LevelTag", EnumName(session.CurrentLevelID())}};
}

// The level's own entries win: with "LevelIndex" 7 in `parameters` and 9 in `more`, 7 is sent.
void SendJoined(const std::string& eventName, AnalyticParameters parameters, const AnalyticParameters& more) {
    for (const auto& [key, value] : more) {
        if (parameters.Contains(key)) {
            Log::Warning("{} already has a parameter \"{}\"; the second is dropped", eventName, key);
        } else {
            parameters[key] = value;
        }
    }
    MX_AnalyticsUtility::SendEventWithParameters(eventName, parameters, true, true);
}

}  // namespace

AnalyticParameters Parameters() {
    return OfLevel("LevelIndex");
}

void Send(const std::string& eventName, const AnalyticParameters& more) {
    SendJoined(eventName, Parameters(), more);
}

void SendBubblePop(const std::string& eventName, const AnalyticParameters& more) {
    SendJoined(eventName, OfLevel("Level"), more);
}

void SendLevelComplete(const std::string& screenName, const AnalyticParameters& more) {
    AnalyticParameters parameters = OfLevel("LevelNumber");
    // Set before the join, so that a "ScreenName" in `more` cannot replace it.
    parameters["ScreenName"] = screenName;
    SendJoined("GD_LevelComplete", std::move(parameters), more);
}

}  // namespace LevelAnalytics
