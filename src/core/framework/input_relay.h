#pragma once

#include "core/framework/player_input_base.h"

/// An input manager that cares only for the tracked finger: a subclass fills in press, drag and release.
class TrackedFingerInput : public PlayerInputBase {
public:
    // Set by the scene.
    bool _multiTouchSupport = true;

protected:
    void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
    void OnMultitouchOtherFingersDragged(const PointerEventData&) override {}
    void OnFingerChanged(const PointerEventData&, int) override {}
};

/// The input manager of most mini-games, which only passes the finger on as events.
class InputRelay : public TrackedFingerInput {
public:
    // The tracked finger.
    Event<> OnSelected;
    PointerEvent OnDrag;
    Event<> OnReleased;
    // Any finger.
    PointerEvent OnDown;
    PointerEvent OnUp;
    Event<> OnDragBegin;
    Event<> OnDragEnd;

protected:
    void OnCreate() override;
    void OnObjectSelected(const PointerEventData&) override { OnSelected.Raise(); }
    void OnObjectDragged(const PointerEventData& data) override { OnDrag.Raise(data); }
    void OnObjectReleased(const PointerEventData&) override { OnReleased.Raise(); }
};
