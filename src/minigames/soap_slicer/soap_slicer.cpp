/*
 * Moves objects by vertical drag. The controller shifts itself within its height limits and
 * switches the soap's deformation on only while the deformer is reaching new depth; the other
 * component adds drags to a stored position that it applies each frame.
 */
#include "minigames/soap_slicer/soap_slicer.h"

#include "engine/scene/scene_object.h"

namespace MiniGame::SoapSlicer {
namespace {

constexpr float kMetresPerPixel = 0.005f;

}  // namespace

void SoapSlicerController::Start() {
    _inputManager->OnDrag.Subscribe(*this, &SoapSlicerController::OnDragging);
    _pointY = _deformer->Object().Position().y;
}

void SoapSlicerController::OnDragging(const PointerEventData& data) {
    const float y = Object().Position().y + data.delta.y * kMetresPerPixel;
    Object().SetPosition(Axis::Y, Math::Clamp(y, _lowestY, _highestY));
}

void SoapSlicerController::Update() {
    const float y = _deformer->Object().Position().y;
    // Compared before the minimum is updated, or it could never be lower. From a lowest of 1.0,
    // heights of 0.9, 0.95 and 0.85 give `Auto`, `Pause` and `Auto`.
    _deformable->updateMode = y < _pointY ? Deformable::UpdateMode::Auto : Deformable::UpdateMode::Pause;
    _pointY = std::min(_pointY, y);
}

void SoapSlicerBehaviour::Start() {
    _position = Object().Position();
    _inputManager->OnDrag.Subscribe(*this, &SoapSlicerBehaviour::OnDrag);
}

void SoapSlicerBehaviour::Update() {
    Object().SetPosition(Object().TransformVector(_position));
}

}  // namespace MiniGame::SoapSlicer
