/*
 * Ramps the disc's speed up or down in each physics step and writes it to the body as a spin about
 * the negative z axis.
 */
#include "minigames/sander/spinner_behaviour.h"

#include "engine/physics/rigid_body.h"
#include "engine/time/clock.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr float kStandstillSpeed = 0.01f;

}  // namespace

void SpinnerBehaviour::Start() {
    _body->MaxAngularVelocity = _maxAngularVelocity;
    _body->AngularVelocity = {};
    StartMotor();
}

void SpinnerBehaviour::StartMotor() {
    _rotating = true;
    _fullyStop = false;
}

void SpinnerBehaviour::PhysicsStep() {
    if (_fullyStop) return;
    const float acceleration = _rotating ? _positiveAcceleration : -_negativeAcceleration;
    _currentSpeed = Math::Clamp(_currentSpeed + acceleration * Clock::DeltaTime(), 0, _maxAngularVelocity);
    // Below 0.01 a slowing disc is set to exactly zero. That zero is still written to the body,
    // then steps are skipped until `StartMotor`.
    _fullyStop = !_rotating && _currentSpeed < kStandstillSpeed;
    if (_fullyStop) _currentSpeed = 0;
    _body->AngularVelocity = -Math::kForward * _currentSpeed;
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
