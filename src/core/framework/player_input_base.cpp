/*
 * Routes the input handler's pointer events to the hooks of a derived class. The handler is
 * fetched on creation, before `Start` subscribes to it and activates the controller. The tracked
 * ID and, with multi-touch, the list of fingers pass from press through drag to release and decide
 * which hook is called.
 */
#include "core/framework/player_input_base.h"

#include "engine/scene/scene_object.h"

void PlayerInputBase::OnCreate() {
    inputEventHandler = Object().GetOrAdd<InputEventHandler>();
}

void PlayerInputBase::Start() {
    inputEventHandler->PointerDowned.Subscribe(*this, &PlayerInputBase::RelayDown);
    inputEventHandler->PointerDragged.Subscribe(*this, &PlayerInputBase::RelayDrag);
    inputEventHandler->PointerUpped.Subscribe(*this, &PlayerInputBase::RelayUp);
    ActivateController();
}

void PlayerInputBase::ActivateController() {
    inputEventHandler->SetEnabled(true);
    InitOnActivate();
}

void PlayerInputBase::DeactivateController() {
    inputEventHandler->SetEnabled(false);
}

void PlayerInputBase::RelayDown(const PointerEventData& data) {
    _lastData = data;
    // A finger that presses again was lifted while nothing listened; it must not block the input for good.
    std::erase(_touchIDlist, data.pointerId);
    if (MultiTouchSupport) {
        _touchIDlist.push_back(data.pointerId);
        // A further finger only joins the list: while 1 is tracked, a press of 2 calls no hook.
        if (_touchingInputID == kNoFinger) _touchingInputID = data.pointerId;
        if (_touchingInputID == data.pointerId) OnObjectSelected(data);
    } else if (_touchingInputID == kNoFinger) {
        // The hook runs before the ID is taken, so it still reads `kNoFinger` here; the
        // multi-touch branch sets the ID first.
        OnObjectSelected(data);
        _touchingInputID = data.pointerId;
    }
}

void PlayerInputBase::RelayDrag(const PointerEventData& data) {
    _lastData = data;
    if (data.pointerId == _touchingInputID) {
        OnObjectDragged(data);
    } else if (MultiTouchSupport) {
        OnMultitouchOtherFingersDragged(data);
    }
}

void PlayerInputBase::RelayUp(const PointerEventData& data) {
    _lastData = data;
    std::erase(_touchIDlist, data.pointerId);
    if (data.pointerId != _touchingInputID) return;
    // With 1, 2 and 3 down and 1 lifted, the list holds 2 and 3, so 2 is tracked next and no
    // release is reported.
    if (MultiTouchSupport && !_touchIDlist.empty()) {
        _touchingInputID = _touchIDlist.front();
        OnFingerChanged(data, _touchingInputID);
    } else {
        _touchingInputID = kNoFinger;
        OnObjectReleased(data);
    }
}
