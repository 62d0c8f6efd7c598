/*
 * Runs timed changes: each frame `UpdateAll` moves the tweens in one shared list on, and each
 * passes its eased progress to a callback that writes a value. The factory functions all end in
 * `NewTween`, and most wrap their setter as a function of progress from 0 to 1. Callers hold only
 * weak handles, whose changes go through `With` and do nothing once the tween is over. Cancelling
 * or failing merely marks a tween as ended; the list drops it at the end of `UpdateAll`, so
 * callbacks may start and cancel tweens freely.
 */
#include "engine/time/tween.h"

#include <optional>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/scene/scene_object.h"

// Owned by the list in `Tweens`; a `Tween` handle refers to it weakly and so never keeps it alive.
struct TweenState {
    TrackingId owner;
    /// Given the eased progress.
    std::function<void(float)> apply;
    std::vector<Action> onStart;
    std::vector<Action> onComplete;
    Action onLap;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;
    TimeBase base = TimeBase::Game;
    // Length of one lap, not of the whole tween.
    float seconds = 0;
    // Counts down to zero or just below; no longer read once `started` is set.
    double delay = 0;
    double elapsed = 0;
    // Laps still to play, the current one included; `kForever` is never counted down.
    int lapsLeft = 1;
    bool pingPong = false;
    bool backwards = false;
    bool started = false;
    bool paused = false;
    bool ended = false;

    bool IsOver() const { return ended || !owner.IsAlive(); }
};

namespace {

/// Frame times are floats, so that a sum of them can fall just short of a round duration.
constexpr double kRounding = 1e-5;

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

std::shared_ptr<TweenState> NewTween(const Tracked& owner, float seconds) {
    const auto& state = PerRun<Tweens>().all.emplace_back(std::make_shared<TweenState>());
    state->owner = owner.Id();
    state->seconds = seconds;
    return state;
}

// Takes the list by value: callers move theirs in, which empties it, so no action runs twice and
// an action may add others without disturbing this loop.
void CallAll(std::vector<Action> actions) {
    for (const Action& action : actions) action();
}

void Apply(TweenState& tween, float progress) {
    if (!tween.apply) return;
    // Flipped before easing, so the way back retraces the way out: a quarter of the way back gives
    // the same value as three quarters of the way out.
    if (tween.backwards) progress = 1 - progress;
    tween.apply(tween.curve ? tween.curve->Evaluate(progress) : Eased(tween.ease, progress));
}

void EndLap(TweenState& tween) {
    if (tween.lapsLeft != Tween::kForever && --tween.lapsLeft <= 0) {
        // Marked before the actions run, so that a `Cancel` from one of them finds the tween
        // already over.
        tween.ended = true;
        CallAll(std::move(tween.onComplete));
        return;
    }
    // Carries the overshoot into the next lap: with laps of 0.5 s, an elapsed 0.53 leaves 0.03.
    // The cap holds the backlog to one lap after a long frame: 1.7 leaves 0.5, not 1.2. A lap
    // without length starts again from 0.
    tween.elapsed = tween.seconds > 0 ? std::min<double>(tween.elapsed - tween.seconds, tween.seconds) : 0;
    tween.backwards ^= tween.pingPong;
    if (tween.onLap) tween.onLap();
}

// Moves one tween on by a frame and ends at most one lap, however long the frame was. While its
// clock stands still nothing happens, so even a tween of zero seconds waits for time to pass.
void Advance(TweenState& tween) {
    double delta = Clock::DeltaTime(tween.base);
    if (delta <= 0) return;
    if (!tween.started) {
        tween.delay -= delta;
        if (tween.delay > kRounding) return;
        // Only the part of the frame after the delay counts as movement: a delay of 0.1 s in
        // frames of 0.03 s stands at -0.02 after the fourth, so the tween begins with 0.02 s.
        // Without a delay the whole frame counts.
        delta = std::clamp(-tween.delay, 0.0, delta);
        tween.started = true;
        CallAll(std::move(tween.onStart));
        // An action may have cancelled the tween or ended its owner; nothing may be written then.
        if (tween.IsOver()) return;
    }
    tween.elapsed += delta;
    // With a duration of zero this is true at once, which also keeps the division below from being
    // reached.
    const bool lapIsOver = tween.elapsed + kRounding >= tween.seconds;
    Apply(tween, lapIsOver ? 1 : static_cast<float>(tween.elapsed / tween.seconds));
    if (lapIsOver && !tween.IsOver()) EndLap(tween);
}

/// A tween of a property of `object`, from the value that `read` gives when the tween first moves.
template <class Read, class Write>
Tween FromCurrent(SceneObject& object, float seconds, Read read, Write write) {
    // Filled at the first write, after any delay, and then kept for all laps, so a repeat starts
    // again from the same value and a ping-pong returns to it.
    std::optional<decltype(read())> from;
    return Tween::Value(object, 0.0f, 1.0f, seconds, [from, read, write](float t) mutable {
        if (!from) from = read();
        write(*from, t);
    });
}

/// Lands exactly on `to`, which plain interpolation can miss by a rounding error.
template <class T>
T Between(const T& from, const T& to, float t) {
    return t == 1 ? to : Math::LerpUnclamped(from, to, t);
}

using Getter = Vector3 (SceneObject::*)() const;

Tween ToVector(SceneObject& object, Getter get, SceneObject& (SceneObject::*set)(Vector3), Vector3 to, float seconds) {
    return FromCurrent(
        object, seconds, [&object, get] { return (object.*get)(); },
        [&object, set, to](Vector3 from, float t) { (object.*set)(Between(from, to, t)); });
}

Tween ToAxis(SceneObject& object, Getter get, SceneObject& (SceneObject::*set)(Axis, float), Axis axis, float to,
             float seconds) {
    return FromCurrent(
        object, seconds, [&object, get, axis] { return (object.*get)()[static_cast<int>(axis)]; },
        [&object, set, axis, to](float from, float t) { (object.*set)(axis, Between(from, to, t)); });
}

// The target is converted once, when the tween is made. `slerp` takes the shorter arc, so a turn
// of more than 180 degrees needs `Turn`.
Tween ToRotation(SceneObject& object, Quaternion (SceneObject::*get)() const,
                 SceneObject& (SceneObject::*set)(Quaternion), Vector3 degrees, float seconds) {
    return FromCurrent(
        object, seconds, [&object, get] { return (object.*get)(); },
        [&object, set, to = Math::Euler(degrees)](Quaternion from, float t) {
            (object.*set)(glm::slerp(from, to, t));
        });
}

template <class T>
Tween OfValue(const Tracked& owner, T from, T to, float seconds, std::function<void(T)> apply) {
    return Tween::Value(owner, 0.0f, 1.0f, seconds,
                        [from, to, apply = std::move(apply)](float t) { apply(Between(from, to, t)); });
}

}  // namespace

