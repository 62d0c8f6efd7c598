/*
 * Moves an eraser on two levels at once: the object itself eases after the finger in Update, while
 * its mesh container is tweened between a resting and a working pose. Input handlers set the
 * target or the pose, and a release restores what Initialize recorded.
 */
#include "minigames/cleaning/rubber_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {
namespace {

constexpr float kPoseSeconds = 0.2f;

}  // namespace

void RubberController::Initialize() {
    // Whatever pose is current becomes the resting one, so a repeated call is harmless only while
    // the eraser is at rest.
    _targetMovementPosition = _releaseTargetPosition = Object().Position();
    _initialRotation = _meshContainer->EulerAngles();
    _initialPosition = _meshContainer->LocalPosition();
}

void RubberController::Start() {
    _inputManager->OnSelected.Subscribe(*this, [this](Vector3) { Pose(_selectedRotation, _selectedPosition); });
    _inputManager->OnDrag.Subscribe(*this, &RubberController::OnDrag);
    _inputManager->OnRelease.Subscribe(*this, &RubberController::OnRelease);
}

void RubberController::OnDrag(Vector3 ratio) {
    // Measured from the world's origin, not from the resting place: a ratio of 0.5 gives x =
    // 1.125.
    _targetMovementPosition.x = ratio.x * _maxClampX;
    _targetMovementPosition.y = ratio.y * _maxClampY;
}

void RubberController::OnRelease() {
    _targetMovementPosition = _releaseTargetPosition;
    Pose(_initialRotation, _initialPosition);
}

void RubberController::Pose(Vector3 rotation, Vector3 position) {
    // A tap shorter than 0.2 seconds releases while the first pose is still running; without the
    // cancel both would drive the container.
    Tween::CancelAll(*_meshContainer);
    Tween::Rotate(*_meshContainer, rotation, kPoseSeconds);
    Tween::MoveLocal(*_meshContainer, position, kPoseSeconds);
}

void RubberController::Update() {
    Object().SetPosition(
        Math::SmoothDamp(Object().Position(), _targetMovementPosition, velocity, _smoothTime, Clock::DeltaTime()));
}

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts
