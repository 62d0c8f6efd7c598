#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/time/clock.h"

/// A state machine over clips. It starts in its first state, holds still while disabled, and returns to the first
/// state when its object is shown again.
///
///     animator.AddState("Idle", breathing);
///     animator.AddState("Hurt", flinch).OnTrigger("Hurt").Then("Idle").Blend(0.1f);
class Animator : public Component {
public:
    class State {
    public:
        /// Entered, from any state, when the trigger is set; entering the current state restarts it.
        State& OnTrigger(std::string trigger);
        /// Entered, from any other state, when the bool parameter changes to `value`.
        State& When(std::string parameter, bool value);
        /// The state that follows when the clip ends. Without one the last pose holds.
        State& Then(std::string state);
        /// Transform tracks fade in from the present pose over this time.
        State& Blend(float seconds);
        /// Plays at the rate of a float parameter.
        State& SpeedBy(std::string parameter);

    private:
        friend class Animator;

        /// A trigger, or a bool parameter with its new value.
        using Signal = std::pair<std::string, std::optional<bool>>;

        std::string _name;
        AnimationClip _clip;
        std::vector<Signal> _signals;
        std::string _next;
        std::string _speedParameter;
        float _blendSeconds = 0;
    };

    // Set by the scene.
    TimeBase timeBase = TimeBase::Game;

    State& AddState(std::string name, AnimationClip clip = AnimationClip());

    /// Triggers take effect in order at the animator's next update. One that no state takes, or that is set while
    /// the object is hidden, is dropped.
    void SetTrigger(std::string trigger);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void SetFloat(const std::string& parameter, float value) { _floats[parameter] = value; }
    /// 1 until it is set.
    float GetFloat(const std::string& parameter) const;

    bool HasState(const std::string& state) const;
    /// Enters a state at once.
    void Play(const std::string& state);
    std::string CurrentState() const { return _current ? _current->_name : std::string(); }
    float CurrentClipSeconds() const { return _current ? _current->_clip.Seconds() : 0; }

    /// Moves all animators on by a frame. For `Engine` only.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Enter(State& state);
    void TakeSignals();
    void Advance(float seconds);
    void Pose(float blend);
    /// False when a call left the state, or the animator no longer live.
    bool MakeCallsUpTo(float time);

    std::list<State> _states;
    std::vector<State::Signal> _pending;
    std::map<std::string, bool> _bools;
    std::map<std::string, float> _floats;
    State* _current = nullptr;
    float _clipTime = 0;
    float _stateTime = 0;
    std::size_t _nextCall = 0;
    /// Counts entries into states, to notice one made by a clip's own call.
    int _entries = 0;
    bool _resting = false;
};
