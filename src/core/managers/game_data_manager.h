#pragma once

#include "core/data/character_data.h"
#include "core/data/game_data.h"
#include "core/data/shop_items_data.h"
#include "engine/scene/component.h"
#include "ui/panels/feedback_type.h"

namespace Managers {

/// Keeps the saved progress in step with the level flow and answers questions about it, with or without the main
/// scene. A level's money is stored when the level completes; all other money at once.
class GameDataManager : public Component {
public:
    /// The change, whether the panel labels a loss, and the feedback. Raised after the new total is stored.
    static inline Event<int, bool, FeedbackType> RealScoreUpdated;
    static inline Event<int, bool, FeedbackType> RealSecondaryScoreUpdated;
    static inline Event<> KeyCountUpdated;
    static inline Event<> CharacterSlotsUpdated;

    void Initialize();

    static int CurrentLevel() { return Game().CurrentLevel(); }
    static int Score() { return Game().Score(); }
    static int SecondaryScore() { return Game().SecondaryScore(); }
    static int KeyCount() { return Game().CurrentKeyCount(); }
    static bool HavePrimaryMoney(int x) { return Score() >= x; }
    static bool HaveSecondaryMoney(int x) { return SecondaryScore() >= x; }
    static int RewardedSpinCount() { return Game().RewardedSpinCount(); }
    static void SetRewardedSpinCount(int count) { Game().SetRewardedSpinCount(count); }
    static int CurrentHandPlasterIndex() { return Game().CurrentHandPlasterIndex(); }
    static void SetCurrentHandPlasterIndex(int index) { Game().SetCurrentHandPlasterIndex(index); }
    static bool IsHandHurt() { return Game().IsHandHurt(); }
    static void SetIsHandHurt(bool hurt) { Game().SetIsHandHurt(hurt); }
    static bool IsVibrateEnabled() { return Game().Vibration(); }
    /// Needs the main scene, the configuration's switch and the player's.
    static bool IsSoundEnabled();
    static void SetIsSoundEnabled(bool on) { Game().SetSound(on); }
    static float RewardFillPercentage() { return Character().GainedPercentage(); }
    static int RewardLevel() { return Character().RewardLevelIndex(); }

    static const ShopMeta::UICardStates& HeavenUICardStates() { return Shops().HeavenUICardStates(); }
    static const ShopMeta::UICardStates& HellUICardStates() { return Shops().HellUICardStates(); }
    static void UpdateUICards(bool heaven, ShopMeta::UICardStates states);
    static bool HeavenShopOpenedBefore() { return Shops().HeavenOpenedBefore(); }
    static bool HellShopOpenedBefore() { return Shops().HellOpenedBefore(); }
    static void HeavenShopOpened() { Shops().SetHeavenOpenedBefore(true); }
    static void HellShopOpened() { Shops().SetHellOpenedBefore(true); }

    static void OnBonusGameScored(int gainedScore);
    /// The two halves of `OnBonusGameScored`, for a prize that shows a while after it is won: stored at once, so that
    /// a stop in between keeps it, and announced as it shows.
    static void StoreBonus(int gainedScore);
    static void AnnounceBonus(int gainedScore);
    /// The caller has checked that the money suffices.
    static void OnBoughtItem(int price);
    void RewardedWheelSpinned();
    void OnRewardFillPercentageChanged(float newPercentage) { Character().SetGainedPercentage(newPercentage); }

    // Handlers for the keys, chests, bubbles and shop.
    void OnRewardedKeyBubblePopped();
    void OnRewardedGameOpening();
    /// A chest that took a key spends it.
    void OnChestOpened(int gainedMoneyAmount, bool isRewarded, bool gainedPrimaryScore);
    /// Keys that an advertisement gave inside the chest room.
    static void OnMoreKeysWatched(int keys);
    void OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore, FeedbackType feedbackList);
    void OnBoughtShopItem(bool primary, int price);

private:
    static GameData& Game();
    static CharacterData& Character();
    static ShopItemsData& Shops();
    static void ChangeMoney(bool primary, int amount, bool showTextChange, FeedbackType feedback);
    static void SetKeyCount(int count);

    void OnLevelSessionCompleted();
    void OnLevelRestarted();
    void OnLevelSessionScored(int score, FeedbackType feedbackList);
    void OnLevelSessionSecondaryScored(int score, FeedbackType feedbackList);
    void OnVibrationButtonClicked();
    void OnSoundButtonClicked(bool value);

    static inline Handle<GameDataManager> _instance;
    int _currentSessionScore = 0;
    int _currentSessionSecondaryScore = 0;
};

}  // namespace Managers

using Managers::GameDataManager;
