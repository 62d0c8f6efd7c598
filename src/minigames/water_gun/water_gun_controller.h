#pragma once

#include "core/framework/input_relay.h"
#include "engine/time/tween.h"

class ParticleSystem;

namespace MiniGame::SpinningSanderCleaning_Minigame {

class SpinningSanderCleaningInputManager : public InputRelay {};

/// A gun that points along +x, sprays while the finger is down, and slides and tilts as it drags.
class WaterGunController : public Component {
public:
    // Set by the scene.
    /// Marks where the gun is heading. Its parent must lie at the world's origin.
    Handle<SceneObject> _targetPosWithoutLerp;
    Handle<SceneObject> _object;
    /// Cleans while it is shown.
    Handle<SceneObject> _painter;
    Handle<ParticleSystem> _waterParticle;
    /// Metres for each pixel of drag.
    float _stepSize = 0.001f;
    /// These two bound the marker's y.
    float _xMin = -1;
    float _xMax = 1;
    /// These two bound its z.
    float _yMin = -1;
    float _yMax = 1;

    Event<> OnFinished;

    void Initialize(SpinningSanderCleaningInputManager& inputManager);
    /// Sets the drops a second.
    void Emit(int value);
    void Move(const PointerEventData& eventData);
    void OnObjectSelected();
    void OnObjectRelease();
    void Dispose();
    void OnGameFinished() { Dispose(); }
    void SpeedUp();
    void SlowDown();

protected:
    void Update() override;

private:
    Handle<SpinningSanderCleaningInputManager> _inputManager;
    Vector3 _charModelRot;
    Vector3 vel;
    bool _enabled = false;
    /// The water is on its way: the painter is about to start.
    bool _painterActive = false;
    Tween _painterStart;
};

}  // namespace MiniGame::SpinningSanderCleaning_Minigame
