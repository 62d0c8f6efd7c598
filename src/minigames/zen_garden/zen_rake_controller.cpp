/*
 * Links the finger to the rake through a marker: Move shifts the marker by the drag, and each
 * frame MoveTargetWithLerp brings the model part of the way towards it. The marker's position is
 * all that the two share. Selecting the object starts a continuous vibration, and releasing it
 * ends it with a soft tap.
 */
#include "minigames/zen_garden/zen_rake_controller.h"

#include "core/framework/tuned_frame.h"
#include "core/managers/vibration_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace Assets::MiniGame::ZenGarden {
namespace {

constexpr float kRakingIntensity = 0.6f;
constexpr float kRakingSharpness = 0.13f;
constexpr float kRakingSeconds = 99;

}  // namespace

void ZenRakeController::Start() {
    _inputManager->OnDrag.Subscribe(*this, &ZenRakeController::Move);
    _inputManager->OnSelected.Subscribe(*this, &ZenRakeController::OnObjectSelected);
    _inputManager->OnReleased.Subscribe(*this, &ZenRakeController::OnObjectRelease);
    // Marker and model start together; otherwise the rake would glide off before the first drag.
    _targetPosWithoutLerp->SetPosition(CharacterModel->Position());
}

void ZenRakeController::Move(const PointerEventData& data) {
    const Vector3 from = _targetPosWithoutLerp->Position();
    // A vertical drag moves the marker along the world's z, and its height stays. The limits hold
    // the marker itself: with a step of 0.05, 10 pixels from x = 0.8 would give 1.3 and stop at 1.
    _targetPosWithoutLerp->SetPosition({Math::Clamp(from.x + data.delta.x * _stepSize, _xMin, _xMax), from.y,
                                        Math::Clamp(from.z + data.delta.y * _stepSize, _yMin, _yMax)});
}

void ZenRakeController::OnObjectSelected() {
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    VibrationManager::ContinuousHaptic(kRakingIntensity, kRakingSharpness, kRakingSeconds);
}

void ZenRakeController::OnObjectRelease() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
}

void ZenRakeController::MoveTargetWithLerp() {
    const float seconds = Clock::DeltaTime();
    if (seconds <= 0) return;
    // The smoothing time is the share that a tuned frame gives: one that grew with the frame left a slow device's
    // rake trailing four times as far behind the finger.
    const float smoothTime = TunedFrame::HalvingShare(ControlLerpSensitivity);
    const Vector3 goal = _targetPosWithoutLerp->Position();
    CharacterModel->SetPosition(Math::SmoothDamp(CharacterModel->Position(), goal, _velocity, smoothTime, seconds));
    // Turned after the move, so that the rake faces the target from its new place.
    CharacterModel->LookAt(Target->Position());
}

}  // namespace Assets::MiniGame::ZenGarden
