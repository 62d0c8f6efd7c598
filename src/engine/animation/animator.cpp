/*
 * Runs each animator as a state machine: setters queue signals, and the next Advance takes them,
 * moves the clip time, poses the tracks and makes the timed calls, in that order. Every change to
 * another state goes through Enter, which resets the timing that Advance builds on. Tracks and
 * calls run outside code that may itself enter a state or hide the object, so Advance checks after
 * the calls whether its state still stands.
 */
#include "engine/animation/animator.h"

#include "engine/base/errors.h"
#include "engine/scene/live_list.h"

Animator::State& Animator::State::OnTrigger(std::string trigger) {
    // The empty second part marks a trigger, which thus never equals a bool parameter's signal of
    // the same name.
    _signals.emplace_back(std::move(trigger), std::nullopt);
    return *this;
}

Animator::State& Animator::State::When(std::string parameter, bool value) {
    _signals.emplace_back(std::move(parameter), value);
    return *this;
}

Animator::State& Animator::State::Then(std::string state) {
    _next = std::move(state);
    return *this;
}

Animator::State& Animator::State::Blend(float seconds) {
    _blendSeconds = seconds;
    return *this;
}

Animator::State& Animator::State::SpeedBy(std::string parameter) {
    _speedParameter = std::move(parameter);
    return *this;
}

Animator::State& Animator::AddState(std::string name, AnimationClip clip) {
    // A list keeps its elements in place, so the returned reference and `_current` stay valid when
    // more states are added.
    State& state = _states.emplace_back();
    state._name = std::move(name);
    state._clip = std::move(clip);
    return state;
}

void Animator::SetTrigger(std::string trigger) {
    if (Object().IsActiveInHierarchy()) _pending.emplace_back(std::move(trigger), std::nullopt);
}

void Animator::SetBool(const std::string& parameter, bool value) {
    // Only a change is queued. A parameter not yet known counts as false, so setting it to false
    // first does nothing.
    if (std::exchange(_bools[parameter], value) != value) _pending.emplace_back(parameter, value);
}

bool Animator::GetBool(const std::string& parameter) const {
    return _bools.contains(parameter) && _bools.at(parameter);
}

float Animator::GetFloat(const std::string& parameter) const {
    return _floats.contains(parameter) ? _floats.at(parameter) : 1;
}

bool Animator::HasState(const std::string& state) const {
    return std::ranges::count(_states, state, &State::_name) > 0;
}

void Animator::Play(const std::string& state) {
    const auto found = std::ranges::find(_states, state, &State::_name);
    if (found == _states.end()) throw std::logic_error(Object().Name() + " has no animator state " + state);
    Enter(*found);
}

void Animator::UpdateAll() {
    // Walks a copy, because a clip's call can enable or disable animators and so change the list.
    // Those no longer live by their turn are passed over.
    for (Animator* animator : std::vector(LiveList<Animator>::All())) {
        if (animator->IsLive()) Guarded([&] { animator->Advance(Clock::DeltaTime(animator->timeBase)); });
    }
}

void Animator::OnEnable() {
    LiveList<Animator>::Add(*this);
    if (!_current && !_states.empty()) Enter(_states.front());
}

void Animator::OnDisable() {
    LiveList<Animator>::Remove(*this);
    // With the object still shown, only the component was switched off, and it later goes on from
    // where it was.
    if (Object().IsActiveInHierarchy()) return;
    // Hidden: start over, but come back to whatever the bools ask for.
    _current = nullptr;
    _pending.clear();
    for (const auto& [parameter, value] : _bools) {
        if (value) _pending.emplace_back(parameter, true);
    }
}

void Animator::Enter(State& state) {
    const bool blends = _current && state._blendSeconds > 0;
    _current = &state;
    _clipTime = 0;
    // Without a blend the fade counts as finished from the start. The very first state never
    // fades, having no state before it.
    _stateTime = blends ? 0 : state._blendSeconds;
    _nextCall = 0;
    _resting = false;
    ++_entries;
    // Blend 0 makes the transform tracks note the present pose to fade from.
    Pose(blends ? 0 : 1);
}

void Animator::TakeSignals() {
    // The queue is emptied first, so a signal set while a state is being entered waits for the
    // next update.
    for (const State::Signal& signal : std::exchange(_pending, {})) {
        const auto taker = std::ranges::find_if(
            _states, [&](const State& state) { return std::ranges::count(state._signals, signal) > 0; });
        const bool isTrigger = !signal.second;
        // A bool does not restart the state it already led to, but a trigger does. When several
        // signals are taken in one update, the last one decides.
        if (taker != _states.end() && (isTrigger || &*taker != _current)) Enter(*taker);
    }
}

void Animator::Advance(float seconds) {
    if (!_current && !_states.empty()) Enter(_states.front());
    TakeSignals();
    // Signals are taken before this test, so they can wake a resting animator and also work while
    // time stands still.
    if (!_current || _resting || seconds <= 0) return;

    const State& state = *_current;
    const AnimationClip& clip = state._clip;
    _stateTime += seconds;
    // The speed changes the clip's time alone; the blend keeps its own pace. A negative speed
    // counts as 0.
    _clipTime += seconds * std::max(GetFloat(state._speedParameter), 0.0f);
    if (clip._loops && clip._seconds > 0 && _clipTime >= clip._seconds) {
        // The calls left before the end are made before the time wraps. In a clip of 1 s, going
        // from 0.9 to 1.2 makes those up to 1, then continues at 0.2 with the first call next.
        if (!MakeCallsUpTo(clip._seconds)) return;
        _clipTime = std::fmod(_clipTime, clip._seconds);
        _nextCall = 0;
    }
    const bool blended = _stateTime >= state._blendSeconds;
    Pose(blended ? 1 : Math::SmoothStep(0, state._blendSeconds, _stateTime));
    // The pose comes first, so calls see the objects where this frame puts them. A clip shorter
    // than its blend waits for the blend before the state ends.
    if (!MakeCallsUpTo(_clipTime) || _clipTime < clip._seconds || !blended) return;

    // Set before Play, since Enter clears it; the other way round the next state would stand
    // still.
    _resting = true;
    if (!state._next.empty()) Play(state._next);
}

void Animator::Pose(float blend) {
    AnimationClip& clip = _current->_clip;
    // Capped at the clip's length, so a frame that runs past the end still shows exactly the last
    // pose.
    for (AnimationClip::Track& track : clip._tracks) track(std::min(_clipTime, clip._seconds), blend);
}

bool Animator::MakeCallsUpTo(float time) {
    const int entries = _entries;
    // The count of entries also reveals a call that entered the same state again, which `_current`
    // alone would not show.
    const auto isUndisturbed = [&] { return _current && _entries == entries && IsLive(); };
    while (isUndisturbed() && _nextCall < _current->_clip._calls.size()) {
        const AnimationClip::TimedCall& call = _current->_clip._calls[_nextCall];
        if (call.time > time) break;
        // Moved on before the call: if the call enters a state, `_nextCall` is reset to 0, and
        // counting afterwards would skip that state's first call.
        ++_nextCall;
        call.action();
    }
    return isUndisturbed();
}
