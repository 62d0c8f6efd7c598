#pragma once

#include <string>

#include "core/framework/input_relay.h"
#include "engine/time/tween.h"

class Animator;

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// An animated 3D button, with its animator on the same object. A tap disables it until it is enabled again.
class Wheel3DButton : public TrackedFingerInput {
public:
    // Set by the scene.
    /// The names of its animator's states.
    std::string EnableName;
    std::string DisableName;
    std::string OnClickAnimName;

    Event<> OnTurnClicked;

    Wheel3DButton() { _multiTouchSupport = false; }

    void Activate();
    /// Hides it when its animation has ended.
    void Deactivate();
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }
    bool TakesTaps() const { return _enabled; }
    void ButtonClicked();

    /// Calls `action` when the state has played, in unscaled time; at once when the animator has no such state.
    void PlayAnimationNamed(const std::string& name, Animator& animator, Action action, float speed = 1);
    /// Also calls back when this share of the state has played.
    void PlayAnimationNamed(const std::string& animationName, Animator& animator, float animationPercentage,
                            Action onAnimationFinished, Action onPercentageReached, float animationSpeed = 1);

protected:
    void OnObjectSelected(const PointerEventData& data) override;
    void OnObjectDragged(const PointerEventData&) override {}
    void OnObjectReleased(const PointerEventData&) override {}

private:
    Animator& OwnAnimator() const;
    void CallAfter(float seconds, Action action);

    bool _enabled = false;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
