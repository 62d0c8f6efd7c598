/*
 * Runs the plane itself: it starts movement, shavings and the camera's sideways drift together,
 * lowers or lifts the blade by the direction of the drag, and slides the plane out when the level
 * is done. Init must run before Control_Enabled, since it hands the movement and spiral parts what
 * they use. LevelFinished leads through two tweens to OnComplete, on which the controller ends the
 * game.
 */
#include "minigames/plane/tool_controller.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/time/tween.h"
#include "minigames/plane/japanese_plane_controller.h"

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {
namespace {

/// A pull of more pixels than this in one event lifts the blade.
constexpr float kLiftPixels = 1;
constexpr float kFeedbackSeconds = 0.08f;
constexpr float kDragVolume = 0.1f;

/// The camera holds still while the plane is this near the middle.
constexpr float kLookDeadZone = 0.3f;
constexpr float kLookShare = 0.25f;
constexpr float kLookSpeed = 3.2f;

constexpr float kLeaveDelay = 0.15f;
constexpr float kWindUpX = -0.5f;
constexpr float kWindUpSeconds = 0.3f;
constexpr float kExitX = 10;
constexpr float kExitSeconds = 0.4f;

}  // namespace

void ToolController::Init(ChangeCounter& paintCounter, SceneObject& cameraLookAt) {
    _cameraTransform = cameraLookAt;
    _controller = JapanesePlaneController::Instance;
    _movementController->Init(_controller->InputHandler(), *this);
    _spiralGenerator->Init(paintCounter, *_movementController);
    // This listens from Init on, so a press made before control is enabled still brings the first
    // spiral. Later ones come from the generator.
    _controller->InputHandler().PointerDownInput.SubscribeOnce(*this, &ToolController::FirstSpiralGeneration);
}

void ToolController::FirstSpiralGeneration(const PointerEventData&) {
    if (!_spiralGenerator->IsSpiralAvailable()) _spiralGenerator->GenerateNewSpiral();
}

void ToolController::Control_Enabled() {
    _movementController->Control_Enabled();
    _spiralGenerator->Generate_Enabled();
    OnUpdate.Subscribe(*this, &ToolController::UpdateCameraLookAt);
}

void ToolController::Control_Disabled() {
    _movementController->Control_Disabled();
    _spiralGenerator->Generate_Disabled();
    OnUpdate.UnsubscribeAll(*this);
}

void ToolController::Paint_Control(float deltaY) {
    // A delta of 3 lowers the blade and -2 lifts it. Anything from -1 to 0 leaves it as it was, so
    // a small slip does not interrupt the cut.
    if (deltaY > 0) {
        _paintSphere->SetActive(true);
        Vibrate();
    } else if (deltaY < -kLiftPixels) {
        _paintSphere->SetActive(false);
    }
    _controller->ControlOnPaint();
}

void ToolController::Vibrate() {
    // Drag events can come faster than feedback should. The flag holds back both haptic and sound
    // for 0.08 seconds, so at most about twelve play in a second.
    if (!_vibrationAvailable) return;
    _vibrationAvailable = false;
    VibrationManager::Vibrate(HapticTypes::Failure);
    Delay(*this, kFeedbackSeconds, [this] { _vibrationAvailable = true; });
    if (_paintSphere->IsActive())
        SoundManager::PlayOneShot(SoundTypes::JapanesePlaneDrag, 1, false, false, kDragVolume);
}

void ToolController::UpdateCameraLookAt() {
    const float x = _movementController->MovingModelTransform().LocalPosition().x;
    // At x = 0.2 the goal is the middle, and at x = 0.4 it is 0.1.
    const float goal = std::abs(x) < kLookDeadZone ? 0 : x * kLookShare;
    _cameraTransform->SetLocalPosition(
        Axis::X, Math::Lerp(_cameraTransform->LocalPosition().x, goal, Clock::DeltaTime() * kLookSpeed));
}

void ToolController::LevelFinished() {
    // The finish checks can call this again on further drags, and a second pass would start
    // competing tweens.
    if (std::exchange(_leaving, true)) return;
    // Control goes before the shaving is released; otherwise lifting the finger during the exit
    // would start a new one.
    Control_Disabled();
    _spiralGenerator->ReleaseSpiral();
    Tween::Move(Object(), Axis::X, Object().Position().x + kWindUpX, kWindUpSeconds)
        .Delay(kLeaveDelay)
        .OnComplete([this] { Leave(); });
}

void ToolController::Leave() {
    // The target is taken from where the wind-up ended: a plane that began at x = 2 backs up to
    // 1.5 and leaves for 11.5.
    Tween::Move(Object(), Axis::X, Object().Position().x + kExitX, kExitSeconds).Ease(Ease::InBack).OnComplete([this] {
        _objectAnimator->SetTrigger(Show);
        OnComplete.Raise();
    });
}

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
