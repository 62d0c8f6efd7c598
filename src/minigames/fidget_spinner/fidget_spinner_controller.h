#pragma once

#include "core/framework/input_relay.h"

class RigidBody;

namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts {

class FidgetSpinnerInputManager : public InputRelay {};

/// The spinner: swipes round the middle of the screen speed it up, and a finger held still brakes it.
class FidgetSpinnerController : public Component {
public:
    /// Notices a finger that rests.
    class FidgetTimer {
    public:
        bool Enable = false;
        /// Stays set until the next swipe.
        bool Holding = false;

        void Reset() { _timer = 0; }
        void Tick();

    private:
        float _timer = 0;
    };

    // Set by the scene.
    /// Turns about the world's vertical axis.
    Handle<RigidBody> _rigidbody;
    /// Radians a second squared, for each pixel of a swipe's step in a tuned frame.
    float _positiveAcceleration = 1;
    /// The rate at which the spin dies away.
    float _negativeAcceleration = 1;
    /// Radians a second.
    float _maxAngularVelocity = 7;

    /// Raised every physics step with whether it has practically stopped.
    Event<bool> Stopped;

    void Initialize(FidgetSpinnerInputManager& inputManager);
    /// Ignores the finger from now on.
    void Dispose();
    /// Radians a second, signed.
    float CurrentAngularVelocity() const;

protected:
    void Start() override;
    void PhysicsStep() override;
    void Update() override;

private:
    void OnSelected();
    void OnDrag(const PointerEventData& data);
    void OnReleased();
    void Hum(float strength);

    Handle<FidgetSpinnerInputManager> _inputManager;
    FidgetTimer Timer;
    /// The last swipe is still feeding the spin.
    bool _dragging = false;
    /// The last swipe's step in one tuned frame, with anticlockwise as positive.
    Vector2 _drag;
    /// What swipes along each axis have built up; the speed is the sum.
    Vector2 _angular;
    bool _soundPlaying = false;
    float _currentPitch = 0;
};

}  // namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts
