/*
 * Implements the lookups and the less simple setters of GameConfig on top of the one Values object
 * that Get returns. Lists answers the questions about game letters, and At guards the lookups by
 * index, so an index outside a list gives an empty result instead of undefined behaviour.
 */
#include "core/config/game_config.h"

#include <algorithm>

#include "engine/math/saturating.h"

namespace {

bool Lists(const GameConfig::Letters& letters, const std::string& letter) {
    return std::ranges::find(letters, letter) != letters.end();
}

template <class T>
std::optional<T> At(const std::vector<T>& list, int index) {
    // std::ssize is signed, so the comparison with the int index involves no unsigned conversion.
    if (index < 0 || index >= std::ssize(list)) return std::nullopt;
    return list[index];
}

}  // namespace

GameConfig::Values& GameConfig::Get() {
    return PerRun<Values>();
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(const std::string& gameType) {
    return Lists(Get().gamesHavingPrimaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowSecondaryMoneyBubble(const std::string& gameType) {
    return Lists(Get().gamesHavingSecondaryMoneyBubble, gameType);
}

bool GameConfig::CanGameShowCollectableKeys(const std::string& gameType) {
    return Lists(Get().gamesHavingKeyBubble, gameType);
}

bool GameConfig::CanGameShowToolset(const std::string& gameType) {
    return Lists(Get().gamesHavingToolset, gameType);
}

bool GameConfig::CanGameTutorialHand(const std::string& gameType) {
    return Lists(Get().gamesHavingTutorialHand, gameType);
}

std::string GameConfig::GetMiniGameDescription(const std::string& miniGameLabel) {
    static const std::map<std::string, std::string> kLevelDescriptions = {
        {"D", "Sculpt The Plane"}, {"E", "Feel The Electricity!"}, {"G", "Pop Them All!"},
        {"I", "Squeeze It!"},      {"K", "Let Him Eat!"},          {"L", "Spin It!"},
        {"N", "Crush Them!"},      {"O", "Shred Them All!"},       {"P", "Sand It!"}};
    const auto found = kLevelDescriptions.find(miniGameLabel);
    // An unknown label gives an empty title and adds nothing to the table, as operator[] would.
    return found == kLevelDescriptions.end() ? "" : found->second;
}

void GameConfig::SetSensitivity(float sensitivity) {
    // The new value is stored before the event is raised, so a handler that calls Sensitivity()
    // reads the new one. Setting an equal value raises nothing.
    if (std::exchange(Get().sensitivity, sensitivity) != sensitivity) SensitivityChanged.Raise();
}

int GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel) {
    const float growth = RequiredAmountGrowthRate() * static_cast<float>(currentRewardLevel);
    // Only the growth is truncated. With the built-in 4 and 1.5, reward levels 0, 1, 2 and 3 need
    // 4, 5, 7 and 8 levels. The sum is formed in double and then goes through Saturated, because
    // an int sum could overflow.
    return Saturated(FirstRequiredLevelCompleteAmountToGetReward() + std::trunc(static_cast<double>(growth)));
}

void GameConfig::SetMiniGameConfig(MiniGameTypes miniGameType, const std::string& key, std::string value) {
    // Creates the kind's table on first use. A repeated key takes the new value, and the other
    // keys of that kind stay.
    Get().miniGameConfigs[miniGameType][key] = std::move(value);
}

std::optional<GameConfig::MiniGameConfig> GameConfig::GetMiniGameConfig(MiniGameTypes miniGameType) {
    const auto found = Get().miniGameConfigs.find(miniGameType);
    if (found == Get().miniGameConfigs.end()) return std::nullopt;
    return found->second;
}

std::optional<CharacterData::Item> GameConfig::GetRewardedItemAtLevel(int index) {
    return At(Get().rewardedItemUnlockOrder, index);
}

std::optional<CharacterData::CompanionTypes> GameConfig::GetCompanionAtIndex(int index) {
    return At(Get().companionUnlockOrder, index);
}

int GameConfig::GetCompanionCostAtIndex(int index) {
    return At(Get().companionUnlockCost, index).value_or(-1);
}

void GameConfig::SetCompanionUnlockOrder(std::vector<CharacterData::Item> order) {
    Get().rewardedItemUnlockOrder = std::move(order);
}

void GameConfig::SetCompanionUnlockOrder(std::vector<CharacterData::CompanionTypes> order) {
    Get().companionUnlockOrder = std::move(order);
}
