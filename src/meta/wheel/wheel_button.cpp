/*
 * Plays a button's named animator states and times callbacks by the length of the clip. A tap goes
 * through OnObjectSelected, which uses up the enabled flag, plays the click state and raises
 * OnTurnClicked; the owner has to call Enable before another tap counts.
 */
#include "meta/wheel/wheel_button.h"

#include "engine/animation/animator.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

Animator& Wheel3DButton::OwnAnimator() const {
    return Object().Require<Animator>();
}

void Wheel3DButton::Activate() {
    // A Deactivate may still have its hiding pending, which would hide the button again just after
    // it is shown.
    Tween::CancelAll(*this);
    Object().SetActive(true);
    PlayAnimationNamed(EnableName, OwnAnimator(), {});
}

void Wheel3DButton::Deactivate() {
    PlayAnimationNamed(DisableName, OwnAnimator(), [this] { Object().SetActive(false); });
}

void Wheel3DButton::ButtonClicked() {
    PlayAnimationNamed(OnClickAnimName, OwnAnimator(), {});
}

void Wheel3DButton::OnObjectSelected(const PointerEventData&) {
    // Cleared before the event is raised, so a handler may enable the button again.
    if (!std::exchange(_enabled, false)) return;
    ButtonClicked();
    OnTurnClicked.Raise();
}

void Wheel3DButton::PlayAnimationNamed(const std::string& name, Animator& animator, Action action, float speed) {
    PlayAnimationNamed(name, animator, 1, std::move(action), {}, speed);
}

void Wheel3DButton::PlayAnimationNamed(const std::string& animationName, Animator& animator, float animationPercentage,
                                       Action onAnimationFinished, Action onPercentageReached, float animationSpeed) {
    // Stays 0 without the state, and both callbacks then run before this returns, the share's
    // first. With a 2 s clip and a share of 0.25 they come after 0.5 s and 2 s.
    float seconds = 0;
    if (animator.HasState(animationName)) {
        animator.SetFloat("Direction", animationSpeed);
        animator.Play(animationName);
        seconds = animator.CurrentClipSeconds();
    }
    CallAfter(seconds * animationPercentage, std::move(onPercentageReached));
    CallAfter(seconds, std::move(onAnimationFinished));
}

void Wheel3DButton::CallAfter(float seconds, Action action) {
    if (!action) return;
    if (seconds <= 0) return action();
    Delay(*this, seconds, std::move(action)).Unscaled();
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
