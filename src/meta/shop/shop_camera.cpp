/*
 * Steers the shop's camera from touches, the wheel and incoming sequences, and shares presses out
 * between it and the chest. A drag only writes a target position, which Update copies to the
 * object each frame. A flight sets _movingBySequence, which makes Update, drags and releases leave
 * the position to the tween. Initialize must be paired with Close, which drops the sequence
 * subscription.
 */
#include "meta/shop/shop_camera.h"

#include "core/managers/game_data_manager.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "meta/shop/shop.h"

namespace ShopMeta {

namespace {

constexpr float kNarrowestView = 25;
constexpr float kWidestView = 60;
constexpr float kPinchPixelsPerDegree = 10;
constexpr float kDegreesPerNotch = 5;
constexpr float kZoomSeconds = 0.1f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void ShopMetaCamera::OnCreate() {
    _camera = Object().Require<Camera>();
    _startPos = _targetMovementPosition = Object().Position();
    _startFov = _camera->fieldOfView;
}

void ShopMetaCamera::Start() {
    // The pixel width goes in as a coordinate and is divided out again, so the factor is one view
    // width at _movementDepth. It is measured once, so later zooms don't alter the pace of a pan.
    const float span = _camera->ViewportToWorldPoint({Screen::Size(), _movementDepth}).x -
                       _camera->ViewportToWorldPoint({0, 0, _movementDepth}).x;
    const float dpiFactor = span / Screen::Width();
    _camRight = Object().Right() * dpiFactor;
    // Dropping y keeps a pan level, and normalising afterwards makes up for the length lost to the
    // camera's tilt.
    _camForward = Math::Normalized(Object().Forward() * Vector3(1, 0, 1)) * dpiFactor;
}

void ShopMetaCamera::Update() {
    if (_movingBySequence) return;
    Object().SetPosition(_targetMovementPosition);
    if (Input::ScrollDelta() != 0) zoom(-Input::ScrollDelta() * kDegreesPerNotch);
}

void ShopMetaCamera::Initialize() {
    // The position is restored before Reset, which takes the new target from it.
    Object().SetPosition(_startPos);
    _camera->fieldOfView = _startFov;
    Reset();
    ShopMetaMinigame::NewSequenceReceived.Subscribe(*this, &ShopMetaCamera::OnNewSequenceReceived);
}

void ShopMetaCamera::Reset() {
    EndFlight(false);
    _pinching = _movingBySequence = false;
    _targetMovementPosition = Object().Position();
}

void ShopMetaCamera::Close() {
    _zoomTween.Cancel();
    ShopMetaMinigame::NewSequenceReceived.UnsubscribeAll(*this);
}

void ShopMetaCamera::OnObjectSelected(const PointerEventData&) {
    if (_movingBySequence) {
        EndFlight(true);
    } else if (Input::Touches().size() > 1) {
        _pinching = true;
    } else {
        _targetMovementPosition = Object().Position();
    }
}

void ShopMetaCamera::OnObjectDragged(const PointerEventData&) {
    const std::span<const Touch> touches = Input::Touches();
    if (_movingBySequence || touches.empty()) return;
    if (!_pinching) {
        const Vector2 delta = touches[0].delta;
        // The minus sign makes the scene follow the finger: a drag to the right moves the camera
        // left.
        _targetMovementPosition = Object().Position() - (_camRight * delta.x + _camForward * delta.y) / 2.0f;
        ClampCamera();
    } else if (touches.size() >= 2) {
        const Touch &first = touches[0], &second = touches[1];
        const float before = glm::distance(first.position - first.delta, second.position - second.delta);
        // Fingers that go from 200 to 300 pixels apart give (200 - 300) / 10, so the view narrows
        // by 10 degrees.
        zoom((before - glm::distance(first.position, second.position)) / kPinchPixelsPerDegree);
    } else {
        _pinching = false;
    }
}

void ShopMetaCamera::OnObjectReleased(const PointerEventData&) {
    if (_movingBySequence) return;
    if (Input::Touches().size() == 2) _pinching = false;
    _targetMovementPosition = Object().Position();
}

void ShopMetaCamera::ClampCamera() {
    // The height is fixed too, so the first pan after a flight that ended at another height
    // returns the camera to _yPos.
    _targetMovementPosition = {Math::Clamp(_targetMovementPosition.x, _xLeft, _xRight), _yPos,
                               Math::Clamp(_targetMovementPosition.z, _zLeft, _zRight)};
}

// Counts from the view as it stands now and keeps the goal within 25 to 60 degrees: 58 widened by
// 5 stops at 60.
void ShopMetaCamera::zoom(float increment) {
    _zoomTween.Cancel();
    _zoomTween =
        TweenFieldOfView(Math::Clamp(_camera->fieldOfView + increment, kNarrowestView, kWidestView), kZoomSeconds);
}

void ShopMetaCamera::OnNewSequenceReceived(const AnimationSequence& sequence) {
    if (_movingBySequence) return;
    EndFlight(true);
    _pinching = false;
    _movingBySequence = true;
    const Vector3 goal = sequence.GoToPosition + Math::kUp * kFlightHeight;
    _animSeqMoveTween = Tween::Move(Object(), goal, kFlightSeconds).Ease(Ease::InOutSine).Unscaled();
    _animSeqMoveTween.OnComplete([this, goal] {
        // The target moves along with the camera, or the next Update would put it back at the old
        // one. The flag is cleared before the event, so a listener can start another sequence at
        // once.
        Object().SetPosition(_targetMovementPosition = goal);
        _movingBySequence = false;
        SequenceCompleted.Raise();
    });
    _animSeqFOVTween = TweenFieldOfView(sequence.FiledOfView, kFlightSeconds).Ease(Ease::InOutSine);
    _animSeqFOVTween.OnComplete([this, view = sequence.FiledOfView] { _camera->fieldOfView = view; });
}

void ShopMetaCamera::EndFlight(bool arrive) {
    _animSeqFOVTween.Cancel(arrive);
    _animSeqMoveTween.Cancel(arrive);
}

Tween ShopMetaCamera::TweenFieldOfView(float to, float seconds) {
    return Tween::Value(*this, _camera->fieldOfView, to, seconds, [this](float view) { _camera->fieldOfView = view; })
        .Unscaled();
}

void ShopCanvas::Initialize() {
    if (!_camera) _camera = _shopCamera->Object().Require<Camera>();
    if (!GameDataManager::HeavenShopOpenedBefore()) _welcomeScreen->Object().SetActive(true);
}

void ShopCanvas::OnPointerDown(const PointerEventData& pointer) {
    const auto hit = Physics::Raycast(_camera->ScreenPointToRay(pointer.position), Physics::kFar, _camera->cullingMask);
    auto* chest = hit ? hit->collider->Object().Get<ShopMetaRewardedChestBehaviour>() : nullptr;
    if (!chest) return _shopCamera->OnObjectSelected(pointer);
    // The camera doesn't get this press, but later drags and releases still reach it; ending the
    // pinch lets them pan.
    _shopCamera->ReleaseAllFingers();
    chest->OnClick();
}

}  // namespace ShopMeta
