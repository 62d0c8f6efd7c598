#include "minigames/plasma_ball/plasma_line_behaviour.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::PlasmaBall {
namespace {

constexpr float kRayLength = 100;
constexpr float kCracklePitch = 1.2f;
constexpr float kCrackleVolume = 0.7f;
constexpr float kCrackleFadeSeconds = 0.3f;
constexpr float kHapticIntensity = 0.37f;
constexpr float kHapticSeconds = 99;
/// Degrees of lean for each metre of the touch's height, and of its distance to the side.
constexpr float kPitchPerMetre = 5;
constexpr float kYawPerMetre = -10;

}  // namespace

void PlasmaLineBehaviour::Start() {
    _lineRenderer = Object().Require<LineRenderer>();
    _inputManager->OnDrag.Subscribe(*this, &PlasmaLineBehaviour::OnDragging);
    _inputManager->OnReleased.Subscribe(*this, &PlasmaLineBehaviour::OnReleased);
    _inputManager->OnSelected.Subscribe(*this, &PlasmaLineBehaviour::OnSelected);
}

void PlasmaLineBehaviour::OnSelected(const PointerEventData& data) {
    _dragPosition = data.position;
    SoundManager::PlayOneShot(SoundTypes::PlasmaBallElectric, kCracklePitch, true, true, kCrackleVolume);
}

void PlasmaLineBehaviour::OnReleased() {
    SetTouching(false);
    SoundManager::StopSound(SoundTypes::PlasmaBallElectric, true, kCrackleFadeSeconds);
    _dragPosition.reset();
}

void PlasmaLineBehaviour::DetectPlasmaBall() {
    std::optional<RaycastHit> hit;
    if (_dragPosition) hit = Physics::Raycast(_camera->ScreenPointToRay(*_dragPosition), kRayLength, LayerMask);
    if (hit) {
        _clickPosition = hit->point;
        _lineRenderer->points.at(1) = _clickPosition;
        _touchBall->Object().SetPosition(_clickPosition).LookAt(_camera->Object().Position());
    }
    SetTouching(hit.has_value());
}

void PlasmaLineBehaviour::SetTouching(bool touching) {
    _lineRenderer->SetEnabled(touching);
    _touchBall->Object().SetActive(touching);
    if (std::exchange(_onTouch, touching) == touching) return;
    EmitPlasma(touching ? kTouchedEmission : kIdleEmission);
    if (touching) {
        VibrationManager::ContinuousHaptic(kHapticIntensity, 1, kHapticSeconds);
    } else {
        VibrationManager::StopAllHaptics();
        VibrationManager::StopContinuousHaptic();
    }
}

void PlasmaLineBehaviour::EmitPlasma(int value) {
    _plasmaParticle->SetRate(static_cast<float>(value));
    _plasmaInnerParticle->SetRate(static_cast<float>(value));
}

void PlasmaLineBehaviour::RotateCamera() {
    Vector3 angles = _outerBall->EulerAngles();
    // Signed, or a lean just below zero would be undone the long way round.
    angles.x = Math::DeltaAngle(0, angles.x);
    angles.y = Math::DeltaAngle(0, angles.y);
    const Vector3 goal{_clickPosition.y * kPitchPerMetre, _clickPosition.x * kYawPerMetre, angles.z};
    _outerBall->SetEulerAngles(Math::Lerp(angles, goal, Clock::DeltaTime() * Speed));
}

}  // namespace MiniGame::PlasmaBall
