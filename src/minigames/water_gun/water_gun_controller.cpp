/*
 * Turns drags into the gun's movement and presses into water. Move shifts a marker and turns the
 * gun at once, while Update eases the gun's position toward the marker. A press starts the drops
 * and the rumble immediately but the painter only after the water's flight, and a release ends all
 * three. Initialize must come first, and Dispose undoes its subscriptions.
 */
#include "minigames/water_gun/water_gun_controller.h"

#include <utility>

#include "core/framework/tuned_frame.h"
#include "core/managers/vibration_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace MiniGame::SpinningSanderCleaning_Minigame {
namespace {

// In metres for each pixel: a drag of 100 pixels moves the marker 0.25 metres at this step and
// 0.05 at the slow one.
constexpr float kFastStep = 0.0025f;
constexpr float kSlowStep = 0.0005f;
constexpr float kDegreesPerMetre = 50;
constexpr float kMaxYaw = 7.5f;
constexpr float kMaxTilt = 20;
constexpr float kFollowRate = 15;
constexpr float kFlightSeconds = 0.3f;
constexpr int kDropsPerSecond = 20;
constexpr float kRumbleIntensity = 0.5f;
constexpr float kRumbleSharpness = 0.42f;
// Meant to outlast the press; StopRumble is what ends it.
constexpr float kRumbleSeconds = 99;

void StopRumble() {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
}

}  // namespace

void WaterGunController::Initialize(SpinningSanderCleaningInputManager& inputManager) {
    _inputManager = inputManager;
    inputManager.OnDrag.Subscribe(*this, &WaterGunController::Move);
    inputManager.OnSelected.Subscribe(*this, &WaterGunController::OnObjectSelected);
    inputManager.OnReleased.Subscribe(*this, &WaterGunController::OnObjectRelease);
    // Without this the first Update would start pulling the gun to wherever the marker was left.
    _targetPosWithoutLerp->SetPosition(_object->Position()).SetRotation(_object->Rotation());
    _enabled = true;
    Emit(0);
}

void WaterGunController::Emit(int value) {
    _waterParticle->SetRate(static_cast<float>(value));
}

void WaterGunController::OnObjectSelected() {
    if (!IsEnabled()) return;
    VibrationManager::ContinuousHaptic(kRumbleIntensity, kRumbleSharpness, kRumbleSeconds);
    Emit(kDropsPerSecond);
    // True while a start is still pending, so another press does not schedule a second one.
    if (std::exchange(_painterActive, true)) return;
    _painterStart = Delay(*this, kFlightSeconds, [this] {
        _painter->SetActive(true);
        _painterActive = false;
    });
}

void WaterGunController::OnObjectRelease() {
    if (!IsEnabled()) return;
    StopRumble();
    // However short the touch, the water stops with it.
    _painterStart.Cancel();
    // The cancelled delay can no longer clear this. Left true, it would make the next press return
    // early and never start the painter.
    _painterActive = false;
    _painter->SetActive(false);
    Emit(0);
}

void WaterGunController::Move(const PointerEventData& eventData) {
    const Vector2 step = eventData.delta * _stepSize;
    const Vector3 place = _targetPosWithoutLerp->Position();
    // Up the screen raises y and right lowers z, while x stays. The world position can be written
    // back as a local one only because the marker's parent lies at the origin.
    _targetPosWithoutLerp->SetLocalPosition(
        {place.x, Math::Clamp(place.y + step.y, _xMin, _xMax), Math::Clamp(place.z - step.x, _yMin, _yMax)});
    // Follows the drag and not the clamped marker, so the gun still turns when the marker is at
    // its bound. At a step of 0.001, 100 pixels give 5 degrees.
    _charModelRot.y = Math::Clamp(_charModelRot.y + step.x * kDegreesPerMetre, -kMaxYaw, kMaxYaw);
    _charModelRot.z = Math::Clamp(_charModelRot.z + step.y * kDegreesPerMetre, -kMaxTilt, kMaxTilt);
    _object->SetEulerAngles(_charModelRot);
}

void WaterGunController::Update() {
    const float seconds = Clock::DeltaTime();
    if (!_enabled || seconds == 0) return;
    // The smoothing time is the share that a tuned frame gives: one that grew with the frame left a slow device's
    // gun trailing six times as far behind the finger at 10 frames a second.
    const float smoothTime = TunedFrame::HalvingShare(kFollowRate);
    _object->SetPosition(
        Math::SmoothDamp(_object->Position(), _targetPosWithoutLerp->Position(), vel, smoothTime, seconds));
}

void WaterGunController::Dispose() {
    // Makes a second call harmless, and also one before Initialize, when there is no input manager
    // to unsubscribe from.
    if (!std::exchange(_enabled, false)) return;
    _inputManager->OnDrag.UnsubscribeAll(*this);
    _inputManager->OnSelected.UnsubscribeAll(*this);
    _inputManager->OnReleased.UnsubscribeAll(*this);
    StopRumble();
    SetEnabled(false);
    OnFinished.Raise();
}

void WaterGunController::SpeedUp() {
    _stepSize = kFastStep;
}

void WaterGunController::SlowDown() {
    _stepSize = kSlowStep;
}

}  // namespace MiniGame::SpinningSanderCleaning_Minigame
