/*
 * Turns the marker's z position into contact with the disc. Each late update holds the marker
 * between 0 and `LIMIT_Z`, then compares that depth with `_isInside`, so the events, dust,
 * painting and camera zoom change once per crossing and not once per frame. `SetStationary` uses
 * the same flag to pause or resume the effects during a contact.
 */
#include "minigames/sander/transform_cross_section_controller.h"

#include "engine/animation/animator.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr float kHapticIntensity = 0.5f;
constexpr float kHapticSharpness = 1;
/// How far the face must come back before it has left the disc.
constexpr float kExitGap = 0.0005f;

}  // namespace

void TransformCrossSectionController::OnInitialize(Animator* animator) {
    _animator = animator;
}

void TransformCrossSectionController::Start() {
    _particleController->SetVibrationValues(kHapticIntensity, kHapticSharpness);
}

void TransformCrossSectionController::LateUpdate() {
    const float unclamped = Object().Position().z;
    const float depth = Math::Clamp(unclamped, 0, LIMIT_Z);
    if (depth != unclamped) Object().SetPosition(Axis::Z, depth);
    // The clamp above still works while `_firstTime` is set; only the contact test is held back.
    if (_firstTime) return;

    // The clamp caps depth at `LIMIT_Z`, so contact means resting exactly on 0.85.
    if (!_isInside && depth >= LIMIT_Z) {
        ContactEntered.Raise();
        StartEffects();
        _isInside = true;
        Zoom(true);
    } else if (_isInside && depth < LIMIT_Z - kExitGap) {
        // Leaving takes a depth below 0.8495. Between that and 0.85 the state stays as it is, so a
        // slight tremble at the surface does not toggle the effects.
        StopEffects();
        ContactExited.Raise();
        _isInside = false;
        Zoom(false);
    }
}

void TransformCrossSectionController::SetStationary(bool stationary) {
    _stationary = stationary;
    // Out of contact there are no effects to switch, so only the flag changes.
    if (_isInside) stationary ? StopEffects() : StartEffects();
}

void TransformCrossSectionController::SetParticleParent(SceneObject& parent) {
    _particleController->Object().SetParent(parent);
}

void TransformCrossSectionController::StopEmit() {
    _particleController->Stop();
}

void TransformCrossSectionController::Zoom(bool value) {
    if (_animator) _animator->SetTrigger(value ? "ZoomIn" : "ZoomOut");
}

void TransformCrossSectionController::StartEffects() {
    _particleController->Emit();
    _painterController->Activate();
}

void TransformCrossSectionController::StopEffects() {
    _particleController->StopEmit();
    _painterController->DeActive();
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
