#include "minigames/popit/pop_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::PopIt::PopIt_Scripts {
namespace {

constexpr float kTouchRayLength = 100;
/// The longest step, in game pixels, at which the finger's way is tried: well under a bubble's width.
constexpr float kPathStepPixels = 8;

}  // namespace

void PopController::Initialize(Camera& camera, PopItInputManager& inputManager) {
    _camera = camera;
    inputManager.OnDown.Subscribe(*this, &PopController::OnSelected);
    inputManager.OnDrag.Subscribe(*this, &PopController::OnSelected);
    _totalPops = static_cast<int>(_pops.size());
}

void PopController::SetPopped(int count) {
    _popped = count;
    if (_popped == _totalPops) OnAllPopped.Raise();
}

void PopController::OnSelected(const PointerEventData& data) {
    // The way's start was tried with the last event; a press has no way.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(data.delta) / kPathStepPixels)));
    for (int step = steps - 1; step >= 0; --step)
        PopAt(data.position - data.delta * static_cast<float>(step) / static_cast<float>(steps));
}

void PopController::PopAt(Vector2 screenPoint) {
    const auto hit = Physics::Raycast(_camera->ScreenPointToRay(screenPoint), kTouchRayLength, LayerMask);
    PopBehaviour* bubble = hit ? hit->collider->Object().Get<PopBehaviour>() : nullptr;
    if (!bubble || bubble->Popped()) return;
    bubble->Pop();
    SetPopped(_popped + 1);
}

}  // namespace MiniGame::PopIt::PopIt_Scripts
