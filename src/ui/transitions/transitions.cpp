/*
 * Lets transitions close themselves: the particle kind after a delay as long as its particles can
 * live, the animated kind when its animation raises an event, the fading kind once its fade-out
 * has ended.
 */
#include "ui/transitions/transitions.h"

#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"

namespace UI::Transition {
namespace {

constexpr float kShownAlpha = 230 / 255.0f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void TransitionParticleUI::OnAfterOpen(const std::any&) {
    // Kept in a member so that reopening can cancel a close still pending from the last run.
    _closing = Delay(*this, MaxParticleLifeTime(), [this] { Close(); }).Unscaled();
}

float MinigameTransitionParticleUI::MaxParticleLifeTime() const {
    // The last particle may be born just as emission ends: 2 s of emission and lives of up to 3 s
    // give 5 s.
    return _particleSystem->settings.seconds + _particleSystem->settings.lifetime.max;
}

void TransitionAnimationUI::OnBeforeOpen(const std::any&) {
    _animEventTriggerDetector->AnimEventOccured.Subscribe(*this, [this](const std::string& key) {
        if (key == "AnimFinish") Close();
    });
}

void TransitionAnimationUI::OnAfterOpen(const std::any&) {
    _animator->SetTrigger("Play");
}

void TransitionAnimationUI::OnBeforeClose() {
    // Without this, reopening would add a second subscriber.
    _animEventTriggerDetector->AnimEventOccured.UnsubscribeAll(*this);
}

void AlphaTweenTransitionUI::OnAfterOpen(const std::any&) {
    Fade(0, kShownAlpha, [this] { ImageShown.Raise(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
    Fade(kShownAlpha, 0, [this] { Close(); });
}

void AlphaTweenTransitionUI::Fade(float from, float to, Action onComplete) {
    // Stopped first, so that two fades never set the alpha in turns.
    _alphaTween.Cancel(true);
    const auto show = [this](float alpha) { _image->color.a = alpha; };
    show(from);
    _alphaTween = Tween::Value(*this, from, to, kFadeSeconds, show).Unscaled().OnComplete(std::move(onComplete));
}

}  // namespace UI::Transition
