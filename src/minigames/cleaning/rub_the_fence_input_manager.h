/*
 * Turns one finger's presses and drags into joystick events. A press places the stick, drags
 * report its deflection, and a release is passed on without data.
 */
#pragma once

#include "core/framework/floating_joystick.h"
#include "core/framework/input_relay.h"
#include "engine/app/screen.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {

/// A wide floating joystick.
class RubTheFenceInputManager : public TrackedFingerInput {
public:
    Event<Vector3> OnSelected;
    /// The stick's deflection, at most 1 long.
    Event<Vector3> OnDrag;
    Event<> OnRelease;

    // Worked out at each call, so it follows the screen's width: 1080 pixels give a radius of 720.
    static float DpadRadius() { return Screen::Width() / 1.5f; }

protected:
    void InitOnActivate() override {}
    void OnObjectSelected(const PointerEventData& data) override {
        _joystick.Press(data.position, DpadRadius());
        // Carries the pointer's own movement in pixels, not a deflection as OnDrag does.
        OnSelected.Raise(Vector3(data.delta, 0));
    }
    void OnObjectDragged(const PointerEventData& data) override {
        OnDrag.Raise(Vector3(_joystick.Drag(data.position, DpadRadius()), 0));
    }
    void OnObjectReleased(const PointerEventData&) override { OnRelease.Raise(); }

private:
    FloatingJoystick _joystick;
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts
