#pragma once

#include "engine/time/tween.h"
#include "ui/screens/base_ui.h"

class AnimEventTriggerDetector;
class Animator;
class Image;
class ParticleSystem;

// All transitions run in unscaled time.
namespace UI::Transition {

/// Stays open for as long as its particles can live.
class TransitionParticleUI : public TransitionUI {
public:
    virtual float MaxParticleLifeTime() const = 0;

protected:
    void OnBeforeOpen(const std::any&) override { _closing.Cancel(); }
    void OnAfterOpen(const std::any& parameters) override;

private:
    Tween _closing;
};

class MinigameTransitionParticleUI : public TransitionParticleUI {
public:
    // Set by the scene.
    /// Plays by itself when shown. Of several, the one that lasts longest.
    Handle<ParticleSystem> _particleSystem;

    float MaxParticleLifeTime() const override;
};

class TransitionAnimationUI : public TransitionUI {
public:
    // Set by the scene.
    /// Trigger "Play"; the event "AnimFinish" closes the transition.
    Handle<Animator> _animator;
    Handle<AnimEventTriggerDetector> _animEventTriggerDetector;

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
};

/// Base of the transitions that tweens play.
class TweenTrasitionUI : public TransitionUI {};

/// Fades a full-screen image in, and out again on `CloseYourself`.
class AlphaTweenTransitionUI : public TweenTrasitionUI {
public:
    // Set by the scene.
    Handle<Image> _image;

    Event<> ImageShown;

    void CloseYourself();

protected:
    void OnAfterOpen(const std::any& parameters) override;

private:
    void Fade(float from, float to, Action onComplete);

    Tween _alphaTween;
};

}  // namespace UI::Transition

using UI::Transition::AlphaTweenTransitionUI;
using UI::Transition::MinigameTransitionParticleUI;
using UI::Transition::TransitionAnimationUI;
