/*
 * Adds a listener beside the relay that raises its down, up and drag begin and end events straight
 * from the pointer callbacks, past the base class's finger tracking.
 */
#include "core/framework/input_relay.h"

#include "engine/scene/scene_object.h"

namespace {

/// Passes on the pointer callbacks that do not go through the tracked finger.
class AnyFingerListener : public Component, public PointerHandler {
public:
    explicit AnyFingerListener(InputRelay& relay) : _relay(relay) {}

    void OnPointerDown(const PointerEventData& data) override { _relay->OnDown.Raise(data); }
    void OnPointerUp(const PointerEventData& data) override { _relay->OnUp.Raise(data); }
    void OnBeginDrag(const PointerEventData&) override { _relay->OnDragBegin.Raise(); }
    void OnEndDrag(const PointerEventData&) override { _relay->OnDragEnd.Raise(); }

private:
    Handle<InputRelay> _relay;
};

}  // namespace

void InputRelay::OnCreate() {
    // This override hides the inherited set-up, which would not run without the call.
    TrackedFingerInput::OnCreate();
    Object().Add<AnyFingerListener>(*this);
}
