#pragma once

#include "minigames/plane/movement_controller.h"
#include "minigames/plane/spiral_generator.h"

class Animator;

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

class JapanesePlaneController;

/// The hand plane: it cuts on the push, lifts on the pull, and leaves when the work is done.
class ToolController : public Component {
public:
    static constexpr const char* Show = "Show";

    // Set by the scene.
    Handle<MovementController> _movementController;
    Handle<SpiralGenerator> _spiralGenerator;
    /// The brush, which takes wood away while it is shown.
    Handle<SceneObject> _paintSphere;
    Handle<Animator> _objectAnimator;

    Event<> OnUpdate;
    /// The plane has left the picture.
    Event<> OnComplete;

    void Init(ChangeCounter& paintCounter, SceneObject& cameraLookAt);
    void Control_Enabled();
    void Control_Disabled();
    /// Whether it answers the finger.
    bool IsInPlay() const { return OnUpdate.HasSubscribers(); }
    /// Takes the pixels that the finger has moved up the screen.
    void Paint_Control(float deltaY);
    void Vibrate();
    void UpdateCameraLookAt();
    void FirstSpiralGeneration(const PointerEventData& data);
    /// Only the first call counts.
    void LevelFinished();

protected:
    void Update() override { OnUpdate.Raise(); }

private:
    void Leave();

    Handle<SceneObject> _cameraTransform;
    Handle<JapanesePlaneController> _controller;
    bool _vibrationAvailable = true;
    bool _leaving = false;
};

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
