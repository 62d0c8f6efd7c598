/*
 * Turns drags into movement of a marker and lets the model glide after it. Drag events move the
 * marker at once and are passed to the tool as paint strokes, while the frame update closes the
 * gap between model and marker. Init must come before Control_Enabled, which subscribes to the
 * stored input handler.
 */
#include "minigames/plane/movement_controller.h"

#include "core/framework/tuned_frame.h"
#include "core/managers/vibration_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "minigames/plane/tool_controller.h"

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

void MovementController::Init(DragInputHandler& inputHandler, ToolController& toolController) {
    _inputHandler = inputHandler;
    _toolController = toolController;
    _newPosWithoutLerp = _targetWithoutLerpTransform->LocalPosition();
}

void MovementController::Control_Enabled() {
    // OnDrag writes the whole vector, so a height left over from Init would put the marker back at
    // its old level on the first drag.
    _newPosWithoutLerp.y = _targetWithoutLerpTransform->LocalPosition().y;
    _inputHandler->PointerDownInput.Subscribe(*this, &MovementController::OnSelect);
    _inputHandler->PointerUpInput.Subscribe(*this, &MovementController::OnRelease);
    _inputHandler->DragInput.Subscribe(*this, &MovementController::OnDrag);
    OnUpdate.Subscribe(*this, &MovementController::ControlCharacterWithLerp);
}

void MovementController::Control_Disabled() {
    _inputHandler->PointerDownInput.UnsubscribeAll(*this);
    _inputHandler->PointerUpInput.UnsubscribeAll(*this);
    _inputHandler->DragInput.UnsubscribeAll(*this);
    // This stops the gliding too, so the model stays where it is even if it has not reached the
    // marker.
    OnUpdate.UnsubscribeAll(*this);
}

void MovementController::OnSelect(const PointerEventData&) {
    VibrationManager::Vibrate(HapticTypes::Selection);
    OnControlSelect.Raise();
}

void MovementController::OnRelease(const PointerEventData&) {
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    OnControlReleased.Raise();
}

void MovementController::OnDrag(const PointerEventData& data) {
    // The clamped value is what gets stored, so dragging past the edge builds up no debt. With a
    // step of 0.01 and a limit of 2, 30 pixels from 1.9 end at 2, and 10 pixels back give 1.9 at
    // once.
    _newPosWithoutLerp.x = Math::Clamp(_newPosWithoutLerp.x + data.delta.x * _stepSize, _xMinClamp, _xMaxClamp);
    _newPosWithoutLerp.z = Math::Clamp(_newPosWithoutLerp.z + data.delta.y * _stepSize, _yMinClamp, _yMaxClamp);
    _targetWithoutLerpTransform->SetLocalPosition(_newPosWithoutLerp);
    // The marker is moved first because this call can finish the level and so unsubscribe these
    // handlers.
    _toolController->Paint_Control(data.delta.y);
}

void MovementController::ControlCharacterWithLerp() {
    const float share = TunedFrame::HalvingShare(_lerpSpeed, Clock::DeltaTime());
    _movingModelTransform->SetLocalPosition(
        Math::Lerp(_movingModelTransform->LocalPosition(), _targetWithoutLerpTransform->LocalPosition(), share));
}

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
