#pragma once

#include <functional>
#include <memory>

#include "engine/events/event.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/time/clock.h"
#include "engine/time/ease.h"

class SceneObject;
struct TweenState;

/// Refers to one running tween; copying is cheap, and every operation is harmless once the tween has ended.
/// A tween runs in game time unless told otherwise, ends with its owner and goes on while its object is inactive.
/// One that moves an object is owned by it and starts from wherever the object is when its delay is over.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Value(const Tracked& owner, Vector2 from, Vector2 to, float seconds,
                       std::function<void(Vector2)> apply);
    static Tween Value(const Tracked& owner, Vector3 from, Vector3 to, float seconds,
                       std::function<void(Vector3)> apply);
    static Tween Value(const Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

    static Tween Move(SceneObject& object, Vector3 to, float seconds);
    static Tween Move(SceneObject& object, Axis axis, float to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vector3 to, float seconds);
    static Tween MoveLocal(SceneObject& object, Axis axis, float to, float seconds);
    static Tween Scale(SceneObject& object, Vector3 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Axis axis, float to, float seconds);
    /// Turns the short way to these Euler angles.
    static Tween Rotate(SceneObject& object, Vector3 toDegrees, float seconds);
    static Tween RotateLocal(SceneObject& object, Vector3 toDegrees, float seconds);
    /// Turns about one of the object's own axes by any angle, several full turns included.
    static Tween Turn(SceneObject& object, Vector3 localAxis, float degrees, float seconds);

    /// Cancels the tweens of `owner`.
    static void CancelAll(const Tracked& owner);
    /// Cancels the tweens of an object and of its components.
    static void CancelAll(const SceneObject& object);

    Tween Ease(::Ease ease) const;
    /// Eases by an authored curve over [0, 1].
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// Runs in unscaled time.
    Tween Unscaled(bool unscaled = true) const;
    /// Plays `times` times in all.
    Tween Repeat(int times = kForever) const;
    /// Plays there and back `times` times.
    Tween PingPong(int times = kForever) const;
    /// Called when the delay is over.
    Tween OnStart(Action action) const;
    /// Called once at the very end, after the actions added before it.
    Tween OnComplete(Action action) const;

    /// True until it completes or is cancelled, also while delayed or paused.
    bool IsRunning() const;
    void Cancel(bool callOnComplete = false) const;
    void Pause() const;
    void Resume() const;
    void SetDuration(float seconds) const;

    /// Moves all tweens on by a frame. For `Engine` only.
    static void UpdateAll();

private:
    friend Tween Delay(const Tracked&, float, Action);
    friend Tween Every(const Tracked&, float, float, Action);
    explicit Tween(const std::shared_ptr<TweenState>& state) : _state(state) {}

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

/// Calls `action` after `seconds`, unless `owner` has gone by then.
Tween Delay(const Tracked& owner, float seconds, Action action);

/// Calls `action` after `firstSeconds` and then every `intervalSeconds`, until cancelled or `owner` has gone.
Tween Every(const Tracked& owner, float firstSeconds, float intervalSeconds, Action action);
