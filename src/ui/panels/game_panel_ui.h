#pragma once

#include <string>
#include <vector>

#include "engine/time/tween.h"
#include "ui/panels/feedback_type.h"
#include "ui/screens/base_ui.h"

class AnimEventTriggerDetector;
class Animator;
class Button;
class InputEventHandler;
class Text;

namespace UI::Panels {

/// The heads-up panel: level, money, feedback on scoring, and the restart, vibration and sound buttons.
/// "Heaven" is the primary money; "hell", the secondary, has haptics but nothing to see. It runs in unscaled time.
class GamePanelUI : public PanelUI {
public:
    static inline Event<> VibrationButtonClicked;
    /// With the new state.
    static inline Event<bool> SoundButtonClicked;
    static inline Event<> RestartLevelClicked;

    // Set by the scene.
    Handle<InputEventHandler> _inputEventHandler;
    Handle<Text> _levelText;
    Handle<Button> _refreshLevelButton;
    Handle<Button> _vibrateButton;
    Handle<Button> _soundButton;
    Handle<SceneObject> _vibrateOff;
    Handle<SceneObject> _vibrateOn;
    Handle<SceneObject> _soundOff;
    Handle<SceneObject> _soundOn;
    /// Hidden while a reward game or a level popup is on show.
    std::vector<Handle<SceneObject>> _hideableObjects;
    Handle<Text> _currentPrimaryScoreText;
    Handle<Text> _gainedPrimaryScoreText;
    Handle<Text> _lostPrimaryScoreText;
    /// Triggers "Gain" and "Loss".
    Handle<Animator> _heavenScoreAnimator;
    Handle<Text> _heavenPositiveFeedbackText;
    Handle<Text> _heavenNegativeFeedbackText;
    /// Triggers "Success", "Fail" and "Stop"; events "OverlapReset" and "FeedBackAnimEnd".
    Handle<Animator> _heavenPositiveFeedbackAnimator;
    Handle<Animator> _heavenNegativeFeedbackAnimator;
    Handle<AnimEventTriggerDetector> _heavenPositiveFeedBackAnimEventTrigger;
    Handle<AnimEventTriggerDetector> _heavenNegativeFeedBackAnimEventTrigger;
    /// Trigger "Play"; event "Finished".
    Handle<Animator> _heavenSmallFeedbackParticle;
    Handle<AnimEventTriggerDetector> _heavenSmallFeedbackParticleAnimEventTrigger;
    std::vector<std::string> _heavenPositiveFeedbacks;
    std::vector<std::string> _heavenNegativeFeedbacks;

    bool ChestroomOpen = false;

    Handle<InputEventHandler> InputDetector() const { return _inputEventHandler; }
    std::vector<Handle<SceneObject>>& HideableObjects() { return _hideableObjects; }

    void InitSoundButtonState(bool isButtonActive, bool isSoundActive);
    void HandleSoundButtonState(bool value);
    void HandleVibrateButtonState();
    void OpenHideableObjects() { ShowHideableObjects(true); }
    void CloseHideableObjects() { ShowHideableObjects(false); }
    void HideMenuOnLevelComplete() { CloseHideableObjects(); }
    void CloseAllFeedbackAnimators();

    /// The chest room takes the restart button away, and gives it back as it was.
    void OnRewardedGameOpened();
    void OnRewardedGameClosed();

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnBeforeClose() override { _wiring.reset(); }

private:
    enum class LargeFeedback { None, HeavenPositive, HeavenNegative, HellPositive, HellNegative };

    void WireButtons(const Tracked& owner);
    void WireLevelEvents(const Tracked& owner);
    void WireAnimationEvents(const Tracked& owner);
    void ShowHideableObjects(bool shown);
    void ShowRestartButton(bool shown);
    void HideSmallFeedback();
    void OnLevelSessionStarted();
    void OnLevelSessionScored(int score, FeedbackType feedbackTypes);
    void OnNonMiniGameRelatedScoreUpdated(int score, bool showTextChange, FeedbackType feedbackTypes);
    void OnLevelSessionSecondaryScored(int score, FeedbackType feedbackTypes);
    void HeavenScoreTextChange(int score, bool showTextChange);
    /// The panel has no counter for the secondary score.
    void HellScoreTextChange(int /*score*/, bool /*showTextChange*/) {}

    void ShowSmallHeavenPositiveFeedback();
    void ShowLargeHeavenPositiveFeedBack();
    void ShowLargeHeavenNegativeFeedBack();
    void ShowSmallHellPositiveFeedback();
    void ShowLargeHellPositiveFeedBack();
    void ShowLargeHellNegativeFeedBack();
    /// False, and nothing is scheduled, while that feedback is playing.
    bool ScheduleLargeFeedback(LargeFeedback kind, Tween& delay, float seconds, Action show = {});
    void ShowPositivePhrase();

    /// Owns every subscription made on opening.
    std::optional<Tracked> _wiring;
    LargeFeedback _playing = LargeFeedback::None;
    Tween _heavenPositiveDelay;
    Tween _heavenNegativeDelay;
    Tween _hellPositiveDelay;
    Tween _hellNegativeDelay;
    Tween _heavenScoreTween;
    bool _restartWasShown = false;
};

}  // namespace UI::Panels

using UI::Panels::GamePanelUI;
