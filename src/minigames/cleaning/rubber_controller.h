#pragma once

#include "minigames/cleaning/rub_the_fence_input_manager.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {

/// An eraser that is put to the surface while the finger is down, and follows the joystick in the world's x and y.
class RubberController : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> _meshContainer;
    Handle<RubTheFenceInputManager> _inputManager;
    /// The container's pose while it is in use.
    Vector3 _selectedRotation{-7, 180, 10};
    Vector3 _selectedPosition{0, 2, 2.5f};
    float _smoothTime = 0.1f;
    /// How far a full deflection takes it.
    float _maxClampX = 2.25f;
    float _maxClampY = 2;

    void Initialize();

protected:
    /// It may be shown for a frame before its game starts, and must not drift meanwhile.
    void OnCreate() override { Initialize(); }
    void Start() override;
    void Update() override;

private:
    void OnDrag(Vector3 ratio);
    void OnRelease();
    void Pose(Vector3 rotation, Vector3 position);

    Vector3 _targetMovementPosition;
    Vector3 _releaseTargetPosition;
    Vector3 _initialRotation;
    Vector3 _initialPosition;
    Vector3 velocity;
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts
