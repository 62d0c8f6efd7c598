/*
 * Turns the real length of a frame into capped, scaled game time and deals that out again in fixed
 * physics steps. `BeginFrame` comes first in a frame, then `NextStep` is called until it returns
 * false. Real time runs on even while game time is held.
 */
#include "engine/time/clock.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace Clock {
namespace {

struct State {
    Date startDate;
    double time = 0;
    double realTime = 0;
    /// Game time that no physics step has covered yet.
    double unstepped = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    int holds = 0;
    bool inStep = false;
};

State& Get() {
    return PerRun<State>();
}

}  // namespace

float DeltaTime() {
    return Get().inStep ? kStepSeconds : Get().delta;
}

float UnscaledDeltaTime() {
    return Get().unscaledDelta;
}

float DeltaTime(TimeBase base) {
    return base == TimeBase::Game ? DeltaTime() : std::min(UnscaledDeltaTime(), kLongestFrameSeconds);
}

double Time() {
    return Get().time;
}

double RealTime() {
    return Get().realTime;
}

Date Now() {
    return Get().startDate + std::chrono::duration_cast<Date::duration>(std::chrono::duration<double>(RealTime()));
}

std::int64_t FrameCount() {
    return Get().frame;
}

float TimeScale() {
    return Get().scale;
}

void SetTimeScale(float scale) {
    Get().scale = std::max(scale, 0.0f);
}

// Holds are counted, so they may overlap; game time moves again at the first `BeginFrame` after
// the last one ends.
Hold::Hold() {
    ++Get().holds;
}

Hold::~Hold() {
    --Get().holds;
}

bool IsHeld() {
    return Get().holds > 0;
}

void Skip(double seconds) {
    Get().realTime += seconds;
}

void SetStartDate(Date date) {
    Get().startDate = date;
}

void BeginFrame(double realSeconds) {
    State& state = Get();
    ++state.frame;
    state.realTime += realSeconds;
    state.unscaledDelta = static_cast<float>(realSeconds);
    // The cap comes before the scale: 0.25 s at scale 0.5 gives 0.1 * 0.5 = 0.05 s, so two steps
    // of 0.02 s and 0.01 s left over for later frames.
    state.delta = state.holds > 0 ? 0 : std::min(state.unscaledDelta, kLongestFrameSeconds) * state.scale;
    state.time += state.delta;
    state.unstepped += state.delta;
}

bool NextStep() {
    State& state = Get();
    // The call that returns false also clears the flag, so `DeltaTime` gives the frame's own
    // length again.
    state.inStep = state.unstepped >= kStepSeconds;
    if (state.inStep) state.unstepped -= kStepSeconds;
    return state.inStep;
}

}  // namespace Clock
