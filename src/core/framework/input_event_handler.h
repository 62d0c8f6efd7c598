#pragma once

#include "engine/events/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

using PointerEvent = Event<const PointerEventData&>;

/// Turns the pointer callbacks of its object into events.
class InputEventHandler : public Component, public PointerHandler {
public:
    PointerEvent PointerDowned;
    PointerEvent PointerDragged;
    PointerEvent PointerUpped;
    /// Raised for the presses and releases of every handler.
    static inline PointerEvent PointerDownStatic;
    static inline PointerEvent PointerUpStatic;

    void OnPointerDown(const PointerEventData& data) override {
        PointerDowned.Raise(data);
        PointerDownStatic.Raise(data);
    }
    void OnDrag(const PointerEventData& data) override { PointerDragged.Raise(data); }
    void OnPointerUp(const PointerEventData& data) override {
        PointerUpped.Raise(data);
        PointerUpStatic.Raise(data);
    }
};

/// Also reports a finger sliding onto and off the object.
class ExtendedInputEventHandler : public InputEventHandler {
public:
    PointerEvent PointerEntered;
    PointerEvent PointerExited;

    void OnPointerEnter(const PointerEventData& data) override { PointerEntered.Raise(data); }
    void OnPointerExit(const PointerEventData& data) override { PointerExited.Raise(data); }
};
