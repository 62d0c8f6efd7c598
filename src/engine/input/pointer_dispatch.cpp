#include "engine/input/pointer_dispatch.h"

#include <map>

#include "engine/base/errors.h"
#include "engine/base/per_run.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"

namespace Pointers {
namespace {

/// Game pixels that a finger on a button must travel before the scroll view around it takes over.
constexpr float kScrollThreshold = 24;
/// Real seconds after the last cover has gone in which a new press where the last press on it was goes nowhere: a
/// second click on a way out that has just closed was meant for the view, not for what it had covered.
constexpr double kSettleSeconds = 0.4;
/// Game pixels within which a press counts as one on the same spot; about a fingertip.
constexpr float kSameSpotDistance = 100;

struct Finger {
    PointerEventData data;
    Handle<SceneObject> pressed;
    Handle<SceneObject> hovered;
    bool dragging = false;
    /// Was down when a cover came: it gets no events until it lifts once the covers have gone.
    bool heldBack = false;
    /// Repeated the last press on a cover just after the cover had gone: it gets no events at all.
    bool stray = false;
};

struct State {
    std::map<int, Finger> fingers;
    Handle<SceneObject> lastPressed;
    int covers = 0;
    /// Where the latest press on a cover began, and the real time from which a press there counts again.
    Vector2 lastCoveredPress{-1e9f};
    double settledAt = 0;
    /// Held-back fingers that have lifted, whose lift waits for the covers to go.
    std::vector<Finger> liftsHeldBack;
};

std::vector<Handle<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsLive() && dynamic_cast<PointerHandler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

void Send(Handle<SceneObject> target, void (PointerHandler::*event)(const PointerEventData&),
          const PointerEventData& data) {
    if (!target) return;
    for (const Handle<Component>& handler : HandlersOn(*target)) {
        if (handler && handler->IsLive()) Guarded([&] { (dynamic_cast<PointerHandler&>(*handler).*event)(data); });
    }
}

void Hover(Finger& finger, Handle<SceneObject> over) {
    if (finger.hovered == over) return;
    Send(std::exchange(finger.hovered, over), &PointerHandler::OnPointerExit, finger.data);
    Send(over, &PointerHandler::OnPointerEnter, finger.data);
}

void HandOverToScrollView(Finger& finger) {
    if (!finger.pressed || !finger.pressed->Get<Button>()) return;
    if (glm::distance(finger.data.position, finger.data.pressPosition) < kScrollThreshold) return;
    const auto* view = finger.pressed->GetInParents<ScrollView>();
    if (!view || !view->IsLive() || &view->Object() == finger.pressed.Get()) return;
    Send(std::exchange(finger.pressed, view->Object()), &PointerHandler::OnPointerUp, finger.data);
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.data);
    finger.dragging = false;
}

void Move(Finger& finger) {
    HandOverToScrollView(finger);
    if (!std::exchange(finger.dragging, true)) Send(finger.pressed, &PointerHandler::OnBeginDrag, finger.data);
    Send(finger.pressed, &PointerHandler::OnDrag, finger.data);
    finger.data.delta = Vector2(0);
}

bool IsRepeatAfterCover(const State& state, Vector2 position) {
    return state.covers == 0 && Clock::RealTime() < state.settledAt &&
           glm::distance(position, state.lastCoveredPress) < kSameSpotDistance;
}

void Lift(Finger& finger, bool mayClick) {
    const bool clicks = mayClick && finger.hovered == finger.pressed;
    Send(finger.pressed, &PointerHandler::OnPointerUp, finger.data);
    if (clicks) Send(finger.pressed, &PointerHandler::OnPointerClick, finger.data);
    if (finger.dragging) Send(finger.pressed, &PointerHandler::OnEndDrag, finger.data);
    Hover(finger, nullptr);
}

}  // namespace

SceneObject* HitTest(Vector2 screenPoint) {
    SceneObject* topmost = nullptr;
    int topDepth = std::numeric_limits<int>::min();
    for (Overlay* overlay : Overlay::All()) {
        const auto* canvas = dynamic_cast<Canvas*>(overlay);
        if (SceneObject* hit = canvas ? canvas->HitTest(screenPoint) : nullptr) {
            topmost = hit;
            topDepth = canvas->depth;
        }
    }
    for (const Camera* camera : Camera::OnScreen()) {
        if (!camera->castsPointerRays || camera->depth <= topDepth) continue;
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), camera->farClip, camera->cullingMask);
        if (hit) topmost = &hit->collider->Object();
    }
    return topmost;
}

SceneObject* HandlerAt(Vector2 screenPoint) {
    SceneObject* object = HitTest(screenPoint);
    while (object && HandlersOn(*object).empty()) object = object->Parent();
    return object;
}

SceneObject* LastPressed() {
    return PerRun<State>().lastPressed.Get();
}

SceneObject* PressedBy(int fingerId) {
    const std::map<int, Finger>& fingers = PerRun<State>().fingers;
    const auto found = fingers.find(fingerId);
    return found == fingers.end() ? LastPressed() : found->second.pressed.Get();
}

Cover::Cover() {
    // A cover may come from inside a handler that `Dispatch` is calling, so the fingers stay where they are.
    State& state = PerRun<State>();
    ++state.covers;
    for (auto& [id, finger] : state.fingers) finger.heldBack = true;
}

Cover::~Cover() {
    State& state = PerRun<State>();
    if (--state.covers == 0) state.settledAt = Clock::RealTime() + kSettleSeconds;
}

void Dispatch() {
    State& state = PerRun<State>();
    if (state.covers == 0) {
        for (auto& [id, finger] : state.fingers) finger.heldBack = false;
        for (Finger& finger : std::exchange(state.liftsHeldBack, {})) Lift(finger, false);
    }
    for (const Touch& touch : Input::Touches()) {
        if (const auto held = state.fingers.find(touch.id); held != state.fingers.end() && held->second.heldBack) {
            if (touch.phase != Touch::Phase::Began && !touch.IsLifted()) continue;
            state.liftsHeldBack.push_back(std::move(held->second));
            state.fingers.erase(held);
            if (touch.phase != Touch::Phase::Began) continue;
        }
        // A handler may put up a cover, which only marks the fingers, so this reference stays good.
        Finger& finger = state.fingers[touch.id];
        if (touch.phase == Touch::Phase::Began && IsRepeatAfterCover(state, touch.position)) {
            finger = {.data = {touch.id, touch.position, Vector2(0), touch.position}, .stray = true};
        }
        if (finger.stray) {
            if (touch.IsLifted()) state.fingers.erase(touch.id);
            continue;
        }
        const Handle<SceneObject> under = HandlerAt(touch.position);
        if (touch.phase == Touch::Phase::Began) {
            if (state.covers > 0) state.lastCoveredPress = touch.position;
            finger = {{touch.id, touch.position, Vector2(0), touch.position}, under, nullptr, false};
            state.lastPressed = under;
            Hover(finger, under);
            Send(under, &PointerHandler::OnPointerDown, finger.data);
            continue;
        }
        finger.data.position = touch.position;
        finger.data.delta = touch.delta;
        Hover(finger, under);
        if (touch.delta != Vector2(0)) Move(finger);
        if (touch.IsLifted()) {
            Lift(finger, touch.phase == Touch::Phase::Ended);
            state.fingers.erase(touch.id);
        }
    }
}

}  // namespace Pointers
