/*
 * Runs the fail screen, which offers a rewarded choice and a plain one. The content component
 * handles buttons, countdown and animation, and raises one event per choice; the popup passes that
 * on through its static events and closes itself. Content is created in OnBeforeOpen, disconnected
 * in OnBeforeClose and destroyed in OnAfterClose.
 */
#include "ui/popups/rewarded_option_popup_ui.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace UI::Popups {
namespace {

void Choose(const Event<>& choice) {
    // Listeners hear the choice while the popup is still open; closing follows at once and does
    // not wait for an animation event.
    choice.Raise();
    GameManager::UIManager().CloseCurrentPopup();
}

}  // namespace

void RewardedOptionPopupVariantUI::OnCreate() {
    _retryButton->Clicked.Subscribe(*this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
    _noThanksButton->Clicked.Subscribe(*this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
    _animEventTriggerDetector->AnimEventOccured.Subscribe(*this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
    // Both buttons stay off until the animation reports "OnEnableFinished".
    EnableButtons(false);
    _animator->SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay");
}

void RewardedOptionPopupVariantUI::EnableButtons(bool enabled) {
    _retryButton->interactable = enabled;
    _noThanksButton->interactable = enabled;
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(const std::string& key) {
    // Running out of time takes the same path as pressing the plain button, including its
    // analytics event.
    if (key == "CountdownEnded") OnNoThanksClicked();
    if (key == "OnEnableFinished") EnableButtons(true);
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
    SendRewButtonEvent();
    // Only checks that a video is ready and does not show one. Without a video it returns early,
    // leaving the buttons on so that the player can still choose.
    if (!MX_AdUtility::HasRewardedVideo()) {
        GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
        return;
    }
    _noThanksButton->interactable = false;
    _animator->SetTrigger("Close");
    RetryButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
    EnableButtons(false);
    SendNoThanksButtonEvent();
    _animator->SetTrigger("Close");
    NoThanksButtonClicked.Raise();
}

void RewardedOptionPopupVariantUI::SendRewButtonEvent() {
    LevelAnalytics::Send("UI_Button_SecondChance");
}

void RewardedOptionPopupVariantUI::SendNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_SecondC_NoThanks");
}

// The flow is inherited and only the analytics names differ. The plain button reports a retry
// here, yet still raises NoThanksButtonClicked.
void RewardedOptionSkipUI::SendRewButtonEvent() {
    LevelAnalytics::Send("UI_Button_FailScreen_Skip");
}

void RewardedOptionSkipUI::SendNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_FailScreen_Retry");
}

void RewardedOptionPopupUI::OnBeforeOpen(const std::any& parameters) {
    // Without a parameter the scene's own template is used; a parameter of any type but Content
    // makes any_cast throw.
    const Content content = parameters.has_value() ? std::any_cast<Content>(parameters) : _defaultPrefab;
    _currentPopupObject = Instantiate(content, Object());
    _currentPopupObject->RetryButtonClicked.Subscribe(*this, [] { Choose(WatchRewardedButtonClicked); });
    _currentPopupObject->NoThanksButtonClicked.Subscribe(*this, [] { Choose(NoThanksClicked); });
}

void RewardedOptionPopupUI::OnBeforeClose() {
    _currentPopupObject->RetryButtonClicked.UnsubscribeAll(*this);
    _currentPopupObject->NoThanksButtonClicked.UnsubscribeAll(*this);
}

void RewardedOptionPopupUI::OnAfterClose() {
    // The handle is cleared first, so the popup keeps no reference to the destroyed content.
    std::exchange(_currentPopupObject, nullptr)->Object().SetActive(false).Destroy();
}

}  // namespace UI::Popups
