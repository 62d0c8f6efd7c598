/*
 * Turns swipes into spin, brakes it while a finger rests, and drives the hum and the haptic from
 * the speed. The input handlers record the swipe in _drag and set flags; PhysicsStep turns these
 * into _angular and writes the body's velocity, and Update fades _angular while no swipe feeds it.
 * Initialize must come before Dispose, which dereferences the input manager stored there.
 */
#include "minigames/fidget_spinner/fidget_spinner_controller.h"

#include "core/framework/tuned_frame.h"
#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/app/screen.h"
#include "engine/physics/rigid_body.h"

namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts {
namespace {

constexpr float kHoldSeconds = 0.25f;
constexpr float kBrakeRate = 7;
// A spin this slow, in radians a second, already counts as stopped, so the bar can report a win
// while the spinner still creeps.
constexpr float kStoppedSpeed = 3;
constexpr float kPressIntensity = 0.8f;
constexpr float kFullSpeedStrength = 1 / 1.5f;
constexpr float kFaintestStrength = 0.001f;
constexpr float kInitialPitch = 0.7f;
constexpr float kAudiblePitch = 0.8f;
constexpr float kHighestPitch = 1.3f;
constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.4f;
constexpr float kWholeLevelSeconds = 999;

}  // namespace

void FidgetSpinnerController::FidgetTimer::Tick() {
    if (!Enable) return;
    _timer += Clock::DeltaTime();
    if (_timer < kHoldSeconds) return;
    _timer = 0;
    Holding = true;
}

void FidgetSpinnerController::Initialize(FidgetSpinnerInputManager& inputManager) {
    _inputManager = inputManager;
    inputManager.OnDrag.Subscribe(*this, &FidgetSpinnerController::OnDrag);
    inputManager.OnReleased.Subscribe(*this, &FidgetSpinnerController::OnReleased);
    inputManager.OnSelected.Subscribe(*this, &FidgetSpinnerController::OnSelected);
    Timer = {};
    // The haptic starts at strength 0 because Update only adjusts one that is already running.
    VibrationManager::ContinuousHaptic(0, 1, kWholeLevelSeconds);
}

void FidgetSpinnerController::Dispose() {
    // Only the input is cut off: the component goes on stepping, humming and raising Stopped.
    _inputManager->OnDrag.UnsubscribeAll(*this);
    _inputManager->OnReleased.UnsubscribeAll(*this);
    _inputManager->OnSelected.UnsubscribeAll(*this);
}

float FidgetSpinnerController::CurrentAngularVelocity() const {
    return _rigidbody->AngularVelocity.y;
}

void FidgetSpinnerController::Start() {
    _rigidbody->MaxAngularVelocity = _maxAngularVelocity;
    _rigidbody->AngularVelocity = Vector3(0);
}

void FidgetSpinnerController::OnSelected() {
    VibrationManager::TransientVibration(kPressIntensity, 1);
    Timer.Reset();
    Timer.Enable = true;
}

void FidgetSpinnerController::OnDrag(const PointerEventData& data) {
    // The step feeds the spin at every physics step until the next one, so it is taken as the movement of one tuned
    // frame: a slow device's event carries several, and would spin the spinner as many times as fast.
    const float frames = TunedFrame::Count();
    if (frames <= 0) return;
    const Vector2 middle = Screen::Size() / 2.0f;
    // Above the middle a move to the left is anticlockwise, and to the right of it a move up is.
    // In the upper right quarter, a delta of (-6, 4) over 2 frames gives (3, 2).
    _drag = Vector2(data.position.y > middle.y ? -data.delta.x : data.delta.x,
                    data.position.x < middle.x ? -data.delta.y : data.delta.y) /
            frames;
    Timer.Holding = false;
    // Each swipe restarts the count, so only 0.25 s without one counts as a hold.
    Timer.Reset();
    _dragging = true;
}

void FidgetSpinnerController::OnReleased() {
    // This stops the count but leaves Holding as it is: a brake that has begun goes on after the
    // release, until the next swipe.
    Timer.Enable = false;
    _dragging = false;
}

void FidgetSpinnerController::PhysicsStep() {
    Timer.Tick();
    if (_drag.x == 0 || _drag.y == 0) _dragging = false;
    if (_dragging) _angular += _drag * _positiveAcceleration * Clock::kStepSeconds;

    Vector3& velocity = _rigidbody->AngularVelocity;
    if (Timer.Holding) {
        velocity = Math::Lerp(velocity, Vector3(0), Clock::DeltaTime() * kBrakeRate);
        // Without this, the spin built up before the hold would come back as soon as Holding is
        // cleared.
        _angular = {};
    } else {
        // The velocity is written afresh from _angular at each step, so a change made to the body
        // elsewhere does not last.
        velocity = -Math::kUp * (_angular.x + _angular.y);
    }
    Stopped.Raise(std::abs(velocity.y) <= kStoppedSpeed);
}

void FidgetSpinnerController::Update() {
    if (!_dragging) _angular = Math::Lerp(_angular, Vector2(0), Clock::DeltaTime() * _negativeAcceleration);
    float strength = Math::Clamp01(std::abs(CurrentAngularVelocity()) / _maxAngularVelocity) * kFullSpeedStrength;
    if (strength <= kFaintestStrength) strength = 0;
    Hum(strength);
    VibrationManager::UpdateContinuousHaptic(strength, 1);
}

void FidgetSpinnerController::Hum(float strength) {
    // The pitch tested is the one from the previous call. It passes 0.8 when the strength passes
    // 0.1, which is 15% of top speed: 1.05 radians a second when the maximum is 7.
    if (!_soundPlaying && _currentPitch > kAudiblePitch) {
        _soundPlaying = true;
        SoundManager::PlayWithFadeIn(SoundTypes::FidgetSpinner, kInitialPitch, true, true, kFadeInSeconds, 1);
    } else if (_soundPlaying && _currentPitch < kAudiblePitch) {
        _soundPlaying = false;
        SoundManager::StopSound(SoundTypes::FidgetSpinner, true, kFadeOutSeconds);
    }
    _currentPitch = std::min(kInitialPitch + strength, kHighestPitch);
    SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes::FidgetSpinner, _currentPitch, 1);
}

}  // namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts
