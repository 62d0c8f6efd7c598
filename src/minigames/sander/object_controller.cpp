/*
 * Drags move a target marker, and `Update` copies the marker's position to the object each frame.
 * `Initialize` must run first: it connects the input, the contact events and the depth failure.
 * Contact changes how much depth a pixel is worth, and the depth feeds the bar. A release or a
 * failure ends in `Dispose`, which disconnects the input and raises the result.
 */
#include "minigames/sander/object_controller.h"

#include "core/framework/tuned_frame.h"
#include "core/managers/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr float kStepInContact = 0.0005f;
constexpr float kStepAfterContact = 0.0025f;
/// The most that one tuned frame's drag pushes.
constexpr float kMaxPixelsPerFrame = 15;
constexpr float kMinDepth = 0.35f;
constexpr float kMaxDepth = 1;
/// The bar starts at this multiple of the object's first depth.
constexpr float kBarStartFactor = 1.2f;

// With the range -0.15 to 0.6 the centre is 0.225 and the reach 0.375, so a deflection of 1 lands
// on 0.6 and -1 on -0.15.
constexpr float kXCentre = (ObjectController::kXMin + ObjectController::kXMax) / 2;
constexpr float kXReach = ObjectController::kXMax - kXCentre;
constexpr float kSensitivity = 3;
constexpr float kSmoothTime = 0.025f;
constexpr float kYawBiasDegrees = 10;

constexpr float kStillSeconds = 0.35f;
constexpr float kStillDistance = 1e-5f;
constexpr float kSoundFadeSeconds = 0.1f;

constexpr float kExitX = -3;
constexpr float kEntryZ = -2;
constexpr float kSwapSeconds = 0.5f;

}  // namespace

// Adds the pixels of two stretches, each at its own step size. From 0.4 with a finish of 0.6, the
// bar starts at 0.48 and is full at 0.67; half a bar is 0.575, so 0.08 / 0.001 + 0.095 / 0.0005 =
// 80 + 190 = 270 pixels.
float ObjectController::PushPixelsToBar(float share, float startDepth, float finishDepth) {
    const float barStart = kBarStartFactor * startDepth;
    const float depth = Math::Lerp(barStart, finishDepth + ObjectBehaviour::kFailMargin, share);
    return (barStart - startDepth) / kStepBeforeContact + (depth - barStart) / kStepInContact;
}

void ObjectController::Initialize(SpinningSanderInputManager& inputManager, Animator* cameraAnimator, Camera& camera,
                                  bool horizontalMovementEnabled) {
    _inputManager = inputManager;
    _camera = camera;
    _horizontalMovementEnabled = horizontalMovementEnabled;
    _lastObjectPosition = _object->Position();
    _initialZ = kBarStartFactor * _lastObjectPosition.z;
    // The marker must start on the object, or the first `Update` would make the object jump to it.
    _targetPosWithoutLerp->SetPosition(_lastObjectPosition);
    _targetMovementPosition = Object().Position();

    inputManager.OnDrag.Subscribe(*this, &ObjectController::Move);
    inputManager.OnReleased.Subscribe(*this, &ObjectController::OnObjectRelease);
    // The first press goes on from wherever the object stands.
    inputManager.lastDeltaRatio = {(_targetMovementPosition.x - kXCentre) / kXReach, 0};
    SetCurrentXSensitivity(kSensitivity);

    _objectBehaviour->OnFinished.Subscribe(*this, &ObjectController::Dispose);
    _crossSectionController->ContactEntered.Subscribe(*this, &ObjectController::SlowDown);
    _crossSectionController->ContactExited.Subscribe(*this, &ObjectController::SpeedUp);
    _crossSectionController->OnInitialize(cameraAnimator);
    if (horizontalMovementEnabled) _crossSectionController->SetParticleParent(Object());
    _enabled = true;
}

void ObjectController::Move(Vector3 ratio, const PointerEventData& data) {
    Vector3 delta(data.delta, 0);
    if (_horizontalMovementEnabled) {
        // The camera looks on from the side: turn the gesture so that it follows the table as it appears on screen.
        const Quaternion turn = Math::AngleAxis(-(_camera->Object().EulerAngles().y + kYawBiasDegrees), Math::kForward);
        delta = turn * delta;
        // Uses the stick's deflection, not the frame's delta, so x follows where the stick stands
        // while depth adds up drag by drag.
        _targetMovementPosition.x = kXCentre + kXReach * (turn * ratio).x;
    }
    // The cap is on the finger's pace, so a slow device's longer frame lets its drag event carry more.
    const float most = kMaxPixelsPerFrame * TunedFrame::Count();
    Push(Math::Clamp(delta.y, -most, most));
}

