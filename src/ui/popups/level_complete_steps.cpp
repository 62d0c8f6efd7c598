/*
 * Drives the two halves of the level-complete popup: the bar that fills with a tween, and the item
 * offered when it is full. Both switch their buttons off at a press, raise an event for the owner
 * and set the "Close" trigger; the animation's "ClosingFinished" event then tells the owner that
 * it may close. The bar leaves the advertisement to its owner, while the item asks for its own and
 * waits for the result. Initialize must come first in both, as it connects the buttons and the
 * animation events.
 */
#include "ui/popups/level_complete_steps.h"

#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace {

constexpr const char* kItemPlacement = "GetRewardedItem";

}  // namespace

void LevelCompletePopupVariantUI::Initialize() {
    _doubleRewardButton->Clicked.Subscribe(*this, &LevelCompletePopupVariantUI::OnDoubleClicked);
    _noThanksButton->Clicked.Subscribe(*this, &LevelCompletePopupVariantUI::OnNoThanksClicked);
    _animEventTriggerDetector->AnimEventOccured.Subscribe(*this, [this](const std::string& key) {
        // The plain button comes on only after the opening animation. Without the _hasChosen test,
        // a late event would switch it back on after the player has pressed the other button.
        if (key == "OnEnableFinished" && !_hasChosen) _noThanksButton->interactable = true;
        if (key == "ClosingFinished") OnDisableFinish.Raise();
    });
    EnableButtons(true, false);
    _animator->SetBool("ReadyToClose", true);
}

void LevelCompletePopupVariantUI::EnableButtons(bool doubleReward, bool noThanks) {
    _doubleRewardButton->interactable = doubleReward;
    _noThanksButton->interactable = noThanks;
}

void LevelCompletePopupVariantUI::StartFillingProcess(int from, int to, int requiredAmount, Action OnFinish,
                                                      bool closeAfterwards, std::function<void(float)> OnUpdate,
                                                      float time) {
    // Ending the old fill sets "ReadyToClose" to true, so this has to come before the line that
    // sets it to false for the new one.
    FinishFilling();
    _animator->SetBool("ReadyToClose", false);
    // Captures copies, because the tween calls it after this method has returned.
    const auto step = [=, this](float amount) {
        ShowFill(amount, requiredAmount);
        if (OnUpdate) OnUpdate(amount);
    };
    ShowFill(static_cast<float>(from), requiredAmount);
    _fillTween =
        Tween::Value(*this, static_cast<float>(from), static_cast<float>(to), time, step).OnComplete([=, this] {
            // OnFinish runs before the closing trigger, so the owner reacts to the full amount
            // first.
            if (OnFinish) OnFinish();
            if (closeAfterwards) _animator->SetTrigger("Close");
            _animator->SetBool("ReadyToClose", true);
        });
}

void LevelCompletePopupVariantUI::ShowFill(float amount, int requiredAmount) {
    // A requirement of 0 or less counts as full, which also avoids dividing by zero. 2 of 6 gives
    // 33.3, shown as "33%" with the bar at 0.333; 7 of 6 is held at 100.
    const float percent =
        requiredAmount > 0 ? std::min(amount * 100 / static_cast<float>(requiredAmount), 100.0f) : 100;
    _percentageText->text = std::to_string(static_cast<int>(percent)) + "%";
    _bar->fillAmount = percent / 100;
}

void LevelCompletePopupVariantUI::Hide() {
    _animator->SetFloat("Speed", 0);
    Object().SetActive(false);
}

void LevelCompletePopupVariantUI::OnDoubleClicked() {
    // Nothing sets this back to false; the popup makes a new object for each opening.
    _hasChosen = true;
    EnableButtons(false, false);
    DoubleButtonClicked.Raise();
}

void LevelCompletePopupVariantUI::OnNoThanksClicked() {
    LevelAnalytics::Send("UI_Button_x2_NoThanks");
    _hasChosen = true;
    EnableButtons(false, false);
    // The step that was earned counts, however soon the player leaves.
    FinishFilling();
    _animator->SetTrigger("Close");
    // Raised at the press, whereas OnDisableFinish waits for the closing animation.
    NoThanksButtonClicked.Raise();
}

void ItemAcquiredPopupUI::Initialize(int rewardLevel) {
    _rewardLevel = rewardLevel;
    // The same object serves every opening, so replacing the owner drops any earlier listeners and
    // keeps a press from being handled twice.
    const Tracked& owner = _wiring.emplace();
    _getRewardButton->Clicked.Subscribe(owner, [this] { OnGetRewardClicked(); });
    _noThanksButton->Clicked.Subscribe(owner, [this] { OnNoThanksClicked(); });
    _animEventTriggerDetector->AnimEventOccured.Subscribe(owner, [this](const std::string& key) {
        if (key == "OnEnableFinished") _noThanksButton->interactable = true;
        if (key == "ClosingFinished") PopupClosed.Raise();
    });
    MX_AdUtility::OnRewardedAdWatched.Subscribe(owner, [this](const std::string&, const std::string& from,
                                                              AdResult result) { OnRewardedAdWatched(from, result); });
    // "No thanks" waits for "OnEnableFinished"; the reward button works at once.
    EnableButtons(true, false);
}

void ItemAcquiredPopupUI::Close() {
    _wiring.reset();
    Object().SetActive(false);
}

void ItemAcquiredPopupUI::EnableButtons(bool getReward, bool noThanks) {
    _getRewardButton->interactable = getReward;
    _noThanksButton->interactable = noThanks;
}

void ItemAcquiredPopupUI::OnGetRewardClicked() {
    // Switched off before asking, so a second press cannot request another advertisement.
    EnableButtons(false, false);
    LevelAnalytics::Send("UI_Button_Rewarded_Get", {{"ItemNo", _rewardLevel}});
    // When an advertisement is shown, the rest happens in OnRewardedAdWatched.
    if (MX_AdUtility::ShowRewardedAd(kItemPlacement)) return;
    GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
    EnableButtons(true, true);
}

void ItemAcquiredPopupUI::OnNoThanksClicked() {
    EnableButtons(false, false);
    // The owner hears PopupClosed only when this animation reports "ClosingFinished".
    _animator->SetTrigger("Close");
    LevelAnalytics::Send("UI_Button_Get_NoThanks");
    NoThanksButtonClicked.Raise();
}

void ItemAcquiredPopupUI::OnRewardedAdWatched(const std::string& from, AdResult result) {
    if (from != kItemPlacement) return;
    EnableButtons(result != AdResult::REWARD, true);
    // Any other result leaves both buttons on, so the player may try again or decline.
    if (result != AdResult::REWARD) return;
    GetRewardButtonClicked.Raise();
    _animator->SetTrigger("Close");
}
