#pragma once

#include <vector>

#include "minigames/cleaning/rub_the_fence_input_manager.h"

class Animator;
class BoxCollider;
class ParticleSystem;

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {

/// The scrubbing tool. It follows the joystick in its parent's x and y, and glides home when the finger lifts.
class RubTheFencePlayer : public Component {
public:
    // Set by the scene.
    /// Has the triggers "Play" and "Stop".
    Handle<Animator> _anim;
    Handle<RubTheFenceInputManager> _inputManager;
    /// Where it goes when the work is done.
    Handle<SceneObject> _levelEndTransform;
    /// One for each level.
    std::vector<Handle<ParticleSystem>> _particles;
    Handle<BoxCollider> _collider;
    float _smoothDampTime = 0.15f;
    /// How far a full deflection takes it.
    float _maxClampX = 0.95f;
    float _maxClampY = 1.25f;

    void Initialize(int levelIndex);
    /// Leaves, deaf to the finger from now on, and then has the level show its completion.
    void LevelCompleted();
    void PlayParticle();
    bool IsRunning() const { return _isRunning; }
    void SetIsRunning(bool running);
    void TriggerPlayAnim(bool play);

protected:
    void Start() override;
    void Update() override;

private:
    void OnSelected(Vector3 delta);
    void OnDrag(Vector3 ratio);
    void OnRelease();

    Handle<ParticleSystem> _particle;
    Vector3 _targetMovementPosition;
    Vector3 _initialPosition;
    Vector3 velocity;
    bool isControllable = false;
    bool _isRunning = false;
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts
