/*
 * Stops the game for a popup, counts down, records for a few seconds and then waits for the
 * preview to share, with ResetOnExit as the way out of each stage. Cancelling, or the end of the
 * start countdown, sets the clock going again. Timed steps hang on _steps, and a reset drops those
 * still pending by replacing it. A level that ends during a recording cuts the clip short, and the
 * share popup then waits for FrontMicroGameFinished.
 */
#include "core/recording/recording_items_controller.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/ui_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "ui/panels/game_panel_ui.h"

namespace {

constexpr float kPopupCloseSeconds = 0.15f;
constexpr float kFirstCountSeconds = 1;
constexpr float kCountSeconds = 0.5f;
constexpr float kAfterCancelSeconds = 1;
constexpr float kAfterShareSeconds = 0.2f;
// Shorter than the two waits above, so the late reset is over before the studio button returns.
constexpr float kLateResetSeconds = 0.1f;

std::vector<Handle<SceneObject>>& Hideables() {
    return GameManager::UIManager().GamePanel().HideableObjects();
}

}  // namespace

void RecordingItemsController::ActivateItems_RecordingStatusBased() {
    if (!_initialised) RecordingManager::Initialise();
    if (RecordingManager::IsAvailable() && !RecordingManager::IsRecording() && GameConfig::UseGameRecording()) {
        StudioButton_Activate();
    }
}

void RecordingItemsController::StudioButton_Activate() {
    if (_studioButtonObject->IsActive()) return;
    _studioButton->Clicked.Clear();
    _studioButton->Clicked.Subscribe(*this, &RecordingItemsController::StudioButton_OnClick);
    _studioButtonObject->SetActive(true);
}

void RecordingItemsController::StudioButton_DeActivate() {
    _studioButton->Clicked.Clear();
    _studioButtonObject->SetActive(false);
}

void RecordingItemsController::Update() {
    // Whatever has stopped the game may start it again at any moment; we would then "restore" it to a standstill.
    // So the button greys while the game stands still.
    _studioButton->interactable = Clock::TimeScale() != 0;
}

void RecordingItemsController::StudioButton_OnClick() {
    // Update refreshes the button once a frame, so the clock may have stopped since. Going on
    // would save a scale of 0 and later restore that standstill.
    if (Clock::TimeScale() == 0) return;
    LevelAnalytics::Send("UI_Button_Video");
    StudioButton_DeActivate();
    RecordingPopUp_Activate();
}

void RecordingItemsController::RecordingPopUp_Activate() {
    // Tied to _steps, so the next ResetOnExit ends it and a level that finishes outside the flow
    // has no effect here.
    MiniGameSystemManager::MiniGameFinished.Subscribe(_steps.emplace(),
                                                      [this](MiniGameTypes, LevelCompletion) { OnMiniGameFinish(); });
    _recordingPopUpStartButton->Clicked.Subscribe(*this, &RecordingItemsController::OnStartClicked);
    _recordingPopUpExitButton->Clicked.Subscribe(*this, &RecordingItemsController::OnExitClicked);
    VibrationManager::ReleaseVibration();
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    SoundManager::StopAll();
    _timeScaleSaved = Clock::TimeScale();
    Clock::SetTimeScale(0);
    RecordingManager::OnRecordingStateChange.Subscribe(*this, &RecordingItemsController::OnAfterFail);
    MX_AdUtility::HideBanner();
    ShowClosedObjects(false);
    _recordingPopUpObject->SetActive(true);
}

void RecordingItemsController::RecordingPopUp_DeActivate() {
    _recordingPopUpStartButton->Clicked.Clear();
    _recordingPopUpExitButton->Clicked.Clear();
    // Unscaled, because after a tap on start the clock still stands at 0 and a scaled delay would
    // not run out.
    Delay(*_steps, kPopupCloseSeconds, [this] { _recordingPopUpAnimator->SetTrigger("Close"); }).Unscaled();
}

void RecordingItemsController::RecordingPopUp_DeActivate_AnimatorEvent() {
    _recordingPopUpObject->SetActive(false);
}

