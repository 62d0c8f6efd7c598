#pragma once

#include <vector>

#include "minigames/squeezer/ahap_vibrator.h"
#include "minigames/squeezer/squeezer_input_manager.h"

class ParticleSystem;

namespace MiniGame::Squeezer {

/// Acts once, when a falling position first reaches a point.
class SectionActivator {
public:
    SectionActivator() = default;
    SectionActivator(float activationPoint, Action onActivation)
        : _activationPoint(activationPoint), _onActivation(std::move(onActivation)) {}

    void Tick(float position);

private:
    float _activationPoint = 0;
    Action _onActivation;
    bool _activated = false;
};

/// The press: it sinks while a finger is held, until the object beneath it bursts.
class SqueezerController : public Component {
public:
    // Set by the scene.
    /// Metres a second.
    float Speed = 1;
    /// The world heights at which the object bursts, at which it is hidden, and at which the press ends.
    /// A `DisablePoint` below the `SqueezePoint` is never reached.
    float SqueezePoint = 0;
    float DisablePoint = 0;
    float LimitY = 0;
    std::vector<Handle<ParticleSystem>> _particles;
    Handle<SceneObject> SqueezedObject;
    Handle<AHAPVibrator> _ahapVibrator;

    Event<> SqueezeFinished;

    void Initialize(Squeezer_Scripts::SqueezerInputManager& inputManager);
    void OnSelected();
    void OnReleased();
    void Burst();
    /// Swells and fades the haptic, and then raises `SqueezeFinished`.
    void OnSqueezing();
    void DisableSqueezedObject();

protected:
    void Update() override;

private:
    SectionActivator _squeezeActivator;
    SectionActivator _disappearActivator;
    bool _squeezed = false;
    bool _pressing = false;
    bool _onVibrating = false;
};

/// Marks an object as a trail of the burst.
class ParticleTrailController : public Component {};

}  // namespace MiniGame::Squeezer
