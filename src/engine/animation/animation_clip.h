#pragma once

#include <functional>
#include <vector>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "engine/time/ease.h"

template <class T>
struct Keyframe {
    float time;
    T value;
    /// How the value arrives here from the key before.
    Ease ease = Ease::InOutSine;
};

/// Ascending in time; the first and last values hold before and after.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// Keyframed tracks over some objects, and calls at fixed times. A clip belongs to one copy of a template:
///
///     AnimationClip(0.4f).Scale(lid, {{0, 1}, {0.1f, 1.2f}, {0.4f, 1, Ease::OutBounce}}).Call(0.4f, onOpened)
class AnimationClip {
public:
    /// A clip without tracks leaves everything as it is.
    explicit AnimationClip(float seconds = 0) : _seconds(seconds) {}

    AnimationClip& Loop();
    /// The transform tracks are local to the object's parent.
    AnimationClip& Position(SceneObject& object, Keyframes<Vector3> keys);
    /// Euler angles, interpolated as numbers, so that 0 to 720 is two turns.
    AnimationClip& Rotation(SceneObject& object, Keyframes<Vector3> keys);
    AnimationClip& Scale(SceneObject& object, Keyframes<float> keys);
    AnimationClip& Stretch(SceneObject& object, Keyframes<Vector3> keys);
    /// Shows or hides an object from each key's time on.
    AnimationClip& Active(SceneObject& object, Keyframes<bool> keys);
    /// Any other property. What `apply` refers to must live as long as the animator.
    AnimationClip& Value(std::function<void(float)> apply, Keyframes<float> keys);
    AnimationClip& Tint(std::function<void(Color)> apply, Keyframes<Color> keys);
    /// A clip event: `action` is called each time the clip passes `time`.
    AnimationClip& Call(float time, Action action);

    float Seconds() const { return _seconds; }

private:
    friend class Animator;

    /// Given the time in the clip and how far the blend into the clip has come; 0 asks it to note the present pose.
    using Track = std::function<void(float time, float blend)>;

    struct TimedCall {
        float time;
        Action action;
    };

    float _seconds;
    bool _loops = false;
    std::vector<Track> _tracks;
    std::vector<TimedCall> _calls;
};
