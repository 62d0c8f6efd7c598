/*
 * Reports each shop action twice: once under its own name with its own parameters, and once as a
 * funnel event that packs the name, shop, item and money into combined values. Both need a running
 * level session.
 */
#include "meta/shop/shop_analytics.h"

#include "core/managers/level_manager.h"
#include "services/maravex/analytics/mx_analytics_utility.h"

namespace ShopMeta::Analytics {

std::string Money(bool heaven) {
    return std::to_string(heaven ? LevelManager::Session()->Score() : LevelManager::Session()->SecondaryScore());
}

void Send(const std::string& eventName, bool heaven, const std::string& itemNo, const AnalyticParameters& more) {
    const LevelManager::SessionData& session = *LevelManager::Session();
    const std::string level = fmt::format("{} {}", session.LevelNumber(), EnumName(session.CurrentLevelID()));
    AnalyticParameters parameters{{"LevelIndex_LevelTag", level}, {"IsHeaven", heaven ? 1 : 0}};
    // Added last, so a key that is already present takes the caller's value.
    for (const auto& [key, value] : more) parameters[key] = value;
    MX_AnalyticsUtility::SendEventWithParameters(eventName, parameters, true, true);
    // Leaving the hell shop with 120 of its money gives "UI_Button_Meta_Back 0" and "- 120".
    MX_AnalyticsUtility::SendEventWithParameters("UI_Button_Meta_Funnel",
                                                 {{"LevelIndex_LevelTag", level},
                                                  {"EventName_IsHeaven", eventName + (heaven ? " 1" : " 0")},
                                                  {"ItemNo_CurrentMoney", itemNo + " " + Money(heaven)}},
                                                 true, true);
}

}  // namespace ShopMeta::Analytics