// Without `apply` the tween still runs and calls its actions, as a plain timer.
Tween Tween::Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    const auto state = NewTween(owner, seconds);
    if (apply) state->apply = [from, to, apply = std::move(apply)](float t) { apply(Between(from, to, t)); };
    return Tween(state);
}

Tween Tween::Value(const Tracked& owner, Vector2 from, Vector2 to, float seconds, std::function<void(Vector2)> apply) {
    return OfValue(owner, from, to, seconds, std::move(apply));
}

Tween Tween::Value(const Tracked& owner, Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> apply) {
    return OfValue(owner, from, to, seconds, std::move(apply));
}

Tween Tween::Value(const Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return OfValue(owner, from, to, seconds, std::move(apply));
}

Tween Tween::Move(SceneObject& object, Vector3 to, float seconds) {
    return ToVector(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::Move(SceneObject& object, Axis axis, float to, float seconds) {
    return ToAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vector3 to, float seconds) {
    return ToVector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Axis axis, float to, float seconds) {
    return ToAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vector3 to, float seconds) {
    return ToVector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vector3(to), seconds);
}

Tween Tween::Scale(SceneObject& object, Axis axis, float to, float seconds) {
    return ToAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis, to, seconds);
}

Tween Tween::Rotate(SceneObject& object, Vector3 toDegrees, float seconds) {
    return ToRotation(object, &SceneObject::Rotation, &SceneObject::SetRotation, toDegrees, seconds);
}

Tween Tween::RotateLocal(SceneObject& object, Vector3 toDegrees, float seconds) {
    return ToRotation(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, toDegrees, seconds);
}

