/*
 * Lets a caller choose by list which services get an event, or take all three at once.
 */
#pragma once

#include <vector>

/// The three analytics services.
enum class AnalyticPlatform { GameAnalytics, Firebase, Facebook };
using AnalyticPlatforms = std::vector<AnalyticPlatform>;

inline AnalyticPlatforms AllAnalyticPlatforms() {
    return {AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase, AnalyticPlatform::Facebook};
}
