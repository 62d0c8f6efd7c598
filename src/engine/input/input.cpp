#include "engine/input/input.h"

#include <utility>
#include <vector>

#include "engine/base/per_run.h"

namespace Input {
namespace {

using Phase = Touch::Phase;

struct FingerReport {
    int id;
    Phase phase;
    Vector2 position;
};

struct Desk {
    Vector2 mousePosition;
    bool secondaryHeld = false;
    float scroll = 0;
    std::vector<KeyCode> keys;
};

struct State {
    std::vector<FingerReport> reports;
    std::vector<Touch> touches;
    bool multiTouch = true;
    Desk fed;
    Desk current;
    Vector2 mouseDelta;
};

State& Get() {
    return PerRun<State>();
}

/// False when the finger has had its one change of phase for this frame, and the report must wait.
bool TryApply(State& state, const FingerReport& report) {
    const auto touch = std::ranges::find(state.touches, report.id, &Touch::id);
    if (touch == state.touches.end()) {
        const bool allowed = state.multiTouch || std::ranges::all_of(state.touches, &Touch::IsLifted);
        if (report.phase == Phase::Began && allowed)
            state.touches.push_back({report.id, Phase::Began, report.position});
        return true;
    }
    if (touch->phase == Phase::Began || touch->IsLifted()) return false;
    if (report.phase == Phase::Ended || report.phase == Phase::Cancelled) {
        touch->phase = report.phase;
        return true;
    }
    touch->delta += report.position - std::exchange(touch->position, report.position);
    touch->phase = touch->delta == Vector2(0) ? Phase::Stationary : Phase::Moved;
    return true;
}

void AdvanceTouches(State& state) {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches) touch = {touch.id, Phase::Stationary, touch.position};
    for (const FingerReport& report : std::exchange(state.reports, {})) {
        const bool queuedBehind = std::ranges::count(state.reports, report.id, &FingerReport::id) > 0;
        if (queuedBehind || !TryApply(state, report)) state.reports.push_back(report);
    }
}

}  // namespace

std::span<const Touch> Touches() {
    return Get().touches;
}

void SetMultiTouchEnabled(bool enabled) {
    Get().multiTouch = enabled;
}

Vector2 MousePosition() {
    return Get().current.mousePosition;
}

Vector2 MouseDelta() {
    return Get().mouseDelta;
}

bool IsSecondaryButtonHeld() {
    return Get().current.secondaryHeld;
}

float ScrollDelta() {
    return Get().current.scroll;
}

bool WasKeyPressed(KeyCode key) {
    return std::ranges::count(Get().current.keys, key) > 0;
}

void Feed::FingerDown(int id, Vector2 position) {
    Get().reports.push_back({id, Phase::Began, position});
}

void Feed::FingerMove(int id, Vector2 position) {
    Get().reports.push_back({id, Phase::Moved, position});
}

void Feed::FingerUp(int id) {
    Get().reports.push_back({id, Phase::Ended, {}});
}

void Feed::CancelAllFingers() {
    State& state = Get();
    state.reports.clear();
    for (const Touch& touch : state.touches) state.reports.push_back({touch.id, Phase::Cancelled, {}});
    state.fed.secondaryHeld = false;
}

void Feed::MouseMove(Vector2 position) {
    Get().fed.mousePosition = position;
}

void Feed::SecondaryButton(bool held) {
    Get().fed.secondaryHeld = held;
}

void Feed::Scroll(float notches) {
    Get().fed.scroll += notches;
}

void Feed::KeyPress(KeyCode key) {
    Get().fed.keys.push_back(key);
}

void BeginFrame() {
    State& state = Get();
    AdvanceTouches(state);
    state.mouseDelta = state.fed.mousePosition - state.current.mousePosition;
    state.current = state.fed;
    state.fed.scroll = 0;
    state.fed.keys.clear();
}

}  // namespace Input