void RecordingItemsController::OnStartClicked() {
    LevelAnalytics::Send("UI_Button_Record_Start");
    RecordingPopUp_DeActivate();
    _currentStartCount = _startCountdownDuration;
    _countDownText->text = std::to_string(_currentStartCount);
    // With a count of 3 the ticks come at 1, 1.5, 2 and 2.5 seconds and show 3, 2, 1 and 0. The
    // fourth takes the count to -1, which starts the recording scene.
    _counting = Every(*_steps, kFirstCountSeconds, kCountSeconds, [this] { CountDownInvoke_RecordStart(); }).Unscaled();
}

void RecordingItemsController::OnExitClicked() {
    LevelAnalytics::Send("UI_Button_Record_Cancel");
    RestoreTimeScale();
    RecordingPopUp_DeActivate();
    // Must be longer than the popup's closing delay, which also hangs on _steps: a reset within
    // 0.15 seconds would drop the "Close" trigger.
    Delay(*_steps, kAfterCancelSeconds, [this] {
        ResetOnExit(false);
        StudioButton_Activate();
    }).Unscaled();
}

void RecordingItemsController::CountDownInvoke_RecordStart() {
    _recordCountdownObject->SetActive(true);
    _countDownText->text = std::to_string(_currentStartCount--);
    _countDownAnimator->SetTrigger("Count");
    if (_currentStartCount >= 0) return;

    _counting.Cancel();
    _recordCountdownObject->SetActive(false);
    // The clock has to run again first: the fade, the recording count and the delayed start below
    // are scaled and would stand still at 0.
    RestoreTimeScale();
    RecordingScene_Activate();
    // Starts as the fade ends, since both last _hideObjectsFadeTime. A reset before then drops the
    // start along with the other steps.
    Delay(*_steps, _hideObjectsFadeTime, &RecordingManager::StartRecording);
}

void RecordingItemsController::RecordingScene_Activate() {
    // The clip may end before its level does, and be shared in a later one.
    _lastLevelData = LevelAnalytics::Parameters();
    ChangeMinigameCanvasAlpha(0);
    RecordingManager::WaitForVideoProccess = true;
    HideUiWithoutThis(true);
    _recordingSceneObject->SetActive(true);
    _currentRecordCount = _recordCountdownDuration;
    _recordingCountDownText->text = std::to_string(_currentRecordCount);
    Tween::Value(*_steps, 1, 0, _hideObjectsFadeTime, [this](float alpha) { _hideObjectsCanvasGroup->alpha = alpha; });
    _counting = Every(*_steps, 1, 1, [this] { CountDownInvoke_OnRecording(); });
    // This direct call takes the first second off at once: a duration of 7 shows 6, and the sixth
    // tick reaches 0. As recording starts 0.6 seconds in, the clip lasts about 5.4 seconds at
    // normal speed.
    CountDownInvoke_OnRecording();
}

void RecordingItemsController::CountDownInvoke_OnRecording() {
    if (--_currentRecordCount > 0) {
        _recordingCountDownText->text = std::to_string(_currentRecordCount);
        return;
    }
    _recordingSceneObject->SetActive(false);
    _counting.Cancel();
    RecordingManager::StopRecording();
    _sharePopUpActivateLate = StartRoutine(SharePopup_ActivateLate());
}

// Opens the popup at once but keeps sharing greyed until the preview is there, looking once a
// frame. The exit button is wired before the wait, so the player can leave meanwhile;
// SharePopup_DeActivate then stops the routine.
Routine RecordingItemsController::SharePopup_ActivateLate() {
    _sharingPopupObject->SetActive(true);
    _shareButton->interactable = false;
    _exitShareButton->Clicked.Subscribe(*this, [this] { LeaveSharing("UI_Button_Share_Cancel", kAfterCancelSeconds); });
    while (!RecordingManager::IsPreviewAvailable()) co_await WaitFrame();

    _shareButton->interactable = true;
    _shareButton->Clicked.Subscribe(*this, [this] {
        LeaveSharing("UI_Button_Share_Start", kAfterShareSeconds);
        RecordingManager::SharePreview();
    });
}

