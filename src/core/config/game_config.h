/*
 * Keeps the game's tunable values in one Values struct and offers them through static functions,
 * so no GameConfig object is needed. The member initialisers of Values are the built-in
 * configuration, and setters overwrite single members. Lists and tables are returned as copies, so
 * changing one has no effect until it goes back through a setter. Setters do not check ranges;
 * that is left to the caller, as the remote keys code does for its counts.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/level_ids.h"
#include "core/config/mini_game_types.h"
#include "core/data/character_data.h"
#include "engine/base/per_run.h"
#include "engine/events/event.h"

/// The game's configuration: built-in defaults, some of which remote configuration replaces at start-up.
class GameConfig {
public:
    using Letters = std::vector<std::string>;
    using MiniGameConfig = std::map<std::string, std::string>;

    /// The reward-game number of a level that has none.
    static constexpr int kNoMicroGame = -1;

    // Carries no value: a handler reads the new one with Sensitivity(). It is a static member of
    // its own, not a part of Values.
    static inline Event<> SensitivityChanged;

    // The level order. The two reward-game orders run parallel to it and hold a `MicroGameTypes` value plus 1.

    static std::vector<LevelIDs> LevelOrder() { return Get().levelOrder; }
    // The entry at an index belongs to the level at the same index in LevelOrder(). Since kinds
    // are written plus 1, MysteryBox, whose value is 1, appears here as 2, and kNoMicroGame marks
    // a level without a reward game in front.
    static std::vector<int> FrontMicroGameOrder() { return Get().frontMicroGameOrder; }
    static std::vector<int> EndMicroGameOrder() { return Get().endMicroGameOrder; }
    // Replaces the levels alone. A caller must also set both reward-game orders, with the same
    // length, or the three lists no longer match by index. The pin is not looked at here;
    // LevelOrderParser does that before it calls the three setters.
    static void SetLevelOrder(std::vector<LevelIDs> order) { Get().levelOrder = std::move(order); }
    static void SetFrontMicroGameOrder(std::vector<int> order) { Get().frontMicroGameOrder = std::move(order); }
    static void SetEndMicroGameOrder(std::vector<int> order) { Get().endMicroGameOrder = std::move(order); }
    /// Makes this the only level for the rest of the run, whatever order is parsed later. For playtests.
    static void PinLevel(LevelIDs level);
    /// Takes the built-in order unless there is an order already.
    static void LevelOrderParse();
    /// Reads an order such as `"Pg","2Ia","Na1"`. One bad token logs an error and leaves all three lists as they are.
    static void LevelOrderParser(const std::string& levelOrderCSV);
    // Strips the quotes at both ends and cuts at each quote-comma-quote, so plain commas without
    // quotes do not separate. Empty text gives one empty string, not an empty list.
    static std::vector<std::string> CSVToStringArray(const std::string& commaSeparatedValues);

    // Features that are switched on by game letter.

    static Letters GamesHavingPrimaryMoneyBubble() { return Get().gamesHavingPrimaryMoneyBubble; }
    static Letters GamesHavingSecondaryMoneyBubble() { return Get().gamesHavingSecondaryMoneyBubble; }
    static Letters GamesHavingKeyBubble() { return Get().gamesHavingKeyBubble; }
    static Letters GamesHavingToolset() { return Get().gamesHavingToolset; }
    static Letters GamesHavingTutorialHand() { return Get().gamesHavingTutorialHand; }
    // Replaces the list and does not add to it. These five letter setters take the vector by
    // value, which gives them the exact signature that ApplyList in remote_game_keys.cpp expects
    // of its function pointer; a const reference here would break those calls.
    static void SetPrimaryMoneyBubbleGames(Letters games) { Get().gamesHavingPrimaryMoneyBubble = std::move(games); }
    static void SetSecondaryMoneyBubbleGames(Letters games) {
        Get().gamesHavingSecondaryMoneyBubble = std::move(games);
    }
    static void SetKeyUsingGames(Letters games) { Get().gamesHavingKeyBubble = std::move(games); }
    static void SetToolsetUsingGames(Letters games) { Get().gamesHavingToolset = std::move(games); }
    static void SetTutorialHandGames(Letters games) { Get().gamesHavingTutorialHand = std::move(games); }
    // Compares whole strings with regard to case: with "P" in the list, "P" is found but "Pg" and
    // "p" are not. Pass the result of GameLetterOf for a level. The lists start empty, so the
    // answer is false until one is set.
    static bool CanGameShowPrimaryMoneyBubble(const std::string& gameType);
    static bool CanGameShowSecondaryMoneyBubble(const std::string& gameType);
    static bool CanGameShowCollectableKeys(const std::string& gameType);
    static bool CanGameShowToolset(const std::string& gameType);
    static bool CanGameTutorialHand(const std::string& gameType);
    /// The title of a game letter; empty when it has none.
    static std::string GetMiniGameDescription(const std::string& miniGameLabel);

    // Numbers.

    static int MoneyScore() { return Get().moneyScore; }
    static void SetMoneyScore(int score) { Get().moneyScore = score; }
    static int NormalChestMinScore() { return Get().normalChestMinScore; }
    // Minimum and maximum are stored independently, and nothing here compares them. A caller that
    // moves one past the other has to set both.
    static void SetNormalChestMinScore(int score) { Get().normalChestMinScore = score; }
    static int NormalChestMaxScore() { return Get().normalChestMaxScore; }
    static void SetNormalChestMaxScore(int score) { Get().normalChestMaxScore = score; }
    static int MegaChestMinScore() { return Get().megaChestMinScore; }
    static void SetMegaChestMinScore(int score) { Get().megaChestMinScore = score; }
    static int MegaChestMaxScore() { return Get().megaChestMaxScore; }
    static void SetMegaChestMaxScore(int score) { Get().megaChestMaxScore = score; }
    static float Sensitivity() { return Get().sensitivity; }
    static void SetSensitivity(float sensitivity);
    static float AdShowWithADelayAmount() { return Get().adShowDelay; }
    static void SetAdShowDelay(float delay) { Get().adShowDelay = delay; }
    /// The prize wheel's free spins.
    static int WheelTurnChance() { return Get().wheelTurnChance; }
    static void SetWheelTurnCount(int count) { Get().wheelTurnChance = count; }
    static int ShredderSmoothness() { return Get().shredderSmoothness; }
    // Stores any number. ApplyRemoteGameKeys turns away values of 0 or less because the level
    // could then not be finished, so any other caller has to keep to the same rule.
    static void SetShredderSmoothness(int smoothness) { Get().shredderSmoothness = smoothness; }
    static int SanderSmoothness() { return Get().sanderSmoothness; }
    static void SetSanderSmoothness(int smoothness) { Get().sanderSmoothness = smoothness; }
    static int RateUsShowInEachXCall() { return Get().rateUsShowInEachXCall; }
    static void SetRateUsShowInEachXCall(int x) { Get().rateUsShowInEachXCall = x; }
    static int ShowRateUsAfterLevel() { return Get().showRateUsAfterLevel; }
    static void SetShowRateUsAfterLevel(int x) { Get().showRateUsAfterLevel = x; }
    static int FirstRequiredLevelCompleteAmountToGetReward() { return Get().firstRequiredAmount; }
    static void SetFirstRequiredLevelCompleteAmountForReward(int x) { Get().firstRequiredAmount = x; }
    static float RequiredAmountGrowthRate() { return Get().requiredAmountGrowthRate; }
    // The growth is counted in completed levels per reward level, and fractions are allowed; they
    // are cut off only after the multiplication.
    static void SetRequiredLCompleteAmountGrowthRateForReward(float x) { Get().requiredAmountGrowthRate = x; }
    static int GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel);
    /// These two are set as level numbers and read as level indices.
    static int ShowHeavenShopMetaAfterLevel() { return Get().showHeavenShopMetaAfterLevel; }
    // Level number 5 is stored as index 4. The getter returns the stored index, so passing its
    // result back to this setter would lower the value by one each time.
    static void SetShowHeavenShopMetaAfterLevel(int level) { Get().showHeavenShopMetaAfterLevel = level - 1; }
    static int ShowHellShopMetaAfterLevel() { return Get().showHellShopMetaAfterLevel; }
    static void SetShowHellShopMetaAfterLevel(int level) { Get().showHellShopMetaAfterLevel = level - 1; }

    // Switches.

    static bool IsDescriptionsActive() { return Get().isDescriptionsActive; }
    // The switches have plain bool getters and setters so that ApplySwitch can take the current
    // state as its default and the setter as a function pointer.
    static void SetDescriptionStatus(bool state) { Get().isDescriptionsActive = state; }
    static bool CanShowKeySlotsOverlay() { return Get().canShowKeySlotsOverlay; }
    static void SetCanShowKeySlotsOverlay(bool canShow) { Get().canShowKeySlotsOverlay = canShow; }
    static bool CanShowSagaMap() { return Get().canShowSagaMap; }
    static void SetCanShowSagaMap(bool canShow) { Get().canShowSagaMap = canShow; }
    static bool UseSkipFailScreen() { return Get().useSkipFailScreen; }
    static void SetUseSkipFailScreen(bool state) { Get().useSkipFailScreen = state; }
    static bool UseDelayForFail() { return Get().useDelayForFail; }
    static void SetUseDelayForFail(bool state) { Get().useDelayForFail = state; }
    static bool UseGameRecording() { return Get().useGameRecording; }
    static void SetUseGameRecording(bool state) { Get().useGameRecording = state; }
    static bool UseSound() { return Get().useSound; }
    static void SetUseSound(bool state) { Get().useSound = state; }
    // Fixed at false: neither a setter nor a member of Values stands behind it.
    static bool CanShowHeavenShopMeta() { return false; }
    static bool CanShowHellShopMeta() { return false; }

    // Tables.

    static void SetMiniGameConfig(MiniGameTypes miniGameType, const std::string& key, std::string value);
    // Empty when no key was ever set for the kind. A table that is present may still lack a given
    // key, so look keys up with find or contains.
    static std::optional<MiniGameConfig> GetMiniGameConfig(MiniGameTypes miniGameType);
    // The index counts from 0. A negative index or one past the end gives an empty optional, which
    // callers must expect once the last item has been handed out.
    static std::optional<CharacterData::Item> GetRewardedItemAtLevel(int index);
    static std::optional<CharacterData::CompanionTypes> GetCompanionAtIndex(int index);
    /// -1 outside the list.
    static int GetCompanionCostAtIndex(int index);
    /// Replaces the order of the rewarded items.
    static void SetCompanionUnlockOrder(std::vector<CharacterData::Item> order);
    // The element type alone picks between the two overloads, and they write different lists: this
    // one changes the companions, the other the rewarded items.
    static void SetCompanionUnlockOrder(std::vector<CharacterData::CompanionTypes> order);
    // Costs match the companions by index. After setting a longer companion order, set the costs
    // too, or the added companions report a cost of -1.
    static void SetCompanionCosts(std::vector<int> costs) { Get().companionUnlockCost = std::move(costs); }

private:
    // A default-constructed Values is the complete built-in configuration. A new setting needs its
    // member with an initialiser here, and its accessors above.
    struct Values {
        // Empty until an order is set or parsed. LevelOrderParse relies on that to tell whether
        // the built-in order is still needed.
        std::vector<LevelIDs> levelOrder;
        std::vector<int> frontMicroGameOrder;
        std::vector<int> endMicroGameOrder;
        // Set by PinLevel and read by LevelOrderParser. Nothing in GameConfig sets it back to
        // false, so the pin outlasts later parsing.
        bool isLevelPinned = false;
        Letters gamesHavingPrimaryMoneyBubble;
        Letters gamesHavingSecondaryMoneyBubble;
        Letters gamesHavingKeyBubble;
        Letters gamesHavingToolset;
        Letters gamesHavingTutorialHand;
        int moneyScore = 10;
        int normalChestMinScore = 50;
        int normalChestMaxScore = 500;
        int megaChestMinScore = 750;
        int megaChestMaxScore = 1500;
        float sensitivity = 7;
        float adShowDelay = 0;
        int wheelTurnChance = 1;
        // Keep equal to kDefaultShredderSmoothness in remote_game_keys.cpp: a remote value equal
        // to that constant is not stored, on the understanding that this member already holds it.
        int shredderSmoothness = 15;
        int sanderSmoothness = 15;
        int rateUsShowInEachXCall = 15;
        int showRateUsAfterLevel = 6;
        int firstRequiredAmount = 4;
        float requiredAmountGrowthRate = 1.5f;
        // The same value that the setter stores for level number 0, since it subtracts 1.
        int showHeavenShopMetaAfterLevel = -1;
        int showHellShopMetaAfterLevel = -1;
        bool isDescriptionsActive = false;
        bool canShowKeySlotsOverlay = false;
        bool canShowSagaMap = false;
        bool useSkipFailScreen = false;
        bool useDelayForFail = false;
        bool useGameRecording = false;
        bool useSound = false;
        std::map<MiniGameTypes, MiniGameConfig> miniGameConfigs;
        // The position is the reward index: 0 gives the boxing hands and 6 the pearl necklace.
        // Index 7 is past the end and gives no item.
        std::vector<CharacterData::Item> rewardedItemUnlockOrder{
            CharacterData::HandSlotTypes::Boxing,       CharacterData::HeadSlotTypes::Fighter,
            CharacterData::FeetSlotTypes::Boxing,       CharacterData::BackSlotTypes::Cape,
            CharacterData::BeltSlotTypes::Boxing,       CharacterData::FaceSlotTypes::SunGlasses,
            CharacterData::NeckSlotTypes::PearlNecklace};
        std::vector<CharacterData::CompanionTypes> companionUnlockOrder{CharacterData::CompanionTypes::Corgi,
                                                                        CharacterData::CompanionTypes::Akita};
        // Index 0 is the price of Corgi and index 1 that of Akita in the list above.
        std::vector<int> companionUnlockCost{500, 1500};
    };

    // Hands out a mutable reference, so it stays private: changes from outside have to pass the
    // setters, which keep rules such as the sensitivity event.
    static Values& Get();
};
