/*
 * Turns each frame's touches into events on scene objects. A press looks up the topmost object
 * under it, climbs to the nearest one with a live handler and stays bound to that; later touches
 * with the same id update the stored finger, then send hover, drag and lift events in that order.
 * Cover fingers and the game's are kept apart but go through the same steps. Handlers may change
 * the scene at any moment, so objects and components are held by handle and checked again before
 * use.
 */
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

namespace Pointers {
namespace {

// Lives from the press until its lift has been sent. `pressed` and `hovered` are independent: the
// first gets the drag and lift events, the second only enter and exit. Either may be null, and
// events to it then go nowhere.
struct Finger {
    PointerEventData data;
    Handle<SceneObject> pressed;
    Handle<SceneObject> hovered;
    bool dragging = false;
};

using Fingers = std::map<int, Finger>;

struct State {
    /// The game's fingers and those on a cover, which may have the same ids.
    Fingers fingers;
    Fingers coverFingers;
    Handle<SceneObject> lastPressed;
};

// Gathers handles before anything is called, so that a handler may add or remove components
// without upsetting the loop over them.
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
        // An earlier handler in this very loop may have destroyed or disabled this one.
        if (handler && handler->IsLive()) Guarded([&] { (dynamic_cast<PointerHandler&>(*handler).*event)(data); });
    }
}

void Hover(Finger& finger, Handle<SceneObject> over) {
    if (finger.hovered == over) return;
    // The new object is stored before any handler runs, and the old one hears of the exit before
    // the new one hears of the enter.
    Send(std::exchange(finger.hovered, over), &PointerHandler::OnPointerExit, finger.data);
    Send(over, &PointerHandler::OnPointerEnter, finger.data);
}

void HandOverToScrollView(Finger& finger) {
    if (!finger.pressed || !finger.pressed->Get<Button>()) return;
    // A finger on a button that travels further than a tap may is scrolling the view around it.
    if (glm::distance(finger.data.position, finger.data.pressPosition) < Input::kTapSlop) return;
    const auto* view = finger.pressed->GetInParents<ScrollView>();
    if (!view || !view->IsLive() || &view->Object() == finger.pressed.Get()) return;
    // The button gets its release but no click, since a click goes only to the object that is
    // pressed at the lift.
    Send(std::exchange(finger.pressed, view->Object()), &PointerHandler::OnPointerUp, finger.data);
    Send(finger.pressed, &PointerHandler::OnPointerDown, finger.data);
    // Lets `Move` send the scroll view an `OnBeginDrag` of its own, even if the button had already
    // had one.
    finger.dragging = false;
}

void Move(Finger& finger) {
    HandOverToScrollView(finger);
    // Any movement at all begins a drag; `kTapSlop` matters only for the hand-over above.
    if (!std::exchange(finger.dragging, true)) Send(finger.pressed, &PointerHandler::OnBeginDrag, finger.data);
    Send(finger.pressed, &PointerHandler::OnDrag, finger.data);
    // The movement has been reported, so a lift in the same frame must not report it again.
    finger.data.delta = Vector2(0);
}

void Lift(Finger& finger, bool mayClick) {
    // A drag that ends over the pressed object still clicks. When both are null they match too,
    // but the click then reaches nobody.
    const bool clicks = mayClick && finger.hovered == finger.pressed;
    Send(finger.pressed, &PointerHandler::OnPointerUp, finger.data);
    if (clicks) Send(finger.pressed, &PointerHandler::OnPointerClick, finger.data);
    if (finger.dragging) Send(finger.pressed, &PointerHandler::OnEndDrag, finger.data);
    Hover(finger, nullptr);
}

}  // namespace

// Among canvases the last one hit in the order of `Overlay::All()` wins. A camera's hit replaces
// it only if the camera's depth is greater: over a canvas of depth 5, a camera of depth 5 is
// skipped and one of depth 6 casts its ray.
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

// Only the topmost object and its ancestors are asked, so an object without handlers still blocks
// whatever lies behind it.
SceneObject* HandlerAt(Vector2 screenPoint) {
    SceneObject* object = HitTest(screenPoint);
    while (object && HandlersOn(*object).empty()) object = object->Parent();
    return object;
}

SceneObject* LastPressed() {
    return PerRun<State>().lastPressed.Get();
}

// Looks among the game's fingers first, as a cover finger may share the id. A finger that is held
// but pressed nothing gives null; only one that is not held falls back to the last press.
SceneObject* PressedBy(int fingerId) {
    const State& state = PerRun<State>();
    for (const Fingers* fingers : {&state.fingers, &state.coverFingers}) {
        if (const auto found = fingers->find(fingerId); found != fingers->end()) return found->second.pressed.Get();
    }
    return LastPressed();
}

namespace {

/// A finger on a cover that has gone comes over nothing: what was beneath the cover is not its own.
void Dispatch(std::span<const Touch> touches, Fingers& fingers, bool hovers) {
    State& state = PerRun<State>();
    // A handler may put up a cover, which changes only later frames' touches, so these stay as they are.
    for (const Touch& touch : touches) {
        const Handle<SceneObject> under = hovers ? HandlerAt(touch.position) : nullptr;
        if (touch.phase == Touch::Phase::Began) {
            Finger& finger =
                fingers[touch.id] = {{touch.id, touch.position, Vector2(0), touch.position}, under, nullptr};
            // Set before any event goes out, so that handlers of this press can already ask for
            // it.
            state.lastPressed = under;
            Hover(finger, under);
            Send(under, &PointerHandler::OnPointerDown, finger.data);
            continue;
        }
        // The input gives every finger here its press first; what was never pressed has nothing to hear.
        const auto pressed = fingers.find(touch.id);
        if (pressed == fingers.end()) continue;
        Finger& finger = pressed->second;
        // Updated before `Hover`, so that enter and exit events carry this frame's position.
        finger.data.position = touch.position;
        finger.data.delta = touch.delta;
        Hover(finger, under);
        // Comes before the lift, as a finger may move and lift in one frame and its drag must be
        // heard of first.
        if (touch.delta != Vector2(0)) Move(finger);
        if (touch.IsLifted()) {
            Lift(finger, touch.phase == Touch::Phase::Ended);
            // Erased only after its last events, so that `PressedBy` still finds the finger while
            // they are handled.
            fingers.erase(touch.id);
        }
    }
}

}  // namespace

void Dispatch() {
    State& state = PerRun<State>();
    // Once the covers have gone, their fingers hover over nothing, so a lift then sends a release
    // but no click.
    Dispatch(Input::CoverTouches(), state.coverFingers, Input::IsCovered());
    Dispatch(Input::PointerTouches(), state.fingers, true);
}

}  // namespace Pointers
