/*
 * Turns events of the level flow, keys, chests, bubbles and buttons into changes of three stored
 * records. Money scored in a level gathers in two session sums, which join the stored totals on
 * completion and are dropped on a restart; other money goes straight into the totals. `Initialize`
 * loads the records before it subscribes, while the static members reach them without an instance.
 * Additions to money and keys saturate, so a large gain cannot wrap a total.
 */
#include "core/managers/game_data_manager.h"

#include "core/config/game_config.h"
#include "core/managers/level_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/managers/sound_manager.h"
#include "engine/math/saturating.h"
#include "ui/overlays/bubbles.h"
#include "ui/panels/game_panel_ui.h"

namespace Managers {
namespace {

struct Records {
    // Loading here gives a static getter the stored values even when `Initialize` has not run.
    Records() { Load(); }

    void Load() {
        game.LoadFromStorage();
        character.LoadFromStorage();
        shops.LoadFromStorage();
    }

    GameData game;
    CharacterData character;
    ShopItemsData shops;
};

}  // namespace

GameData& GameDataManager::Game() {
    return PerRun<Records>().game;
}

CharacterData& GameDataManager::Character() {
    return PerRun<Records>().character;
}

ShopItemsData& GameDataManager::Shops() {
    return PerRun<Records>().shops;
}

void GameDataManager::Initialize() {
    _instance = this;
    // A static getter may have built the records earlier in the run, so storage is read again
    // before the handlers below can change anything.
    PerRun<Records>().Load();
    // The result is dropped: a level that completes without a win pays its session sums and moves
    // the progress on just as a won one does.
    LevelManager::LevelSessionCompleted.Subscribe(*this, [this](LevelCompletion) { OnLevelSessionCompleted(); });
    LevelManager::LevelRestarted.Subscribe(*this, &GameDataManager::OnLevelRestarted);
    LevelManager::Scored.Subscribe(*this, &GameDataManager::OnLevelSessionScored);
    LevelManager::SecondaryScored.Subscribe(*this, &GameDataManager::OnLevelSessionSecondaryScored);
    RewardedKeysManager::BubblePopped.Subscribe(*this, &GameDataManager::OnRewardedKeyBubblePopped);
    RewardedKeysManager::RewardedGameOpening.Subscribe(*this, &GameDataManager::OnRewardedGameOpening);
    ChestPayouts::ChestOpened.Subscribe(*this, &GameDataManager::OnChestOpened);
    GamePanelUI::VibrationButtonClicked.Subscribe(*this, &GameDataManager::OnVibrationButtonClicked);
    GamePanelUI::SoundButtonClicked.Subscribe(*this, &GameDataManager::OnSoundButtonClicked);
    Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Subscribe(*this,
                                                                      &GameDataManager::OnMoneyBubbleRewardedWatched);
}

bool GameDataManager::IsSoundEnabled() {
    // The instance is tested first, so before `Initialize` the answer is false and neither switch
    // is read.
    return _instance && GameConfig::UseSound() && Game().Sound();
}

// Stores before it raises, so a handler that reads the total gets the new one. A price comes as a
// negative amount: a total of 100 and an amount of -30 store 70 and raise -30.
void GameDataManager::ChangeMoney(bool primary, int amount, bool showTextChange, FeedbackType feedback) {
    if (primary) {
        Game().SetScore(SaturatingAdd(Score(), amount));
        RealScoreUpdated.Raise(amount, showTextChange, feedback);
    } else {
        Game().SetSecondaryScore(SaturatingAdd(SecondaryScore(), amount));
        RealSecondaryScoreUpdated.Raise(amount, showTextChange, feedback);
    }
}

void GameDataManager::UpdateUICards(bool heaven, ShopMeta::UICardStates states) {
    heaven ? Shops().SetHeavenUICardStates(std::move(states)) : Shops().SetHellUICardStates(std::move(states));
}

void GameDataManager::OnBonusGameScored(int gainedScore) {
    StoreBonus(gainedScore);
    AnnounceBonus(gainedScore);
}

// Raises nothing, so a listener with a running score of its own, such as `LevelManager`, lags
// behind until `AnnounceBonus` is called with the same amount.
void GameDataManager::StoreBonus(int gainedScore) {
    Game().SetScore(SaturatingAdd(Score(), gainedScore));
}

void GameDataManager::AnnounceBonus(int gainedScore) {
    RealScoreUpdated.Raise(gainedScore, true, FeedbackType::SmallFeedback);
}

void GameDataManager::OnBoughtItem(int price) {
    ChangeMoney(true, -price, false, FeedbackType::None);
}

// The money's event goes out before the key is taken, so its handlers still read the old key
// count. A count of 0 stays 0.
void GameDataManager::OnChestOpened(int gainedMoneyAmount, bool isRewarded, bool gainedPrimaryScore) {
    ChangeMoney(gainedPrimaryScore, gainedMoneyAmount, true, FeedbackType::SmallFeedback);
    // Its key is spent in the same commit as its money, so that a stop in the room neither loses the key nor pays
    // the chest twice.
    if (!isRewarded) SetKeyCount(std::max(KeyCount() - 1, 0));
}

void GameDataManager::OnMoreKeysWatched(int keys) {
    SetKeyCount(SaturatingAdd(KeyCount(), keys));
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore,
                                                   FeedbackType feedbackList) {
    // The bubble's flag marks secondary money while the parameter of `ChangeMoney` marks primary
    // money, hence the negation.
    ChangeMoney(!gainedSecondaryScore, gainedMoneyAmount, true, feedbackList);
}

void GameDataManager::OnBoughtShopItem(bool primary, int price) {
    ChangeMoney(primary, -price, false, FeedbackType::None);
}

void GameDataManager::RewardedWheelSpinned() {
    SetRewardedSpinCount(SaturatingAdd(RewardedSpinCount(), 1));
}

// The key handlers here all store through this, because the event carries no count: listeners have
// to read it back, and it must be stored by then.
void GameDataManager::SetKeyCount(int count) {
    Game().SetCurrentKeyCount(count);
    KeyCountUpdated.Raise();
}

void GameDataManager::OnRewardedKeyBubblePopped() {
    SetKeyCount(SaturatingAdd(KeyCount(), 1));
}

// The keys stay stored until their chests have paid; a save that holds more than a full set opens one room.
void GameDataManager::OnRewardedGameOpening() {
    SetKeyCount(std::min(KeyCount(), RewardedKeysManager::kKeysForRoom));
}

// Taking each sum also sets it to 0, so the next level starts empty and a second completion would
// add nothing: 100 stored and 25 scored give 125 and 0. No `RealScoreUpdated` is raised, since
// `LevelManager` added these amounts as they were scored and would count them twice.
void GameDataManager::OnLevelSessionCompleted() {
    Game().SetScore(SaturatingAdd(Score(), std::exchange(_currentSessionScore, 0)));
    Game().SetSecondaryScore(SaturatingAdd(SecondaryScore(), std::exchange(_currentSessionSecondaryScore, 0)));
    // The number counts from 1 and the stored level is an index from 0, so this stores the next
    // level: finishing index 4, number 5, stores 5.
    Game().SetCurrentLevel(LevelManager::Session()->LevelNumber());
}

void GameDataManager::OnSoundButtonClicked(bool value) {
    SetIsSoundEnabled(value);
    SoundManager::ActivateSound(value);
}

// The sums were not stored yet, so clearing them takes back what the try scored. Money stored
// during the try, such as a bubble's, stays.
void GameDataManager::OnLevelRestarted() {
    _currentSessionScore = 0;
    _currentSessionSecondaryScore = 0;
}

void GameDataManager::OnLevelSessionScored(int score, FeedbackType) {
    _currentSessionScore = SaturatingAdd(_currentSessionScore, score);
}

void GameDataManager::OnLevelSessionSecondaryScored(int score, FeedbackType) {
    _currentSessionSecondaryScore = SaturatingAdd(_currentSessionSecondaryScore, score);
}

void GameDataManager::OnVibrationButtonClicked() {
    // This button's event brings no value, unlike the sound button's, so the stored setting is
    // flipped.
    Game().SetVibration(!Game().Vibration());
}

}  // namespace Managers
