#pragma once

#include "engine/scene/component.h"

class RigidBody;

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// The motor of the sanding disc.
class SpinnerBehaviour : public Component {
public:
    // Set by the scene.
    Handle<RigidBody> _body;
    /// Radians a second squared.
    float _positiveAcceleration = 0;
    float _negativeAcceleration = 0;
    /// Radians a second.
    float _maxAngularVelocity = 0;

    void StartMotor();
    void StopMotor() { _rotating = false; }

protected:
    void Start() override;
    void PhysicsStep() override;

private:
    float _currentSpeed = 0;
    bool _rotating = false;
    bool _fullyStop = false;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
