#pragma once

#include "core/framework/canvas_bar_behaviour.h"
#include "minigames/sander/object_behaviour.h"
#include "minigames/sander/spinning_sander_input_manager.h"
#include "minigames/sander/transform_cross_section_controller.h"

class Camera;

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// Pushes the object into the disc as the finger drags, feeds the bar, and judges the release.
class ObjectController : public Component {
public:
    /// The sideways range of the controller's world x.
    static constexpr float kXMin = -0.15f;
    static constexpr float kXMax = 0.6f;
    /// The depth from which contact with the disc is watched for.
    static constexpr float kLockPositionZ = 0.48f;
    /// Depth for each pixel of drag before the first contact with the disc.
    static constexpr float kStepBeforeContact = 0.001f;

    // Set by the scene.
    Handle<TransformCrossSectionController> _crossSectionController;
    Handle<ObjectBehaviour> _objectBehaviour;
    /// Marks where the object must be.
    Handle<SceneObject> _targetPosWithoutLerp;
    Handle<SceneObject> _object;

    /// Set by the manager.
    Handle<::CanvasBarBehaviour> CanvasBarBehaviour;
    /// Raised once, with whether the object was sanded right.
    Event<bool> OnFinished;

    void Initialize(SpinningSanderInputManager& inputManager, Animator* cameraAnimator, Camera& camera,
                    bool horizontalMovementEnabled);
    void Move(Vector3 ratio, const PointerEventData& data);
    void OnObjectRelease();
    void Dispose(bool isSuccess);
    void SpeedUp();
    void SlowDown();
    /// Slides the object out of the picture, or into it.
    void Exit(Action callback);
    void Enter(Action callback);

    /// The push up the screen, in pixels, that takes an object from `startDepth` to where the bar reads `share` (0 to
    /// 1), for one whose front meets the disc where the bar starts to fill and that is finished at `finishDepth`; a
    /// push at a pace that every frame counts whole.
    static float PushPixelsToBar(float share, float startDepth, float finishDepth);

    /// Whether it answers the finger.
    bool IsInPlay() const { return _enabled; }
    float CurrentXSensitivity() const { return _inputManager->sensitivity; }
    void SetCurrentXSensitivity(float sensitivity) { _inputManager->sensitivity = sensitivity; }

protected:
    void Update() override;

private:
    void Push(float pixels);
    void WatchForStillness();
    void FollowSideways();

    Handle<SpinningSanderInputManager> _inputManager;
    Handle<Camera> _camera;
    /// Depth for each pixel of drag.
    float _stepSize = kStepBeforeContact;
    /// The depth at which the bar starts to fill.
    float _initialZ = 0;
    Vector3 _targetMovementPosition;
    Vector3 vel;
    Vector3 _lastObjectPosition;
    /// Seconds without movement.
    float _timer = 0;
    bool _enabled = false;
    bool _locked = false;
    bool _horizontalMovementEnabled = false;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
