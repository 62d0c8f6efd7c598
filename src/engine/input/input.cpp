#include "engine/input/input.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/time/clock.h"

namespace Input {
namespace {

using Phase = Touch::Phase;

/// Real seconds after a press on a cover in which a press on its spot may be the second click of a double click, and
/// after a cover has gone in which a press on its way out was aimed at it. A press held this long is the game's.
constexpr double kSettleSeconds = 0.4;
/// Game pixels within which a press counts as one on the same spot; about a fingertip.
constexpr float kSameSpotDistance = 100;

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
    /// Went down on a guarded spot just after the covers had gone: meant for a cover, or the game's.
    Waiting,
    /// Was the game's when a cover came: stands still for the game until it lifts with the covers gone.
    HeldBack,
    /// Held back, and lifted beneath a cover: stands still for the game until the covers have gone. New reports with
    /// its id are another finger's.
    LiftedBeneath,
    /// Was waiting when a cover came, so the game never had it.
    Nobody
};

struct Finger {
    Touch touch;
    Owner owner = Owner::Game;
    /// Where and when it went down; for a held-back finger, where the game last saw it.
    Vector2 pressPosition;
    double pressTime = 0;
    /// Movement that the game has yet to be given: a waiting finger reaches it where it went down, then moves.
    Vector2 owed{0};
};

/// A spot where a press, for a moment, was meant for a cover and reaches nobody.
struct GuardedSpot {
    Vector2 position;
    /// The real time from which a press there is the game's.
    double until = 0;

    bool Guards(Vector2 press) const {
        return Clock::RealTime() < until && glm::distance(press, position) < kSameSpotDistance;
    }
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
    std::vector<Touch> game;
    /// The game's touches but those standing still for it, which its pointer handlers hear nothing of.
    std::vector<Touch> pointers;
    std::vector<Touch> covered;
    bool multiTouch = true;
    int covers = 0;
    /// The latest press on the latest covers, and the way out of the last cover to go.
    std::optional<GuardedSpot> lastCoveredPress;
    std::optional<GuardedSpot> wayOut;
    Desk fed;
    Desk current;
    Vector2 mouseDelta;
};

State& Get() {
    return PerRun<State>();
}

bool IsSecondClick(const State& state, Vector2 position) {
    if (state.covers > 0) return false;
    const auto guards = [position](const std::optional<GuardedSpot>& spot) { return spot && spot->Guards(position); };
    return guards(state.lastCoveredPress) || guards(state.wayOut);
}

Owner OwnerOfNewFinger(State& state, Vector2 position) {
    if (state.covers > 0) {
        state.lastCoveredPress = {position, Clock::RealTime() + kSettleSeconds};
        return Owner::Cover;
    }
    return IsSecondClick(state, position) ? Owner::Waiting : Owner::Game;
}

/// The record that reports with this id are for.
std::vector<Finger>::iterator FindReported(State& state, int id) {
    return std::ranges::find_if(state.fingers, [id](const Finger& finger) {
        return finger.touch.id == id && finger.owner != Owner::LiftedBeneath;
    });
}

/// False when the finger has had its one change of phase for this frame, and the report must wait.
bool TryApply(State& state, const FingerReport& report) {
    const auto finger = FindReported(state, report.id);
    if (finger == state.fingers.end()) {
        if (report.phase != Phase::Began) return true;
        // The lift of a held-back finger with this id goes to the game first.
        const bool liftDue = std::ranges::any_of(
            state.fingers, [&](const Finger& f) { return f.touch.id == report.id && f.owner == Owner::LiftedBeneath; });
        if (liftDue && state.covers == 0) return false;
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
    std::erase_if(state.fingers,
                  [](const Finger& finger) { return finger.touch.IsLifted() && finger.owner != Owner::LiftedBeneath; });
    for (Finger& finger : state.fingers) {
        if (finger.owner != Owner::LiftedBeneath)
            finger.touch = {finger.touch.id, Phase::Stationary, finger.touch.position};
    }
    for (const FingerReport& report : std::exchange(state.reports, {})) {
        const bool queuedBehind = std::ranges::count(state.reports, report.id, &FingerReport::id) > 0;
        if (queuedBehind || !TryApply(state, report)) state.reports.push_back(report);
    }
}

/// A waiting finger that has travelled or stayed is the game's from here on.
bool StopsWaiting(const Finger& finger) {
    return glm::distance(finger.touch.position, finger.pressPosition) > kTapSlop ||
           Clock::RealTime() - finger.pressTime >= kSettleSeconds;
}

/// The game gets the finger as a press where it went down, then, a frame later, all that it has done since.
void HandOverToGame(State& state, Finger& finger) {
    Touch& touch = finger.touch;
    finger.owner = Owner::Game;
    finger.owed = touch.position - finger.pressPosition;
    if (touch.IsLifted()) {
        // A finger has one phase a frame: its lift comes after the press, ahead of anything fed since.
        state.reports.insert(state.reports.begin(), {touch.id, touch.phase, touch.position});
        touch.phase = Phase::Stationary;
    }
    const Touch press{touch.id, Phase::Began, finger.pressPosition};
    state.game.push_back(press);
    state.pointers.push_back(press);
}

void Route(State& state) {
    state.game.clear();
    state.pointers.clear();
    state.covered.clear();
    for (Finger& finger : state.fingers) {
        Touch& touch = finger.touch;
        switch (finger.owner) {
            case Owner::Game: {
                Touch seen = touch;
                seen.delta += std::exchange(finger.owed, Vector2(0));
                if (seen.phase == Phase::Stationary && seen.delta != Vector2(0)) seen.phase = Phase::Moved;
                state.game.push_back(seen);
                state.pointers.push_back(seen);
                break;
            }
            case Owner::Cover: state.covered.push_back(touch); break;
            case Owner::Nobody: break;
            case Owner::Waiting:
                if (StopsWaiting(finger)) HandOverToGame(state, finger);
                break;
            case Owner::HeldBack:
            case Owner::LiftedBeneath: {
                if (!touch.IsLifted()) {
                    state.game.push_back({touch.id, Phase::Stationary, finger.pressPosition});
                } else if (state.covers > 0) {
                    finger.owner = Owner::LiftedBeneath;
                    state.game.push_back({touch.id, Phase::Stationary, finger.pressPosition});
                } else {
                    // Gone with this frame, as any lifted finger.
                    finger.owner = Owner::HeldBack;
                    const Touch lift{touch.id, Phase::Cancelled, finger.pressPosition};
                    state.game.push_back(lift);
                    state.pointers.push_back(lift);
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

std::span<const Touch> PointerTouches() {
    return Get().pointers;
}

bool IsCovered() {
    return Get().covers > 0;
}

Cover::Cover() {
    // A cover may come from inside a handler that is reading this frame's touches, which stay as they are.
    State& state = Get();
    if (state.covers++ == 0) {
        state.lastCoveredPress.reset();
        state.wayOut.reset();
    }
    for (Finger& finger : state.fingers) {
        if (finger.owner == Owner::Game) {
            finger.owner = Owner::HeldBack;
            finger.pressPosition = finger.touch.position - std::exchange(finger.owed, Vector2(0));
        } else if (finger.owner == Owner::Waiting) {
            finger.owner = Owner::Nobody;
        }
    }
}

Cover::~Cover() {
    State& state = Get();
    if (--state.covers > 0 || !_wayOut) return;
    state.wayOut = {*_wayOut, Clock::RealTime() + kSettleSeconds};
}

void Cover::SetWayOut(std::optional<Vector2> screenPoint) {
    _wayOut = screenPoint;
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
    for (const Finger& finger : state.fingers) {
        if (finger.owner != Owner::LiftedBeneath) state.reports.push_back({finger.touch.id, Phase::Cancelled, {}});
    }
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
