#pragma once

#include "engine/math/math.h"

/// One finger's event, in game pixels from the bottom left.
struct PointerEventData {
    /// The mouse is finger 0.
    int pointerId = 0;
    Vector2 position;
    /// The movement since this finger's previous event; zero for a press.
    Vector2 delta;
    Vector2 pressPosition;
};

/// Mixed into a component to receive pointer events. A press goes to the topmost canvas graphic or collider under
/// it, or to the nearest ancestor of that with a live handler; every live handler on that object is called, and the
/// finger stays with the object until it lifts.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Just before the first `OnDrag` of a press.
    virtual void OnBeginDrag(const PointerEventData&) {}
    /// At most once a frame for each finger, and only when it has moved.
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// After `OnPointerUp`, when the finger lifted over the object it pressed.
    virtual void OnPointerClick(const PointerEventData&) {}
    /// Last of all, when the press had become a drag.
    virtual void OnEndDrag(const PointerEventData&) {}
    /// A finger that is down came over the object, or left it, whichever object it pressed.
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

protected:
    ~PointerHandler() = default;
};
