#pragma once

#include "platform/analytics/parameters.h"

/// The analytics events that tell of the current level. All go out traced and as funnel events.
namespace LevelAnalytics {

/// "LevelIndex" (counted from 1) and "LevelTag".
AnalyticParameters Parameters();
/// Sends an event with those, followed by `more`.
void Send(const std::string& eventName, const AnalyticParameters& more = {});
/// As `Send`, but the level's number is called "Level".
void SendBubblePop(const std::string& eventName, const AnalyticParameters& more);
/// Sends "GD_LevelComplete". An entry of `more` that repeats one of its own keys is dropped with a warning.
void SendLevelComplete(const std::string& screenName, const AnalyticParameters& more = {});

}  // namespace LevelAnalytics
