#pragma once

#include <optional>
#include <vector>

#include "core/recording/recording_manager.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "platform/analytics/parameters.h"

class Animator;
class Button;
class CanvasGroup;
class Text;

/// Passes a clip event on to whatever the scene has bound to it.
class AnimatorEventActivator : public Component {
public:
    // Set by the scene.
    Action _eventToActivate;

    void AnimatorEvent() const {
        if (_eventToActivate) _eventToActivate();
    }
};

/// Leads from the studio button through a popup and a countdown to a short recording, and on to sharing it.
class RecordingItemsController : public Component {
public:
    // Set by the scene.
    /// Named "RecordingItems".
    Handle<SceneObject> _recordingItemsParent;
    Handle<Button> _studioButton;
    Handle<SceneObject> _studioButtonObject;
    Handle<SceneObject> _recordCountdownObject;
    Handle<SceneObject> _recordingPopUpObject;
    Handle<SceneObject> _recordingSceneObject;
    Handle<SceneObject> _sharingPopupObject;
    /// Hidden while the flow runs.
    std::vector<Handle<SceneObject>> _closeOnOpeningObjects;
    Handle<Button> _recordingPopUpExitButton;
    Handle<Button> _recordingPopUpStartButton;
    Handle<Button> _shareButton;
    Handle<Button> _exitShareButton;
    /// Trigger "Close".
    Handle<Animator> _recordingPopUpAnimator;
    /// Trigger "Count".
    Handle<Animator> _countDownAnimator;
    Handle<Text> _countDownText;
    Handle<Text> _recordingCountDownText;
    /// Fades away before the recording starts.
    Handle<CanvasGroup> _hideObjectsCanvasGroup;
    int _startCountdownDuration = 3;
    int _recordCountdownDuration = 7;
    float _hideObjectsFadeTime = 0.6f;
    bool _initialised = false;

    /// For the start of each mini-game.
    void ActivateItems_RecordingStatusBased();
    void StudioButton_Activate();
    void StudioButton_DeActivate();
    void RecordingPopUp_DeActivate_AnimatorEvent();

    void AddThisToHideable();
    void RemoveThisFromHideable();
    void HideUiWithoutThis(bool value);
    void ChangeMinigameCanvasAlpha(float value);

protected:
    void Update() override;

private:
    void StudioButton_OnClick();
    void RecordingPopUp_Activate();
    void RecordingPopUp_DeActivate();
    void OnStartClicked();
    void OnExitClicked();
    void CountDownInvoke_RecordStart();
    void RecordingScene_Activate();
    void CountDownInvoke_OnRecording();
    Routine SharePopup_ActivateLate();
    void SharePopup_DeActivate();
    void LeaveSharing(const std::string& eventName, float studioButtonSeconds);
    void OnMiniGameFinish() { ResetOnExit(true); }
    void OnMiniGameStart();
    void OnAfterFail(RecordingState state);
    void ResetOnExit(bool onFinish);
    void ShowClosedObjects(bool shown);
    void RestoreTimeScale();

    /// Owns the timed steps of one go through the flow, and its wait for the mini-game's end.
    std::optional<Tracked> _steps{std::in_place};
    /// Set while the flow has stopped the game.
    std::optional<float> _timeScaleSaved;
    int _currentStartCount = 0;
    int _currentRecordCount = 0;
    Tween _counting;
    /// Of the level that was last recorded, which the sharing names even when a later one is being played.
    std::optional<AnalyticParameters> _lastLevelData;
    RoutineHandle _sharePopUpActivateLate;
};
