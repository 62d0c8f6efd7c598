/*
 * Turns keyframes into tracks, closures that the animator calls with a clip time and a blend. The
 * transform tracks share one builder, which fades from a remembered pose; the other tracks ignore
 * the blend and apply their sampled value at once. Timed calls are kept apart from the tracks,
 * sorted by time.
 */
#include "engine/animation/animation_clip.h"

namespace {

template <class T>
T Sample(const Keyframes<T>& keys, float time) {
    // The first key strictly later than `time`, so the span divided by below is never zero. With
    // keys at 0, 0.1 and 0.4, time 0.1 already lies in the span from 0.1 to 0.4, at progress 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    // Before the first key its value holds. An empty list also ends up here, and at() throws.
    if (next == keys.begin()) return keys.at(0).value;
    const Keyframe<T>& last = *std::prev(next);
    // A bool has nothing in between and keeps the last key's value until the next key.
    if constexpr (!std::is_same_v<T, bool>) {
        if (next != keys.end()) {
            const float progress = Math::InverseLerp(last.time, next->time, time);
            // Unclamped, so that an ease which overshoots can carry the value past its key.
            return Math::LerpUnclamped(last.value, next->value, Eased(next->ease, progress));
        }
    }
    return last.value;
}

Vector3 Mix(Vector3 from, Vector3 to, float blend) {
    return Math::Lerp(from, to, blend);
}

Quaternion Mix(Quaternion from, Quaternion to, float blend) {
    return glm::slerp(from, to, blend);
}

/// A track over one part of a transform, which fades in from the pose the object had when the clip began.
template <class T, class SampleAt>
auto TransformTrack(SceneObject& target, T (SceneObject::*get)() const, SceneObject& (SceneObject::*set)(T),
                    SampleAt sample) {
    // The closure is mutable because it keeps `from` between calls. The handle lets the track do
    // nothing once its object is gone.
    return [object = Handle(target), get, set, sample, from = T()](float time, float blend) mutable {
        if (!object) return;
        // A fade must begin with a call at blend 0, which Animator::Enter makes; otherwise `from`
        // would be a stale pose.
        if (blend == 0) from = ((*object).*get)();
        ((*object).*set)(blend < 1 ? Mix(from, sample(time), blend) : sample(time));
    };
}

}  // namespace

AnimationClip& AnimationClip::Loop() {
    _loops = true;
    return *this;
}

AnimationClip& AnimationClip::Position(SceneObject& object, Keyframes<Vector3> keys) {
    _tracks.push_back(TransformTrack(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                                     [keys = std::move(keys)](float time) { return Sample(keys, time); }));
    return *this;
}

AnimationClip& AnimationClip::Rotation(SceneObject& object, Keyframes<Vector3> keys) {
    _tracks.push_back(TransformTrack(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation,
                                     [keys = std::move(keys)](float time) { return Math::Euler(Sample(keys, time)); }));
    return *this;
}

AnimationClip& AnimationClip::Scale(SceneObject& object, Keyframes<float> keys) {
    Keyframes<Vector3> uniform;
    // One number becomes the same scale on all three axes, so that Stretch can do the rest.
    for (const Keyframe<float>& key : keys) uniform.push_back({key.time, Vector3(key.value), key.ease});
    return Stretch(object, std::move(uniform));
}

AnimationClip& AnimationClip::Stretch(SceneObject& object, Keyframes<Vector3> keys) {
    _tracks.push_back(TransformTrack(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale,
                                     [keys = std::move(keys)](float time) { return Sample(keys, time); }));
    return *this;
}

AnimationClip& AnimationClip::Active(SceneObject& object, Keyframes<bool> keys) {
    // Visibility switches as soon as the state is entered, even while the transform tracks are
    // still fading in.
    _tracks.push_back([object = Handle(object), keys = std::move(keys)](float time, float) {
        if (object) object->SetActive(Sample(keys, time));
    });
    return *this;
}

AnimationClip& AnimationClip::Value(std::function<void(float)> apply, Keyframes<float> keys) {
    _tracks.push_back(
        [apply = std::move(apply), keys = std::move(keys)](float time, float) { apply(Sample(keys, time)); });
    return *this;
}

AnimationClip& AnimationClip::Tint(std::function<void(Color)> apply, Keyframes<Color> keys) {
    _tracks.push_back(
        [apply = std::move(apply), keys = std::move(keys)](float time, float) { apply(Sample(keys, time)); });
    return *this;
}

AnimationClip& AnimationClip::Call(float time, Action action) {
    // Placed behind calls of the same time, so these run in the order they were added.
    const auto place = std::ranges::upper_bound(_calls, time, {}, &TimedCall::time);
    // A time past the end is moved to the end: in a clip of 0.4 s a call at 0.5 is made at 0.4.
    // The order still holds, as no stored time exceeds the clip's length.
    _calls.insert(place, {std::min(time, _seconds), std::move(action)});
    return *this;
}
