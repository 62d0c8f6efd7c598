/*
 * Connects the panel to its buttons, to level and reward game events and to its animations, and
 * keeps its icons, level text and restart button in step with them. Opening creates one owner for
 * all the subscriptions and closing destroys it, so events reach the panel only in between. Button
 * clicks go out as static events for others to act on, while score events go to the feedback
 * methods. Animation events close the loop by hiding finished feedback and letting the same kind
 * play again.
 */
#include "ui/panels/game_panel_ui.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/popups/level_complete_popup_ui.h"
#include "ui/popups/level_end_popup_ui.h"

namespace UI::Panels {

void GamePanelUI::OnBeforeOpen(const std::any&) {
    // Emplacing destroys any earlier owner and its subscriptions with it, so a second opening
    // without a close does not handle events twice.
    const Tracked& owner = _wiring.emplace();
    WireButtons(owner);
    WireLevelEvents(owner);
    WireAnimationEvents(owner);
    // The setting may have changed while the panel was closed, when no click handler was there to
    // update the icons.
    HandleVibrateButtonState();
    OpenHideableObjects();
}

void GamePanelUI::WireButtons(const Tracked& owner) {
    _refreshLevelButton->Clicked.Subscribe(owner, [] { RestartLevelClicked.Raise(); });
    _vibrateButton->Clicked.Subscribe(owner, [this] {
        // The event comes first because the icons are then read back from the stored setting,
        // which a subscriber is expected to have switched during the call.
        VibrationButtonClicked.Raise();
        HandleVibrateButtonState();
    });
    _soundButton->Clicked.Subscribe(owner, [this] {
        // Unlike vibration, the new state is worked out here, sent with the event and shown
        // directly, without reading the setting again.
        const bool on = !GameDataManager::IsSoundEnabled();
        SoundButtonClicked.Raise(on);
        HandleSoundButtonState(on);
    });
}

void GamePanelUI::WireLevelEvents(const Tracked& owner) {
    LevelManager::Scored.Subscribe(owner, std::bind_front(&GamePanelUI::OnLevelSessionScored, this));
    LevelManager::SecondaryScored.Subscribe(owner, std::bind_front(&GamePanelUI::OnLevelSessionSecondaryScored, this));
    LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(
        owner, std::bind_front(&GamePanelUI::OnNonMiniGameRelatedScoreUpdated, this));
    // The secondary handler takes no text flag, so the lambda drops it.
    LevelManager::NonMiniGameRelatedSecondaryScoreUpdated.Subscribe(
        owner, [this](int score, bool, FeedbackType feedback) { OnLevelSessionSecondaryScored(score, feedback); });
    LevelManager::LevelRestarted.Subscribe(owner, [this] { HideSmallFeedback(); });
    LevelManager::LevelSessionStarted.Subscribe(owner, [this] { OnLevelSessionStarted(); });
    MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Subscribe(owner, [this] { ShowRestartButton(false); });
    MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Subscribe(owner, [this] { ShowRestartButton(true); });
    RewardedKeysManager::RewardedGameOpened.Subscribe(owner, [this] { OnRewardedGameOpened(); });
    RewardedKeysManager::RewardedGameClosed.Subscribe(owner, [this] { OnRewardedGameClosed(); });
    LevelCompletePopupUI::OnLevelCompletePopUpOpen.Subscribe(owner, [this] { HideMenuOnLevelComplete(); });
    LevelEndPopupUI::OnLevelEndPopUpOpen.Subscribe(owner, [this] { HideMenuOnLevelComplete(); });
}

void GamePanelUI::WireAnimationEvents(const Tracked& owner) {
    const auto wire = [&](AnimEventTriggerDetector& relay, LargeFeedback kind) {
        // The handler outlives this call, so it copies the kind instead of referring to it.
        relay.AnimEventOccured.Subscribe(owner, [this, kind](const std::string& key) {
            if (key == "FeedBackAnimEnd") CloseAllFeedbackAnimators();
            // Clears the mark only if it still belongs to this animation. If a negative feedback
            // has replaced a positive one, a late event from the positive must not free the
            // negative to start again while it plays.
            if (key == "OverlapReset" && _playing == kind) _playing = LargeFeedback::None;
        });
    };
    wire(*_heavenPositiveFeedBackAnimEventTrigger, LargeFeedback::HeavenPositive);
    wire(*_heavenNegativeFeedBackAnimEventTrigger, LargeFeedback::HeavenNegative);
    _heavenSmallFeedbackParticleAnimEventTrigger->AnimEventOccured.Subscribe(owner, [this](const std::string& key) {
        if (key == "Finished") HideSmallFeedback();
    });
}

// Needs a running session, which is dereferenced unchecked.
void GamePanelUI::OnLevelSessionStarted() {
    const LevelManager::SessionData& session = *LevelManager::Session();
    _heavenPositiveFeedbackAnimator->SetTrigger("Stop");
    _levelText->text = fmt::format("Level {}", session.LevelNumber());
    // A count still running would end on the money of an attempt that has been thrown away.
    _heavenScoreTween.Cancel();
    _currentPrimaryScoreText->text = std::to_string(session.Score());
    // Brings back what a level popup hid at the end of the previous level.
    OpenHideableObjects();
    // Besides clearing the view, this lets the first small feedback of the new session play, as an
    // active particle would block it.
    HideSmallFeedback();
}

// Opening the panel refreshes only the vibration icons; the sound icons follow the values passed
// here and on each click.
void GamePanelUI::InitSoundButtonState(bool isButtonActive, bool isSoundActive) {
    _soundButton->Object().SetActive(isButtonActive);
    HandleSoundButtonState(isSoundActive);
}

void GamePanelUI::HandleSoundButtonState(bool value) {
    _soundOn->SetActive(value);
    _soundOff->SetActive(!value);
}

void GamePanelUI::HandleVibrateButtonState() {
    _vibrateOn->SetActive(GameDataManager::IsVibrateEnabled());
    _vibrateOff->SetActive(!GameDataManager::IsVibrateEnabled());
}

void GamePanelUI::ShowHideableObjects(bool shown) {
    for (const Handle<SceneObject>& object : _hideableObjects) {
        // Empty handles in the list are skipped.
        if (object) object->SetActive(shown);
    }
}

void GamePanelUI::ShowRestartButton(bool shown) {
    _refreshLevelButton->Object().SetActive(shown);
}

void GamePanelUI::OnRewardedGameOpened() {
    // Only the first of several openings counts. A second would find the button already hidden,
    // record that as its earlier state, and the button would stay hidden after closing.
    if (std::exchange(ChestroomOpen, true)) return;
    _restartWasShown = _refreshLevelButton->Object().IsActive();
    ShowRestartButton(false);
}

void GamePanelUI::OnRewardedGameClosed() {
    // A close without an opening changes nothing, as _restartWasShown would hold no current value.
    // If a mini-game had hidden the button before the chest room opened, it stays hidden here.
    if (std::exchange(ChestroomOpen, false)) ShowRestartButton(_restartWasShown);
}

}  // namespace UI::Panels
