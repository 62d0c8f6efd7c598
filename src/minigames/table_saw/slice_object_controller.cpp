/*
 * Slides the level's board with the finger. Drag events only shift a stored target, kept within
 * the table's limits, and Update puts the object there each frame while it is held, or steps it
 * there while _goToEnd is set. The limits in z come from RecalculateMinZ, which reads the handler
 * that Initialize stores beforehand.
 */
#include "minigames/table_saw/slice_object_controller.h"

#include "core/managers/vibration_manager.h"
#include "engine/app/screen.h"

namespace TableSawMinigame {
namespace {

/// How far a drag across the whole screen moves the board.
constexpr float kEndStepPerFrame = 1;
constexpr float kRecoilSeconds = 0.75f;

}  // namespace

void SliceObjectController::Initialize(SliceableObject& part, SliceHandler& handler) {
    _handler = handler;
    _interactable = true;
    _initialPosition = _targetMovementPosition = Object().Position();
    RecalculateMinZ(part);
}

void SliceObjectController::RecalculateMinZ(SliceableObject& part) {
    _sliceableObject = part;
    const BoxCollider& stopper = _handler->Stopper();
    const float fenceZ = stopper.ClosestPoint(part.Object().Position()).z;
    // Measured from the object's origin to the part's point nearest the stopper, because the
    // limits apply to the origin. With the fence at z 5 and a reach of 2, the origin stops at 3.
    const float reach = std::abs(Object().Position().z - part.Collider->ClosestPoint(stopper.Object().Position()).z);
    _belowMinZ = fenceZ - reach;
    _aboveMinZ = _handler->Object().Position().z - reach;
}

void SliceObjectController::OnObjectSelected(const PointerEventData&) {
    if (!_interactable) return;
    _draggable = true;
    _releaseTween.Cancel();
    _targetMovementPosition = Object().Position();
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
}

void SliceObjectController::OnObjectDragged(const PointerEventData& data) {
    if (!_interactable) return;
    Vector3& target = _targetMovementPosition;
    // Half the screen's height is worth 5 metres, the whole range in x. It is settled before z,
    // whose upper limit depends on the new x: at -564 that is the fence, at -563 the blade.
    target.x = Math::Clamp(target.x + data.delta.y * kMetresPerScreen / Screen::Height(), kNearestX, kFurthestX);
    target.z = Math::Clamp(target.z - data.delta.x * kMetresPerScreen / Screen::Width(), _maxZ,
                           target.x < kBladeX ? _belowMinZ : _aboveMinZ);
    target.y = Object().Position().y;
}

void SliceObjectController::OnObjectReleased(const PointerEventData&) {
    if (!_interactable) return;
    _draggable = false;
    _releaseTween.Cancel();
    VibrationManager::Vibrate(HapticTypes::Success);
}

void SliceObjectController::Update() {
    if (_draggable && _interactable) {
        Object().SetPosition(_targetMovementPosition);
    } else if (_goToEnd) {
        MoveToEnd();
    }
}

void SliceObjectController::MoveToEnd() {
    const Vector3 position = Math::MoveTowards(Object().Position(), _targetMovementPosition, kEndStepPerFrame);
    Object().SetPosition(position);
    // The last step lands on the target itself, so an exact comparison is enough.
    if (position != _targetMovementPosition) return;
    _goToEnd = false;
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    Object().Require<Collider>().SetEnabled(false);
}

void SliceObjectController::HandHurt() {
    // With these still set, Update would write the dragged position over the tween.
    _interactable = _draggable = false;
    _releaseTween.Cancel();
    _releaseTween = Tween::Move(Object(), _initialPosition, kRecoilSeconds).Ease(Ease::OutElastic);
    VibrationManager::Vibrate(HapticTypes::Failure);
}

}  // namespace TableSawMinigame
