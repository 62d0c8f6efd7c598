#pragma once

#include <vector>

#include "core/framework/input_event_handler.h"

/// A control that keeps the finger that presses it or slides onto it, wherever that finger then goes.
class SnappedInputManager : public Component, public PointerHandler {
public:
    Event<> PointerDown;
    PointerEvent ObjectSelected;
    PointerEvent PointerDrag;
    /// These three carry the finger's screen position.
    Event<Vector2> PointerExit;
    Event<Vector2> SnapAndDrag;
    Event<Vector2> ObjectReleased;

    /// Whether it holds a finger.
    bool ThisSnaps = false;

    /// The fingers that some control has claimed.
    static std::vector<int>& TouchIdList();

    void OnPointerDown(const PointerEventData& data) override { Claim(data); }
    void OnPointerEnter(const PointerEventData& data) override { Claim(data); }
    void OnDrag(const PointerEventData& data) override { PointerDrag.Raise(data); }
    void OnPointerUp(const PointerEventData& data) override { PointerExit.Raise(data.position); }
    void OnPointerExit(const PointerEventData& data) override { PointerExit.Raise(data.position); }

protected:
    void Update() override;

private:
    void Claim(const PointerEventData& data);

    int _pointerId = 0;
    Vector2 _lastTouchPosition;
};
