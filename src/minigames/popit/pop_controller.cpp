#include "minigames/popit/pop_controller.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::PopIt::PopIt_Scripts {
namespace {

constexpr float kTouchRayLength = 100;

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
    const auto hit = Physics::Raycast(_camera->ScreenPointToRay(data.position), kTouchRayLength, LayerMask);
    PopBehaviour* bubble = hit ? hit->collider->Object().Get<PopBehaviour>() : nullptr;
    if (!bubble || bubble->Popped()) return;
    bubble->Pop();
    SetPopped(_popped + 1);
}

}  // namespace MiniGame::PopIt::PopIt_Scripts
