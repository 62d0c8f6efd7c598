#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace MiniGame::VuskoVanish_MiniGame::VuskoVanish_Scripts {

/// Counts seconds down and reports once. One made with 0 seconds never reports.
class Timer {
public:
    explicit Timer(float duration) : _remainingSeconds(duration) {}

    Event<> OnTimerEnd;

    float RemainingSeconds() const { return _remainingSeconds; }

    void Tick(float deltaTime) {
        if (_remainingSeconds == 0) return;
        _remainingSeconds -= deltaTime;
        CheckForTimerEnd();
    }

    void CheckForTimerEnd() {
        if (_remainingSeconds > 0) return;
        _remainingSeconds = 0;
        OnTimerEnd.Raise();
    }

private:
    float _remainingSeconds;
};

}  // namespace MiniGame::VuskoVanish_MiniGame::VuskoVanish_Scripts

using MiniGame::VuskoVanish_MiniGame::VuskoVanish_Scripts::Timer;

namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts {

/// Runs a `Timer` in game time from its start.
class TimerBehaviour : public Component {
public:
    // Set by the scene.
    float _duration = 3;
    Event<> _onTimerEnd;

    /// Lets the timer run, or holds it.
    void Set(bool val) { _run = val; }
    void HandleTimerEnd() { _onTimerEnd.Raise(); }
    void DestroyTimer() { DestroyComponent(); }

protected:
    void Start() override {
        _timer.emplace(_duration).OnTimerEnd.Subscribe(*this, &TimerBehaviour::HandleTimerEnd);
        _run = true;
    }

    void Update() override {
        if (_run) _timer->Tick(Clock::DeltaTime());
    }

private:
    std::optional<Timer> _timer;
    bool _run = false;
};

}  // namespace MiniGame::SpinningSanderCleaning_Minigame::Scripts

using MiniGame::SpinningSanderCleaning_Minigame::Scripts::TimerBehaviour;
