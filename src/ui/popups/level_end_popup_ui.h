#pragma once

#include "ui/screens/base_ui.h"

class AnimEventTriggerDetector;
class Animator;
class Text;

namespace UI::Popups {

/// The screen between two levels, opened with a `LevelCompletion`. It carries the player on by itself.
class LevelEndPopupUI : public PopupUI {
public:
    static inline Event<> NextLevelClicked;
    static inline Event<> OnLevelEndPopUpOpen;
    static inline Event<> OnLevelEndPopUpClose;

    // Set by the scene.
    /// Opens by itself and closes on the trigger "End"; events "OpeningFinished" and "ClosingFinished".
    Handle<Animator> _levelEndAnimator;
    Handle<AnimEventTriggerDetector> _eventTriggerDetector;
    Handle<Text> _levelText;
    /// One of the two is shown, so that a lost level is not cheered.
    Handle<SceneObject> _wonLook;
    Handle<SceneObject> _lostLook;

protected:
    void OnCreate() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnAfterClose() override { OnLevelEndPopUpClose.Raise(); }

private:
    void OnAnimEventOccured(const std::string& key);
    void OnNextLevelClicked();

    bool _clickEnabled = true;
};

}  // namespace UI::Popups

using UI::Popups::LevelEndPopupUI;
