/*
 * Pauses the game to offer a locked item for an advertisement, and resumes it when the popup is
 * hidden. ShowPopup sets the pause and the listeners; a reward or a refusal then leads to
 * HandleClosePopup. The base class hides at once, while the animated one plays a closing animation
 * and calls HidePopup on its "Finish" event. HidePopup undoes what ShowPopup did, so each showing
 * has to end there.
 */
#include "ui/popups/rewarded_item_popups.h"

#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "ui/overlays/floating_overlays_handler.h"
#include "ui/panels/game_panel_ui.h"

namespace {

// Counted from zero, so 2 is the third item. The check before opening and the reward share it, so
// the item tested is the item given.
constexpr int kOfferedItem = 2;

}  // namespace

void RewardedPopupBase::ShowPopup(MiniGameTypes type) {
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(false);
    EnableButtons(true);
    // HidePopup sets the scale to 1, not to whatever it was before.
    Clock::SetTimeScale(0);
    SoundManager::StopAll();
    // Must be set before a button can be pressed, since Placement builds its name from it.
    _miniGameTypes = type;

    const Tracked& owner = _wiring.emplace();
    _rewardedButton->Clicked.Subscribe(owner, [this] { OnRewardedPressed(); });
    _noThanksButton->Clicked.Subscribe(owner, [this] { OnNoThanksClicked(); });
    MX_AdUtility::OnRewardedAdWatched.Subscribe(owner, [this](const std::string&, const std::string& from,
                                                              AdResult result) { OnRewardedAdWatched(from, result); });

    PopupOpened.Raise();
    Object().SetActive(true);
    HandleOpenPopup();
    GameManager::UIManager().GamePanel().CloseHideableObjects();
}

void RewardedPopupBase::HidePopup() {
    Clock::SetTimeScale(1);
    // Dropped before PopupClosed is raised, so a late press or advertisement result no longer
    // reaches this popup.
    _wiring.reset();
    PopupClosed.Raise();
    Object().SetActive(false);
    GameManager::UIManager().GamePanel().OpenHideableObjects();
    LevelAnalytics::SendLevelComplete(EnumName(_popupType));
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(true);
}

void RewardedPopupBase::OnRewardedPressed() {
    EnableButtons(false);
    HandleRewardedButtonEvent();
    // Shows an advertisement only if one is ready. If either call fails, the player gets a message
    // and both buttons back.
    if (MX_AdUtility::HasRewardedVideo() && MX_AdUtility::ShowRewardedAd(Placement())) return;
    GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
    EnableButtons(true);
}

void RewardedPopupBase::OnNoThanksClicked() {
    EnableButtons(false);
    HandleNoThanksButtonEvent();
    HandleClosePopup(false);
}

void RewardedPopupBase::OnRewardedAdWatched(const std::string& from, AdResult result) {
    // A reward earned for another placement must not unlock this item.
    const bool earned = result == AdResult::REWARD && from == Placement();
    EnableButtons(!earned);
    if (!earned) return;
    RewardedObjectManager::SelectItem(_miniGameTypes, kOfferedItem);
    HandleClosePopup(true);
}

void RewardedPopupBase::EnableButtons(bool enabled) {
    _rewardedButton->interactable = _noThanksButton->interactable = enabled;
}

std::string RewardedPopupBase::Placement() const {
    // Joins the game's name and the popup's, so the same popup has a different placement in each
    // mini-game.
    return EnumName(_miniGameTypes) + EnumName(_popupType);
}

bool AnimatedRewardedPopup::CheckFrontMicroGameCanBeOpened(MiniGameTypes type) const {
    // Not offered over the rating overlay, nor once the item is no longer locked.
    return !GameManager::UIManager().IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI) &&
           RewardedObjectManager::GetItemData(type, kOfferedItem) == ItemStatus::Lock;
}

void AnimatedRewardedPopup::HandleOpenPopup() {
    _animator->SetTrigger("Start");
    // This listener hangs on the component, not on _wiring, and removes itself at "Finish";
    // otherwise each opening would add another.
    _animEventTrigger->AnimEventOccured.Subscribe(*this, [this](const std::string& key) {
        if (key != "Finish") return;
        _animEventTrigger->AnimEventOccured.UnsubscribeAll(*this);
        HidePopup();
    });
}

void AnimatedRewardedPopup::HandleClosePopup(bool rewardedWatched) {
    // Only starts the animation. The game stays paused until its "Finish" event calls HidePopup.
    _animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

// Sent at the press, before it is known whether a video is ready, so it counts presses and not
// advertisements watched.
void RegularRewardedPopup::HandleRewardedButtonEvent() {
    LevelAnalytics::Send("UI_Button_Rewarded_ItemPop");
}

void RegularRewardedPopup::HandleNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_ItemPop_NoThanks");
}

void MysteryRewardedPopup::HandleRewardedButtonEvent() {
    LevelAnalytics::Send("UI_Button_Rewarded_GiftBox");
}

// Runs with the buttons already off and before the closing animation starts.
void MysteryRewardedPopup::HandleNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_GiftBox_NoThanks");
}