Tween Tween::Turn(SceneObject& object, Vector3 localAxis, float degrees, float seconds) {
    return FromCurrent(
        object, seconds, [&object] { return object.LocalRotation(); },
        [&object, localAxis, degrees](Quaternion from, float t) {
            // Scales the angle instead of interpolating between two rotations, which would lose
            // full turns: 720 degrees at progress 0.25 gives 180. Multiplying on the right turns
            // about the object's own axis.
            object.SetLocalRotation(from * Math::AngleAxis(degrees * t, localAxis));
        });
}

void Tween::CancelAll(const Tracked& owner) {
    // Only marks them, without calling `onComplete`. Erasing here would upset `UpdateAll` when a
    // callback cancels.
    for (const auto& tween : PerRun<Tweens>().all) tween->ended |= tween->owner == owner.Id();
}

void Tween::CancelAll(const SceneObject& object) {
    // The cast picks the overload for a single owner; without it this function would call itself.
    CancelAll(static_cast<const Tracked&>(object));
    for (const auto& component : object.Components()) CancelAll(*component);
}

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the state alive while `change` runs, and `change` runs before this
    // returns, so the callers' lambdas may capture their arguments by reference.
    if (const auto state = _state.lock(); state && !state->IsOver()) change(*state);
    return *this;
}

Tween Tween::Ease(::Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

// A curve takes precedence over an `Ease` value, whichever was set last, because `Apply` looks for
// it first.
Tween Tween::Ease(Curve curve) const {
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& tween) { tween.base = unscaled ? TimeBase::Unscaled : TimeBase::Game; });
}

// Counts from the current lap. `Repeat(3)` plays three laps, and 0 still plays one, since the
// count is checked only at the end of a lap.
Tween Tween::Repeat(int times) const {
    return With([&](TweenState& tween) { tween.lapsLeft = times; });
}

Tween Tween::PingPong(int times) const {
    // There and back are two laps, so 3 times makes 6. The endless value must not be doubled, as
    // -2 would end after the first lap.
    return Repeat(times == kForever ? kForever : 2 * times).With([](TweenState& tween) { tween.pingPong = true; });
}

// Empty actions are dropped here because `CallAll` calls each one unchecked.
Tween Tween::OnStart(Action action) const {
    return action ? With([&](TweenState& tween) { tween.onStart.push_back(std::move(action)); }) : *this;
}

Tween Tween::OnComplete(Action action) const {
    return action ? With([&](TweenState& tween) { tween.onComplete.push_back(std::move(action)); }) : *this;
}

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->IsOver();
}

void Tween::Cancel(bool callOnComplete) const {
    With([&](TweenState& tween) {
        tween.ended = true;
        if (callOnComplete) CallAll(std::move(tween.onComplete));
    });
}

void Tween::Pause() const {
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::SetDuration(float seconds) const {
    // The elapsed time stays, so progress can jump: 1 s into 2 s is half way, but only a quarter
    // after a change to 4 s.
    With([&](TweenState& tween) { tween.seconds = seconds; });
}

void Tween::UpdateAll() {
    auto& all = PerRun<Tweens>().all;
    // A tween made by another's callback first moves in the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Callbacks may add to the list and make it reallocate. This reference survives that
        // because it points to the state itself, not to a list entry.
        TweenState& tween = *all[i];
        if (tween.IsOver() || tween.paused) continue;
        // Cleared only when `Advance` returns normally, so a tween whose callback throws is ended
        // instead of failing again each frame.
        bool failed = true;
        Guarded([&] {
            Advance(tween);
            failed = false;
        });
        tween.ended |= failed;
    }
    // Must wait until the loop is done, since erasing earlier would shift the indices.
    std::erase_if(all, [](const auto& tween) { return tween->IsOver(); });
}

// The wait is the tween's duration, not its delay, so the action runs on completion; a further
// `Delay` on the result adds to it.
Tween Delay(const Tracked& owner, float seconds, Action action) {
    return Tween(NewTween(owner, seconds)).OnComplete(std::move(action));
}

Tween Every(const Tracked& owner, float firstSeconds, float intervalSeconds, Action action) {
    const auto state = NewTween(owner, intervalSeconds);
    state->onLap = action;
    return Tween(state).Delay(firstSeconds).OnStart(std::move(action)).Repeat();
}
