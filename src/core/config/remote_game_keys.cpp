/*
 * Copies remote settings into GameConfig, key by key, through small helpers that each decide when
 * a value counts as absent. An empty list or a negative count leaves the present configuration
 * alone, and a switch passes its present state as the default. ApplyRemoteGameKeys runs them all
 * and is the only function here with external linkage.
 */
#include "core/config/remote_game_keys.h"

#include "core/config/game_config.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "services/maravex/utilities/strings.h"
#include "services/remote_config/rc_manager.h"
#include "services/remote_config/utilities.h"

namespace {

using ABTRConfig::Utilities;
using Quillbrook::Maravex::Strings::Split;

// Must equal the initialiser of shredderSmoothness in GameConfig::Values, because
// ApplyShredderSmoothness stores nothing when the setting has this value.
constexpr int kDefaultShredderSmoothness = 15;

/// Reads `Kind|key_value:key_value`. False at the first fault; the pairs before it stay.
bool ApplyMiniGameConfig(const std::string& entry) {
    // For "PopIt|a_1:b_2" the parts are the kind and the pair list, and the loop stores a = 1 and
    // b = 2 as text under PopIt. The kind must be spelled as the enumerator is.
    const std::vector<std::string> parts = Split(entry, "|");
    const std::optional<MiniGameTypes> kind = ParseEnum<MiniGameTypes>(parts[0]);
    if (!kind || parts.size() < 2) return false;
    for (const std::string& pair : Split(parts[1], ":")) {
        const std::vector<std::string> keyAndValue = Split(pair, "_");
        if (keyAndValue.size() < 2) return false;
        GameConfig::SetMiniGameConfig(*kind, keyAndValue[0], keyAndValue[1]);
    }
    return true;
}

// Taken by value to match the function pointer of ApplyList. An entry with a fault is logged, and
// the entries after it are still applied.
void ApplyMiniGameConfigs(std::vector<std::string> entries) {
    for (const std::string& entry : entries) {
        if (!ApplyMiniGameConfig(entry)) Log::Error("Remote Config Parse Error in \"{}\"", entry);
    }
}

void ApplyList(const std::string& key, void (*set)(std::vector<std::string>)) {
    const std::string text = RCManager::GetStringSetting(key);
    // Without this test, a missing list would reach the setter and could replace the configured
    // one.
    if (!text.empty()) set(Utilities::CSVToStringArray(text));
}

void ApplySwitch(const std::string& key, bool current, void (*set)(bool)) {
    set(RCManager::GetBoolSetting(key, current));
}

void ApplyCount(const std::string& key, void (*set)(int)) {
    // -1 stands for a missing setting, so 0 remains a value that can be set remotely.
    const int count = RCManager::GetIntSetting(key, -1);
    if (count >= 0) set(count);
}

void ApplyShredderSmoothness() {
    const int smoothness = RCManager::GetIntSetting("ShredderSmoothness", kDefaultShredderSmoothness);
    // The object would never follow the finger, and the level could be neither won nor failed.
    if (smoothness <= 0)
        return Log::Warning("The remote ShredderSmoothness {} is not above 0; it is ignored", smoothness);
    // Skipping the default means that a remote 15 does not overwrite a smoothness set earlier by
    // other code.
    if (smoothness != kDefaultShredderSmoothness) GameConfig::SetShredderSmoothness(smoothness);
}

}  // namespace

void ApplyRemoteGameKeys() {
    using Config = GameConfig;
    ApplyList("MGConfigs", &ApplyMiniGameConfigs);
    // Needs no test for empty text: LevelOrderParser returns at once for that, and also when a
    // level is pinned.
    Config::LevelOrderParser(RCManager::GetStringSetting("LevelOrder"));

    ApplyList("PrimaryMoneyBubbleGames", &Config::SetPrimaryMoneyBubbleGames);
    ApplyList("SecondaryMoneyBubbleGames", &Config::SetSecondaryMoneyBubbleGames);
    ApplyList("KeyUsingGames", &Config::SetKeyUsingGames);
    ApplyList("TutorialHandGames", &Config::SetTutorialHandGames);
    ApplyList("GamesHavingToolset", &Config::SetToolsetUsingGames);

    ApplyCount("RateUsShowInEachXCall", &Config::SetRateUsShowInEachXCall);
    ApplyCount("ShowRateUsAfterLevel", &Config::SetShowRateUsAfterLevel);
    ApplyCount("FTRLCAFReward", &Config::SetFirstRequiredLevelCompleteAmountForReward);
    // This setter and the next take level numbers and store one less, so a remote 3 is kept as
    // index 2, and 0 as -1.
    ApplyCount("ShowHeavenShopMetaAfterLevel", &Config::SetShowHeavenShopMetaAfterLevel);
    ApplyCount("ShowHellShopMetaAfterLevel", &Config::SetShowHellShopMetaAfterLevel);
    const float growthRate = RCManager::GetFloatSetting("RLCGAFReward", -1);
    // Tested like the counts but as a float, which keeps fractions such as 1.5. A growth of 0 is
    // accepted and makes each reward need the same number of levels.
    if (growthRate >= 0) Config::SetRequiredLCompleteAmountGrowthRateForReward(growthRate);
    ApplyShredderSmoothness();

    // Each call reads the present state first and writes the result back, so a switch without a
    // remote value should end as it was.
    ApplySwitch("CanShowKeySlotsOverlay", Config::CanShowKeySlotsOverlay(), &Config::SetCanShowKeySlotsOverlay);
    ApplySwitch("GameDescriptions", Config::IsDescriptionsActive(), &Config::SetDescriptionStatus);
    ApplySwitch("CanShowSagaMap", Config::CanShowSagaMap(), &Config::SetCanShowSagaMap);
    ApplySwitch("ShowFailScreen", Config::UseSkipFailScreen(), &Config::SetUseSkipFailScreen);
    ApplySwitch("UseDelayForFailScreen", Config::UseDelayForFail(), &Config::SetUseDelayForFail);
    ApplySwitch("UseGameRecording", Config::UseGameRecording(), &Config::SetUseGameRecording);
    ApplySwitch("UseGameSound", Config::UseSound(), &Config::SetUseSound);
}
