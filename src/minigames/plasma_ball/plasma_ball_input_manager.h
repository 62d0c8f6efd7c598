#pragma once

#include "core/framework/input_relay.h"

/// Passes on the tracked finger, with its position also for the press.
class PlasmaBallInputManager : public TrackedFingerInput {
public:
    PointerEvent OnSelected;
    PointerEvent OnDrag;
    Event<> OnReleased;

protected:
    void OnObjectSelected(const PointerEventData& data) override { OnSelected.Raise(data); }
    void OnObjectDragged(const PointerEventData& data) override { OnDrag.Raise(data); }
    void OnObjectReleased(const PointerEventData&) override { OnReleased.Raise(); }
};
