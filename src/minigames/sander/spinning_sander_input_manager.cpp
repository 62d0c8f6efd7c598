/*
 * Turns presses and drags into a stick deflection and saves it at release.
 */
#include "minigames/sander/spinning_sander_input_manager.h"

#include "engine/app/screen.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

void SpinningSanderInputManager::OnObjectSelected(const PointerEventData& data) {
    _joystick.Press(data.position, DpadRadius(), lastDeltaRatio);
    // Without this, a press released with no drag would save an outdated deflection over
    // `lastDeltaRatio`.
    currentDeltaRatio = lastDeltaRatio;
    OnSelected.Raise();
}

void SpinningSanderInputManager::OnObjectDragged(const PointerEventData& data) {
    currentDeltaRatio = _joystick.Drag(data.position, DpadRadius());
    OnDrag.Raise(Vector3(currentDeltaRatio, 0), data);
}

void SpinningSanderInputManager::OnObjectReleased(const PointerEventData&) {
    lastDeltaRatio = currentDeltaRatio;
    OnReleased.Raise();
}

// A screen 1080 wide at sensitivity 3 gives a radius of 360; higher sensitivity needs less finger
// travel.
float SpinningSanderInputManager::DpadRadius() const {
    return Screen::Width() / sensitivity;
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
