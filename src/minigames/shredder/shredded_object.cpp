/*
 * Moves the held object with the finger, decides when its round ends and breaks it into pieces.
 * Drags sink the object and fill the bar; a drag at the fail line or a release with the bar far
 * enough along goes to `End`, which raises `OnFinished`. The first touch of the machine arms the
 * pieces through their `Initialize`, and from then on each `OnTriggered` can knock one loose.
 */
#include "minigames/shredder/shredded_object.h"

#include "core/config/game_config.h"
#include "core/framework/tuned_frame.h"
#include "core/managers/vibration_manager.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/shredder/shredder_machine.h"

namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts {
namespace {

constexpr float kDetailSeconds = 0.3f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kBarStartShare = 0.85f;
constexpr float kFailLineDepth = 0.07f;

float EitherWay(float most) {
    return Random::Game().Range(-most, most);
}

bool IsMachine(const Collider& collider) {
    return collider.Object().Get<ShredderMachineBehaviour>() != nullptr;
}

}  // namespace

void ShreddedObjectPieceBehaviour::Initialize(Handle<SceneObject> newParent) {
    // Kinematic, the piece keeps its place in the object until `OnShredded` hands it to physics.
    Object().Require<RigidBody>().IsKinematic = true;
    if (auto* renderer = Object().GetInChildren<MeshRenderer>()) renderer->SetEnabled(true);
    _newParent = newParent;
    Enabled = true;
    Shredded = false;
}

void ShreddedObjectPieceBehaviour::OnTriggered() {
    if (Shredded || !Enabled) return;
    // Set before the delay below, so a piece that stays in the teeth is not scheduled twice.
    Shredded = true;
    if (PieceType == PieceType::Generic) {
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
        OnShredded();
        return;
    }
    Delay(*this, kDetailSeconds, [this] {
        VibrationManager::Vibrate(HapticTypes::LightImpact);
        OnShredded();
    });
}

void ShreddedObjectPieceBehaviour::OnShredded() {
    // Moved out of the object first, so that a loose piece no longer follows the hand. With no new
    // parent it stays where it is.
    if (_newParent) Object().SetParent(*_newParent);
    auto& body = Object().Require<RigidBody>();
    body.UseGravity = true;
    body.IsKinematic = false;
    body.AddForce({EitherWay(_forceOffsetX), Random::Game().Range(0.0f, _forceOffsetY), EitherWay(_forceOffsetZ)});
    body.AddTorque({EitherWay(_torqueOffset), EitherWay(_torqueOffset), EitherWay(_torqueOffset)});
    // The piece flies for 0.2 s, shrinks for 0.2 s and is then switched off. A `Detail` piece is
    // gone about 0.7 s after it was caught.
    Tween::Scale(Object(), 0, kShrinkSeconds).Delay(kFlightSeconds).OnComplete([this] { Object().SetActive(false); });
}

float ShreddedObjectController::StartHeight() const {
    return Object().Position().y;
}

void ShreddedObjectController::Initialize(ShredderMachineInputManager& input) {
    _smooth = static_cast<float>(GameConfig::ShredderSmoothness());
    // From a start height of 2 the bar begins to fill at 1.7, so the first 15% of the way down
    // does not count.
    _initalZ = StartHeight() * kBarStartShare;
    const auto pieces = Object().GetAllInChildren<ShreddedObjectPieceBehaviour>();
    ObjectPieces.assign(pieces.begin(), pieces.end());
    _inputManager = input;
    input.OnDrag.Subscribe(*this, &ShreddedObjectController::OnObjectDragged);
    input.OnSelect.Subscribe(*this, &ShreddedObjectController::OnObjectSelected);
    input.OnRelease.Subscribe(*this, &ShreddedObjectController::OnObjectRelease);
    // With a correct height of 0.5, a fail line at 0.3 moves up to 0.43, while one at 0.6 stays.
    if (_correctYPos >= _failYPos) _failYPos = _correctYPos - kFailLineDepth;
}

void ShreddedObjectController::Deactivate() {
    // Cleared at the end, the handle makes a second call do nothing.
    if (!_inputManager) return;
    _inputManager->OnDrag.UnsubscribeAll(*this);
    _inputManager->OnSelect.UnsubscribeAll(*this);
    _inputManager->OnRelease.UnsubscribeAll(*this);
    _inputManager = nullptr;
}

void ShreddedObjectController::OnObjectSelected(Vector3) {
    VibrationManager::Vibrate(HapticTypes::LightImpact);
}

// Capped at 1 so that a high smoothness lands the object on its target and not beyond it.
float ShreddedObjectController::SmoothingShare() const {
    // A drag event carries the whole movement since the last one, so a share that grew with the frame time would take
    // a slow device's thing twice as far for the same drag. The share is the one that a tuned frame gives.
    return Math::Clamp(TunedFrame::kSeconds * _smooth, 0.0f, 1.0f);
}

// The inverse of the vertical move in `OnObjectDragged`, so the two must change together. With a
// step of 0.1 and a smoothing share of 0.5, a pixel moves the object 0.05, and a gap of 0.2 takes
// 4 pixels. The result is positive for a way down, although such a drag has a negative `delta.y`.
// Neither factor may be zero.
float ShreddedObjectController::DragPixelsToBar(float share) const {
    // Within its bounds, each pixel takes it the smoothing's share of a step.
    const float height = Math::Lerp(_initalZ, _failYPos, share);
    return (Object().Position().y - height) / (_stepSize * SmoothingShare());
}

void ShreddedObjectController::OnObjectDragged(Vector3 delta) {
    const Vector3 position = Object().LocalPosition();
    // Tests the height reached by earlier drags, so crossing the line ends the round on the next
    // drag event, not on the one that crossed it.
    if (position.y <= _failYPos && !MayPassFailLine()) {
        End(false);
        return;
    }
    // Only a downward drag updates the bar; pulling the object back up leaves the reading alone.
    // Between marks of 1.7 and 0.5, a height of 1.1 reads 0.5.
    if (delta.y < 0) {
        CanvasBarBehaviour->UpdateBarPercentage(Math::InverseLerp(_initalZ, _failYPos, Object().Position().y));
    }
    // Bounding the target bounds the object too: from x 0, a target of 1 cut to a `MaxX` of 0.6
    // gives 0.3 at a smoothing share of 0.5.
    const Vector3 target{Math::Clamp(position.x + delta.x * _stepSize, MinX, MaxX),
                         Math::Clamp(position.y + delta.y * _stepSize, MinY, MaxY), position.z};
    Object().SetLocalPosition(Math::Lerp(position, target, SmoothingShare()));
}

void ShreddedObjectController::OnObjectRelease(Vector3) {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    // Raised before `End`, whose listeners may unsubscribe the machine and the hand from these
    // events.
    StopMachine.Raise(0);
    ShakeHand.Raise(false);
    // A safe bar wins and a finished bar that is not safe loses. With neither, the round goes on
    // and the object can be dragged again.
    if (CanvasBarBehaviour->IsSafe || CanvasBarBehaviour->Finished) End(CanvasBarBehaviour->IsSafe);
}

void ShreddedObjectController::End(bool isSuccess) {
    // The flag and the unsubscribing come before the event, so a listener already finds `IsInPlay`
    // false.
    _isGameFinished = true;
    Deactivate();
    OnFinished.Raise(isSuccess);
}

void ShreddedObjectController::OnTriggerEnter(Collider& other) {
    // The machine test comes first, so touching something else does not use up the one-time
    // break-up.
    if (!IsMachine(other) || std::exchange(_inited, true)) return;
    // Loose pieces go to the object's own parent, beside it and not below it. Their renderers come
    // on here, just as the whole mesh goes off.
    for (const auto& piece : ObjectPieces) piece->Initialize(Object().Parent());
    DummyMesh->SetActive(false);
}

void ShreddedObjectController::OnTriggerExit(Collider& other) {
    if (IsMachine(other)) ShakeHand.Raise(false);
}

}  // namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts
