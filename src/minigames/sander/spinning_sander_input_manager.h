#pragma once

#include "core/framework/floating_joystick.h"
#include "core/framework/input_relay.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// A floating joystick that keeps its deflection from one press to the next.
class SpinningSanderInputManager : public InputRelay {
public:
    /// The screen's width in joystick radii.
    float sensitivity = 4;
    /// The deflection at the last release, from which the next press goes on.
    Vector2 lastDeltaRatio;

    /// Carries the stick's deflection, at most 1 long, as well as the finger's event.
    Event<Vector3, const PointerEventData&> OnDrag;

protected:
    void OnObjectSelected(const PointerEventData& data) override;
    void OnObjectDragged(const PointerEventData& data) override;
    void OnObjectReleased(const PointerEventData& data) override;

private:
    float DpadRadius() const;

    FloatingJoystick _joystick;
    Vector2 currentDeltaRatio;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
