/*
 * Refuses and logs an event addressed to no service; withValue just makes the logged signature
 * match the overload that was called.
 */
#include "services/maravex/analytics/i_analytic_manager.h"

#include "engine/base/log.h"

bool Quillbrook::Maravex::IAnalyticManager::CheckPlatforms(const AnalyticPlatforms& platforms, bool withValue) {
    if (!platforms.empty()) return true;
    Log::Error(
        "Maravex - AnalyticManager - SendEvent (string label, {}params AnalyticPlatform[] platforms) - You should "
        "have at least one AnalyticPlatform",
        withValue ? "float value, " : "");
    return false;
}
