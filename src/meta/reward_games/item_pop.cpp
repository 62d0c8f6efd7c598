/*
 * Offers the player one locked item, for an advertisement or, in `SashimiWithMoney`, for money.
 * Before activation an item is picked, shown and the buttons are wired; after it the "Start"
 * animation plays. Acceptance by either route ends in `GrantItem`, which selects the item and
 * triggers the "Open" animation. The game is deactivated only when the animation reports "Finish".
 */
#include "meta/reward_games/item_pop.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/vibration_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "meta/reward_games/locked_items.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace GameMechBehaviours::MiniGames {

bool Sashimi::CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool /*frontMicroGame*/,
                                        bool is2D, bool is3D, int /*prize*/, bool restarted) {
    // Only the flag for this game's own kind counts: a 2D game is refused when just `is3D` is
    // true. The last test makes sure there is an item to pick.
    return !restarted && hasRewardedObjects && (Is2DGame ? is2D : is3D) && !LockedItems(miniType).empty();
}

void Sashimi::OnJustBeforeMicroGameActivated() {
    const OfferedItem item = PickLockedItem(_miniGameType);
    // Kept so that `GrantItem` gives the very item that was shown, as picking again could give
    // another.
    _itemToChange = item.id;
    _changeableShowRewardedObjectImage->sprite = item.picture;
    // Without a picture the image is hidden rather than drawn empty.
    _changeableShowRewardedObjectImage->SetEnabled(!item.picture.empty());
    _changeableShowRewardedObjectName->text = item.name;
    if (_showcase) item.AddModelTo(*_showcase);

    // The subscriptions hang on an owner made for this activation, not on the object itself, so
    // `emplace` replaces that owner each time the game opens.
    const Tracked& owner = _wiring.emplace();
    _animEventTrigger->AnimEventOccured.Subscribe(owner, [this](const std::string& key) {
        if (key == "Finish") DeActivateMicroGame();
    });
    _rewardedButton->Clicked.Subscribe(owner, [this] { OnRewardedPressed(); });
    _noThanksButton->Clicked.Subscribe(owner, [this] { OnNoThanksClicked(); });
}

void Sashimi::OnJustAfterMicroGameActivated() {
    if (_camera) _camera->Object().SetActive(false).SetActive(true);
    _animator->SetTrigger("Start");
}

void Sashimi::HandleRewardedButtonEvent() {
    LevelAnalytics::Send("UI_Button_Rewarded_ItemPop");
}

void Sashimi::HandleNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_ItemPop_NoThanks");
}

void Sashimi::EnableButtons(bool enabled) {
    _rewardedButton->interactable = enabled;
    _noThanksButton->interactable = enabled;
}

void Sashimi::HandleMicroGameClosing(bool rewardedWatched) {
    // From now on late advertisement results are ignored, so they can neither bring the buttons
    // back nor grant again.
    _isFinished = true;
    _animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void Sashimi::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from, AdResult result) {
    if (_isFinished) return;
    // The buttons return for every result, so that a failed try can be repeated; `GrantItem` takes
    // them away again. A reward for another placement grants nothing.
    SetButtonsActive();
    if (result == AdResult::REWARD && from == Placement()) GrantItem();
}

void Sashimi::GrantItem() {
    SetButtonsDeactive();
    RewardedObjectManager::SelectItem(_miniGameType, _itemToChange);
    // The argument picks the "Open" animation, also when the item was bought and no rewarded
    // advertisement was watched.
    HandleMicroGameClosing(true);
}

bool SashimiWithMoney::CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame,
                                                 bool is2D, bool is3D, int prize, bool restarted) {
    // A price of zero means there is no offer. The player must be able to pay before the game
    // opens at all.
    return prize != 0 && GameDataManager::HavePrimaryMoney(prize) &&
           Sashimi::CheckMicroGameCanBeOpened(hasRewardedObjects, miniType, frontMicroGame, is2D, is3D, prize,
                                              restarted);
}

void SashimiWithMoney::OnJustBeforeMicroGameActivated() {
    Sashimi::OnJustBeforeMicroGameActivated();
    // Read once per activation, so the price on display is also the one checked and charged.
    _prize = MiniGameSystemManager::CurrentMiniGameManager->ObjectPrizeForSashimiWithMoney;
    _moneyText->text = std::to_string(_prize);
}

void SashimiWithMoney::OnRewardedPressed() {
    HandleRewardedButtonEvent();
    // Checked again at the press, since the balance may have changed since the game opened.
    if (!GameDataManager::HavePrimaryMoney(_prize)) return;
    MX_AdUtility::ShowInterstitialAd("");
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    GameDataManager::OnBoughtItem(_prize);
    // Granted at once after the charge, without waiting for any result of the advertisement above.
    GrantItem();
}

void SashimiWithMoney::HandleRewardedButtonEvent() {
    LevelAnalytics::Send("UI_Button_Item_Buy");
}

void SashimiWithMoney::HandleNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_Item_NoThanks");
}

// Differs here from the base class only in the names of its analytics events.
void MysteryBox::HandleRewardedButtonEvent() {
    LevelAnalytics::Send("UI_Button_Rewarded_GiftBox");
}

void MysteryBox::HandleNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_GiftBox_NoThanks");
}

}  // namespace GameMechBehaviours::MiniGames
