#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "engine/base/handle.h"

struct RoutineRun;

/// What a routine waits for; made by the `Wait` functions below.
struct RoutineWait {
    enum class Kind { Frame, GameSeconds, RealSeconds, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

/// Resumes after the updates of the next frame.
inline RoutineWait WaitFrame() {
    return {RoutineWait::Kind::Frame};
}

/// Resumes in the first later frame in which this much game time has passed.
inline RoutineWait WaitSeconds(float seconds) {
    return {RoutineWait::Kind::GameSeconds, seconds};
}

inline RoutineWait WaitRealSeconds(float seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds};
}

/// Resumes after the next physics step.
inline RoutineWait WaitPhysicsStep() {
    return {RoutineWait::Kind::PhysicsStep};
}

/// Resumes after this frame has been drawn.
inline RoutineWait WaitEndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame};
}

/// A coroutine that does nothing until it is given to `Component::StartRoutine` or awaited by another.
/// Write it as a function that takes its arguments by value, never as a capturing lambda, and with GCC 12 keep
/// `co_await` out of conditions and give an argument that owns memory a name before awaiting with it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(RoutineWait wait);
        std::suspend_always await_transform(Routine&& inner);

        RoutineRun* run = nullptr;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineRun> _run;
};

/// The scheduler behind `Component::StartRoutine`.
namespace Routines {

enum class Phase { AfterPhysicsStep, AfterUpdate, EndOfFrame };

RoutineHandle Start(const Tracked& owner, Routine routine);
void StopAll(const Tracked& owner);
void Resume(Phase phase);

}  // namespace Routines
