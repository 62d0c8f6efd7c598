#pragma once

#include "content/screens/depths.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "platform/look/look.h"

/// What the screens' content has in common.
namespace Content {

/// A closed screen of this kind on a canvas of its own.
template <class Screen, class Kind>
Screen& AddScreen(SceneObject& screens, Kind kind, int depth) {
    Screen& screen = Look::AddCanvas(screens, EnumName(kind), depth).Object().SetActive(false).template Add<Screen>();
    screen._type = kind;
    return screen;
}

inline Animator& AddUnscaledAnimator(SceneObject& object) {
    Animator& animator = object.Add<Animator>();
    animator.timeBase = TimeBase::Unscaled;
    return animator;
}

/// For `AnimationClip::Value`: the opacity of an object and all below it.
inline std::function<void(float)> OpacityOf(SceneObject& object) {
    return [&group = object.GetOrAdd<CanvasGroup>()](float alpha) { group.alpha = alpha; };
}

/// Scale keys that grow from nothing at `start` and overshoot a little.
inline Keyframes<float> PopIn(float start, float seconds = 0.3f) {
    return {{start, 0}, {start + seconds, 1, Ease::OutBack}};
}

/// Rotation keys for a turn in the plane of the screen; positive is anticlockwise.
inline Keyframes<Vector3> Spin(float fromDegrees, float toDegrees, float start, float end, Ease ease = Ease::Linear) {
    return {{start, {0, 0, fromDegrees}}, {end, {0, 0, toDegrees}, ease}};
}

}  // namespace Content