void ObjectController::Push(float pixels) {
    // Pulling back sends the bar no new reading. The depth read here is the object's own, which
    // follows the marker at the next `Update`.
    if (pixels > 0) {
        const float progress = Math::InverseLerp(_initialZ, _objectBehaviour->FailMinPos(), _object->Position().z);
        CanvasBarBehaviour->UpdateBarPercentage(progress);
    }
    const float depth = _targetPosWithoutLerp->LocalPosition().z + pixels * _stepSize;
    _targetPosWithoutLerp->SetLocalPosition(Axis::Z, Math::Clamp(depth, kMinDepth, kMaxDepth));
}

void ObjectController::Update() {
    if (!_enabled) return;
    WatchForStillness();
    _object->SetPosition(_targetPosWithoutLerp->Position());
    // Happens once: pulling back below the lock depth does not undo it.
    if (!_locked && _object->Position().z >= kLockPositionZ) {
        _crossSectionController->SetFirstTime(false);
        _locked = true;
    }
    if (_horizontalMovementEnabled) FollowSideways();
}

void ObjectController::WatchForStillness() {
    const Vector3 position = _object->Position();
    // `std::exchange` stores the new position and returns the previous one, so a single line
    // compares and remembers. Any movement restarts the count.
    const bool moved = glm::distance(position, std::exchange(_lastObjectPosition, position)) > kStillDistance;
    _timer = moved ? 0 : _timer + Clock::DeltaTime();
    const bool stationary = _timer >= kStillSeconds;
    // Passes on changes only, not the state of every frame.
    if (stationary != _crossSectionController->Stationary()) _crossSectionController->SetStationary(stationary);
}

void ObjectController::FollowSideways() {
    Vector3 position =
        Math::SmoothDamp(Object().Position(), _targetMovementPosition, vel, kSmoothTime, Clock::DeltaTime());
    position.x = Math::Clamp(position.x, kXMin, kXMax);
    Object().SetPosition(position);
}

void ObjectController::OnObjectRelease() {
    if (!_enabled) return;
    // Letting go before the bar is safe or finished does not end the attempt; the next press
    // carries on. When both hold, safe wins and the result is a success.
    if (CanvasBarBehaviour->IsSafe || CanvasBarBehaviour->Finished) Dispose(CanvasBarBehaviour->IsSafe);
}

// Clearing `_enabled` makes a later release do nothing, and dropping the input subscriptions
// leaves the shared joystick to the next object. The result is raised last, once dust and sound
// have been told to stop, because its handlers may start the next stage.
void ObjectController::Dispose(bool isSuccess) {
    _enabled = false;
    _objectBehaviour->OnFinished.UnsubscribeAll(*this);
    _inputManager->OnDrag.UnsubscribeAll(*this);
    _inputManager->OnReleased.UnsubscribeAll(*this);
    _crossSectionController->StopEmit();
    SetEnabled(false);
    SoundManager::StopAll(true, kSoundFadeSeconds);
    OnFinished.Raise(isSuccess);
}

// A pixel is now worth five times its depth in contact: 15 pixels move 0.0375 instead of 0.0075,
// until `SlowDown` sets the smaller step again.
void ObjectController::SpeedUp() {
    _stepSize = kStepAfterContact;
}

void ObjectController::SlowDown() {
    _stepSize = kStepInContact;
}

// Needs `_enabled` to be false, as it is after `Dispose`; otherwise `Update` would put the object
// back on its marker in each frame of the slide. The same holds for `Enter` before `Initialize`.
void ObjectController::Exit(Action callback) {
    Tween::MoveLocal(*_object, Axis::X, kExitX, kSwapSeconds).OnComplete(std::move(callback));
}

void ObjectController::Enter(Action callback) {
    // The resting depth has to be read before the object is moved to its entry point, since the
    // slide ends there.
    const float home = _object->LocalPosition().z;
    _object->SetLocalPosition(Axis::Z, kEntryZ);
    Tween::MoveLocal(*_object, Axis::Z, home, kSwapSeconds).OnComplete(std::move(callback));
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
