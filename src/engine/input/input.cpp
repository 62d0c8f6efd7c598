#include "engine/input/input.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/time/clock.h"

namespace Input {
namespace {

using Phase = Touch::Phase;

/// Real seconds after the last cover has gone in which a press where the last press on it was may be a second click,
/// meant for the view and not for what it had covered. A press held this long is the game's.
constexpr double kSettleSeconds = 0.4;
/// Game pixels within which a press counts as one on the same spot; about a fingertip.
constexpr float kSameSpotDistance = 100;
/// Game pixels that a waiting press may travel and still be a tap.
constexpr float kTapSlop = 24;

struct FingerReport {
    int id;
    Phase phase;
    Vector2 position;
};

/// Who a finger's events are for.
enum class Owner {
    Game,
    /// Went down on a cover.
    Cover,
    /// Went down on the spot of the last press on a cover just after it had gone: a second click, or the game's.
    Waiting,
    /// Was the game's when a cover came: stands still for the game until it lifts with the covers gone.
    HeldBack,
    /// Was waiting when a cover came, so the game never had it.
    Nobody
};

struct Finger {
    Touch touch;
    Owner owner = Owner::Game;
    /// Where and when it went down; for a held-back finger, where the game last saw it.
    Vector2 pressPosition;
    double pressTime = 0;
};

struct Desk {
    Vector2 mousePosition;
    bool secondaryHeld = false;
    float scroll = 0;
    std::vector<KeyCode> keys;
};

struct State {
    std::vector<FingerReport> reports;
    std::vector<Finger> fingers;
    /// Held-back fingers that lifted beneath a cover, whose lift waits for the covers to go.
    std::vector<Touch> liftsHeldBack;
    std::vector<Touch> game;
    std::vector<Touch> covered;
    bool multiTouch = true;
    int covers = 0;
    /// Where the latest press on the latest cover went down, and the real time from which a press there is the game's.
    std::optional<Vector2> lastCoveredPress;
    double settledAt = 0;
    Desk fed;
    Desk current;
    Vector2 mouseDelta;
};

State& Get() {
    return PerRun<State>();
}

bool IsSecondClick(const State& state, Vector2 position) {
    return state.covers == 0 && state.lastCoveredPress && Clock::RealTime() < state.settledAt &&
           glm::distance(position, *state.lastCoveredPress) < kSameSpotDistance;
}

Owner OwnerOfNewFinger(State& state, Vector2 position) {
    if (state.covers > 0) {
        state.lastCoveredPress = position;
        return Owner::Cover;
    }
    return IsSecondClick(state, position) ? Owner::Waiting : Owner::Game;
}

/// False when the finger has had its one change of phase for this frame, and the report must wait.
bool TryApply(State& state, const FingerReport& report) {
    const auto finger = std::ranges::find(state.fingers, report.id, [](const Finger& f) { return f.touch.id; });
    if (finger == state.fingers.end()) {
        if (report.phase != Phase::Began) return true;
        // The lift of a held-back finger with this id goes to the game first.
        if (state.covers == 0 && std::ranges::count(state.liftsHeldBack, report.id, &Touch::id) > 0) return false;
        const bool allowed =
            state.multiTouch || std::ranges::all_of(state.fingers, [](const Finger& f) { return f.touch.IsLifted(); });
        if (allowed) {
            state.fingers.push_back({.touch = {report.id, Phase::Began, report.position},
                                     .owner = OwnerOfNewFinger(state, report.position),
                                     .pressPosition = report.position,
                                     .pressTime = Clock::RealTime()});
        }
        return true;
    }
    Touch& touch = finger->touch;
    if (touch.phase == Phase::Began || touch.IsLifted()) return false;
    if (report.phase == Phase::Ended || report.phase == Phase::Cancelled) {
        touch.phase = report.phase;
        return true;
    }
    touch.delta += report.position - std::exchange(touch.position, report.position);
    touch.phase = touch.delta == Vector2(0) ? Phase::Stationary : Phase::Moved;
    return true;
}

void AdvanceTouches(State& state) {
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.touch.IsLifted(); });
    for (Finger& finger : state.fingers) finger.touch = {finger.touch.id, Phase::Stationary, finger.touch.position};
    for (const FingerReport& report : std::exchange(state.reports, {})) {
        const bool queuedBehind = std::ranges::count(state.reports, report.id, &FingerReport::id) > 0;
        if (queuedBehind || !TryApply(state, report)) state.reports.push_back(report);
    }
}

/// A waiting finger that has travelled or stayed is the game's from here on, as a press where it now is.
bool StopsWaiting(const Finger& finger) {
    return glm::distance(finger.touch.position, finger.pressPosition) > kTapSlop ||
           Clock::RealTime() - finger.pressTime >= kSettleSeconds;
}

void Route(State& state) {
    state.game.clear();
    state.covered.clear();
    if (state.covers == 0) {
        for (const Touch& lift : std::exchange(state.liftsHeldBack, {})) state.game.push_back(lift);
    }
    for (Finger& finger : state.fingers) {
        Touch& touch = finger.touch;
        switch (finger.owner) {
            case Owner::Game: state.game.push_back(touch); break;
            case Owner::Cover: state.covered.push_back(touch); break;
            case Owner::Nobody: break;
            case Owner::Waiting:
                if (touch.IsLifted() || !StopsWaiting(finger)) break;
                finger.owner = Owner::Game;
                state.game.push_back({touch.id, Phase::Began, touch.position});
                break;
            case Owner::HeldBack: {
                const Touch still{touch.id, touch.IsLifted() ? Phase::Cancelled : Phase::Stationary,
                                  finger.pressPosition};
                if (touch.IsLifted() && state.covers > 0) {
                    state.liftsHeldBack.push_back(still);
                } else {
                    state.game.push_back(still);
                }
                break;
            }
        }
    }
}

}  // namespace

std::span<const Touch> Touches() {
    return Get().game;
}

std::span<const Touch> CoverTouches() {
    return Get().covered;
}

bool IsHeldBack(int id) {
    const std::vector<Finger>& fingers = Get().fingers;
    const auto finger = std::ranges::find(fingers, id, [](const Finger& f) { return f.touch.id; });
    return finger != fingers.end() && finger->owner == Owner::HeldBack && !finger->touch.IsLifted();
}

bool IsCovered() {
    return Get().covers > 0;
}

Cover::Cover() {
    // A cover may come from inside a handler that is reading this frame's touches, which stay as they are.
    State& state = Get();
    if (state.covers++ == 0) state.lastCoveredPress.reset();
    for (Finger& finger : state.fingers) {
        if (finger.owner == Owner::Game) {
            finger.owner = Owner::HeldBack;
            finger.pressPosition = finger.touch.position;
        } else if (finger.owner == Owner::Waiting) {
            finger.owner = Owner::Nobody;
        }
    }
}

Cover::~Cover() {
    State& state = Get();
    if (--state.covers == 0) state.settledAt = Clock::RealTime() + kSettleSeconds;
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
    for (const Finger& finger : state.fingers) state.reports.push_back({finger.touch.id, Phase::Cancelled, {}});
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
    Route(state);
    state.mouseDelta = state.fed.mousePosition - state.current.mousePosition;
    state.current = state.fed;
    state.fed.scroll = 0;
    state.fed.keys.clear();
}

}  // namespace Input
