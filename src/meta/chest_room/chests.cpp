/*
 * Opens chests and pays out their money exactly once per opening. Opening draws an amount, marks
 * it as owed and starts the animation; `Pay` then raises `ChestOpened` from whichever comes first
 * of the animation's event, the chest being disabled, or a direct call. A key chest only reports
 * its tap and waits for the room to call `Open`, while the mega chest opens itself after a
 * rewarded advertisement.
 */
#include "meta/chest_room/chests.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/ui_manager.h"
#include "core/managers/vibration_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/canvas/world_text.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {
namespace {

constexpr const char* kMegaChestPlacement = "RewardedChest";

}  // namespace

void BaseChestBehaviour::OnCreate() {
    _animEventTriggerDetector->AnimEventOccured.Subscribe(*this, [this](const std::string& key) {
        if (key == "Opened") Pay();
    });
}

void BaseChestBehaviour::OnPointerClick(const PointerEventData&) {
    if (_takesTaps) OnClicked();
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
    _containingMoney = amount;
    _moneyAmountText->text = std::to_string(amount);
}

void BaseChestBehaviour::PlayOpenAnimation() {
    // Set before anything that can lead to `Pay`, which does nothing while no money is owed.
    _owesMoney = true;
    VibrationManager::Vibrate(HapticTypes::Success);
    _animator->SetTrigger("Open");
    // The room may have closed behind the advertisement.
    if (!IsLive()) Pay();
}

void BaseChestBehaviour::OpenWithAmountBetween(int least, int most) {
    // The upper limit of `Range` is exclusive, hence the added one: 50 to 100 draws from
    // `Range(50, 101)`.
    SetMoneyAmount(Random::Game().Range(least, most + 1));
    PlayOpenAnimation();
}

void BaseChestBehaviour::Pay() {
    // The flag is cleared before the event goes out, so a listener that hides the chest, and so
    // calls `Pay` again through `OnDisable`, causes no second payment.
    if (std::exchange(_owesMoney, false)) ChestOpened.Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
}

void ChestBehaviour::OnClicked() {
    // Does not open by itself, because only the room knows whether a key is left.
    if (!_isOpened) ChestClicked.Raise(*this);
}

void ChestBehaviour::Open() {
    _isOpened = true;
    OpenWithAmountBetween(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore());
}

void RewardedChestBehaviour::OnClicked() {
    // Stays set after a reward until `ResetChest`, so the chest opens once per round; any other
    // result clears it for another try.
    if (_clickBlock) return;
    LevelAnalytics::Send("UI_Button_Rewarded_Chest");
    if (!MX_AdUtility::HasRewardedVideo()) {
        GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
        return;
    }
    _clickBlock = true;
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &RewardedChestBehaviour::OnRewardedAdWatched);
    MX_AdUtility::ShowRewardedAd(kMegaChestPlacement);
}

void RewardedChestBehaviour::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from,
                                                 AdResult result) {
    // Results of other placements arrive here too and must leave the subscription in place.
    if (from != kMegaChestPlacement) return;
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
    if (result == AdResult::REWARD) {
        OpenWithAmountBetween(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore());
        // The advertisement has paid for it: a stop before the lid is up must not lose the money.
        Pay();
    } else {
        _clickBlock = false;
    }
}

void KeyBehaviour::SetUsed(bool used) {
    _isUsed = used;
    // `_isUsed` is the truth and the animation only shows it, so keys count correctly even without
    // a live animator.
    if (_animator && _animator->IsLive()) _animator->SetTrigger(used ? "Use" : "Reset");
}

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