// The reset must come before SharePopup_DeActivate, which puts its late reset on _steps: the other
// way round, ResetOnExit would throw that step away.
void RecordingItemsController::LeaveSharing(const std::string& eventName, float studioButtonSeconds) {
    MX_AnalyticsUtility::SendEventWithParameters(eventName, _lastLevelData.value_or(LevelAnalytics::Parameters()), true,
                                                 true);
    ResetOnExit(false);
    SharePopup_DeActivate();
    // Tied to the component and not to _steps, because the late reset replaces _steps after 0.1
    // seconds and would take the studio button's return with it.
    Delay(*this, studioButtonSeconds, [this] { StudioButton_Activate(); });
}

void RecordingItemsController::SharePopup_DeActivate() {
    _sharePopUpActivateLate.Stop();
    _shareButton->Clicked.Clear();
    _exitShareButton->Clicked.Clear();
    _sharingPopupObject->SetActive(false);
    // The reset before this ran while the popup was still active, and so left the items in the
    // hideable list. This second one finds it closed and takes them out.
    Delay(*_steps, kLateResetSeconds, [this] { ResetOnExit(false); });
}

void RecordingItemsController::OnMiniGameStart() {
    AddThisToHideable();
    _sharePopUpActivateLate = StartRoutine(SharePopup_ActivateLate());
}

void RecordingItemsController::OnAfterFail(RecordingState state) {
    if (state != RecordingState::Failed) return;
    ResetOnExit(false);
    // The file that it waits for will never come.
    if (_sharingPopupObject->IsActive()) SharePopup_DeActivate();
    GameManager::UIManager().ShowFeedBackText("Recording failed!");
}

// Runs at different stages, and twice on leaving the share popup, so its parts must bear
// repeating. With onFinish the canvas keeps its alpha, and a clip still being recorded is stopped
// and offered for sharing later.
void RecordingItemsController::ResetOnExit(bool onFinish) {
    const bool wasRecording = RecordingManager::IsRecording();
    if (wasRecording) RecordingManager::StopRecording();
    RecordingManager::OnRecordingStateChange.UnsubscribeAll(*this);
    RecordingManager::WaitForVideoProccess = false;
    _steps.emplace();
    _recordCountdownObject->SetActive(false);
    _recordingPopUpObject->SetActive(false);
    _recordingSceneObject->SetActive(false);
    _recordingPopUpStartButton->Clicked.Clear();
    _recordingPopUpExitButton->Clicked.Clear();
    RestoreTimeScale();

    if (!onFinish) ChangeMinigameCanvasAlpha(1);
    HideUiWithoutThis(false);
    MX_AdUtility::ShowBanner();
    ShowClosedObjects(true);

    if (onFinish && wasRecording) {
        MiniGameSystemManager::FrontMicroGameFinished.SubscribeOnce(*this,
                                                                    [this](MiniGameTypes) { OnMiniGameStart(); });
    }
    if (!_sharingPopupObject->IsActive()) RemoveThisFromHideable();
}

// Takes the saved value out, so a second call does nothing: a saved 1 is set once, and a later
// reset leaves alone whatever scale the game has chosen since.
void RecordingItemsController::RestoreTimeScale() {
    if (const auto scale = std::exchange(_timeScaleSaved, std::nullopt)) Clock::SetTimeScale(*scale);
}

void RecordingItemsController::ShowClosedObjects(bool shown) {
    for (const Handle<SceneObject>& object : _closeOnOpeningObjects) object->SetActive(shown);
}

void RecordingItemsController::AddThisToHideable() {
    if (std::ranges::count(Hideables(), _recordingItemsParent) == 0) Hideables().push_back(_recordingItemsParent);
}

void RecordingItemsController::RemoveThisFromHideable() {
    std::erase(Hideables(), _recordingItemsParent);
    // Nothing else would show it again.
    _recordingItemsParent->SetActive(true);
}

// Empty handles are skipped. The recording items are told apart by name alone, so under another
// name they would be hidden with the rest while in the list.
void RecordingItemsController::HideUiWithoutThis(bool value) {
    for (const Handle<SceneObject>& object : Hideables()) {
        if (object && object->Name() != "RecordingItems") object->SetActive(!value);
    }
}

void RecordingItemsController::ChangeMinigameCanvasAlpha(float value) {
    const Handle<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
    if (game && game->MiniGameCanvas()) game->MiniGameCanvas()->Object().GetOrAdd<CanvasGroup>().alpha = value;
}
