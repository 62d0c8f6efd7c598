/*
 * Runs coroutines that pause for frames, seconds, physics steps or other routines. `Start` runs a
 * routine at once up to its first wait; `Resume` then continues, in each phase, the runs whose
 * wait is due. Awaiting a wait or an inner routine only records it on the run and suspends, and
 * the loop in `Advance` decides what happens next. Stopping only sets a flag, which that loop and
 * `Resume` act on.
 */
#include "engine/time/routine.h"

#include <vector>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/time/clock.h"

using Routines::Phase;
using WaitKind = RoutineWait::Kind;

/// A started routine together with the routines it is waiting on, innermost last.
struct RoutineRun {
    TrackingId owner;
    std::vector<Routine> stack;
    bool stopped = false;
    bool waiting = false;
    WaitKind waitKind = WaitKind::Frame;
    std::int64_t waitFrame = 0;
    double wakeTime = 0;

    bool IsOver() const { return stopped || !owner.IsAlive(); }

    void Push(Routine routine) {
        routine._frame.promise().run = this;
        stack.push_back(std::move(routine));
    }

    void Wait(RoutineWait wait) {
        waiting = true;
        waitKind = wait.kind;
        waitFrame = Clock::FrameCount();
        // Needs `waitKind` set already, since that picks the clock.
        wakeTime = WaitClock() + wait.seconds;
    }

    double WaitClock() const { return waitKind == WaitKind::RealSeconds ? Clock::RealTime() : Clock::Time(); }

    bool IsDue(Phase phase) const {
        constexpr double kRounding = 1e-5;
        if (waitKind == WaitKind::PhysicsStep) return phase == Phase::AfterPhysicsStep;
        if (waitKind == WaitKind::EndOfFrame) return phase == Phase::EndOfFrame;
        // The frame check makes even a wait of 0 seconds last until a later frame.
        return phase == Phase::AfterUpdate && Clock::FrameCount() > waitFrame && WaitClock() + kRounding >= wakeTime;
    }

    /// Runs until the next wait. A routine that throws is over.
    void Advance() {
        bool failed = true;
        Guarded([&] {
            for (waiting = false; !waiting && !stack.empty() && !IsOver();) {
                // Copied out, because resuming may push an inner routine and move the stack's
                // elements. The inner one then runs on the next turn of the loop, and its caller
                // goes on once it is popped.
                const Routine::Frame frame = stack.back()._frame;
                frame.resume();
                if (frame.done()) stack.pop_back();
            }
            // Reached only if nothing was thrown, so a throw leaves `failed` true and ends the
            // whole stack.
            failed = false;
        });
        stopped |= failed || stack.empty();
    }
};

std::suspend_always Routine::promise_type::await_transform(RoutineWait wait) {
    run->Wait(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    run->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->IsOver();
}

void RoutineHandle::Stop() {
    // A routine that stops itself still runs on to its next suspension.
    if (const auto run = _run.lock()) run->stopped = true;
}

namespace Routines {
namespace {

// Runs are held by pointer, so the address a promise keeps stays good when the list grows.
struct Scheduler {
    std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace

RoutineHandle Start(const Tracked& owner, Routine routine) {
    const auto run = std::make_shared<RoutineRun>();
    run->owner = owner.Id();
    run->Push(std::move(routine));
    PerRun<Scheduler>().runs.push_back(run);
    run->Advance();
    return RoutineHandle(run);
}

void StopAll(const Tracked& owner) {
    for (const auto& run : PerRun<Scheduler>().runs) run->stopped |= run->owner == owner.Id();
}

void Resume(Phase phase) {
    auto& runs = PerRun<Scheduler>().runs;
    // Only here is no routine running, so only here may their frames be freed.
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
    // The count is taken beforehand and the list is indexed, because a resumed routine may start
    // others. Those have already run to their first wait and are left for a later call.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (!run.IsOver() && run.IsDue(phase)) run.Advance();
    }
}

}  // namespace Routines
