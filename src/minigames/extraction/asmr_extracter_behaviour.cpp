#include "minigames/extraction/asmr_extracter_behaviour.h"

#include "core/framework/tuned_frame.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "minigames/extraction/asmr_extracting_object_behaviour.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated {
namespace {

constexpr float kLeanSeconds = 0.25f;
constexpr float kReturnSeconds = 0.15f;
/// The share of the way to the finger that the tool goes at each drag event of a tuned frame.
constexpr float kFollowShare = 10 * TunedFrame::kSeconds;

}  // namespace

void ASMR_ExtracterBehaviour::Initialize(ASMR_ExtractingInputManager& inputManager, Camera& camera) {
    _inputManager = inputManager;
    _camera = camera;
    _collider = Object().Require<BoxCollider>();
    _collider->SetEnabled(false);
    Plane = ::Plane::Through(Object().Position(), PlaneObj->Up());
}

void ASMR_ExtracterBehaviour::ActivateInput() {
    _inputManager->OnSelect.Subscribe(*this, &ASMR_ExtracterBehaviour::OnSelection);
    _inputManager->OnDrag.Subscribe(*this, &ASMR_ExtracterBehaviour::OnDrag);
    _inputManager->OnRelease.Subscribe(*this, &ASMR_ExtracterBehaviour::OnRelease);
    Enabled = true;
}

void ASMR_ExtracterBehaviour::Dispose() {
    SetObjectRotating(false);
    // The release that would put the tool away no longer comes.
    _collider->SetEnabled(false);
    LeanToTarget(nullptr);
    _inputManager->OnSelect.UnsubscribeAll(*this);
    _inputManager->OnDrag.UnsubscribeAll(*this);
    _inputManager->OnRelease.UnsubscribeAll(*this);
}

void ASMR_ExtracterBehaviour::SetObjectRotating(bool rotating) {
    if (ObjectBehaviour->Animator) ObjectBehaviour->Animator->SetBool(Rotate, rotating);
}

void ASMR_ExtracterBehaviour::OnSelection(const PointerEventData& data) {
    if (!Enabled) return;
    _collider->SetEnabled(true);
    SetObjectRotating(true);
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    LeanToTarget(ExtractingTransform.Get());

    const Ray ray = GenerateTouchRay(data.position);
    const std::optional<float> distance = Plane.Raycast(ray);
    if (!distance || !Physics::Raycast(ray)) return;
    _firstTouchPoint = Object().Position() - ray.PointAt(*distance);
    _moving = true;
}

void ASMR_ExtracterBehaviour::OnDrag(const PointerEventData& data) {
    if (!Enabled || !_moving) return;
    const Ray ray = GenerateTouchRay(data.position);
    if (const std::optional<float> distance = Plane.Raycast(ray)) FreePositionSet(ray, *distance);
}

void ASMR_ExtracterBehaviour::OnRelease(const PointerEventData&) {
    // A touch shorter than the lean still puts the tool away: only one that was ignored is ignored again.
    if (!Enabled && !_collider->IsEnabled()) return;
    _collider->SetEnabled(false);
    LeanToTarget(nullptr);
}

Ray ASMR_ExtracterBehaviour::GenerateTouchRay(Vector2 pos) const {
    return _camera->ScreenPointToRay(pos);
}

void ASMR_ExtracterBehaviour::FreePositionSet(const Ray& mRay, float rayDistance) {
    Vector3 target = mRay.PointAt(rayDistance) + _firstTouchPoint;
    target.x = Math::Clamp(target.x, MinX, MaxX);
    // A share that grew in step with the frame would reach the finger at once on a slow device: compounded, it covers
    // what the tuned frames of this drag event would have.
    Object().SetPosition(Math::Lerp(Object().Position(), target, TunedFrame::Share(kFollowShare)));
}

void ASMR_ExtracterBehaviour::LeanToTarget(const SceneObject* target) {
    Enabled = false;
    Tween::CancelAll(Object());
    if (!target) {
        target = &*initTransform;
        Tween::Move(Object(), target->Position(), kReturnSeconds);
    }
    Tween::Rotate(Object(), target->EulerAngles(), kLeanSeconds).Ease(Ease::OutCirc).OnComplete([this] {
        Enabled = true;
    });
}

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated
