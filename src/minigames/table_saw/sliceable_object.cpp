/*
 * Measures a part of the board each frame and reports to the manager once it is short enough.
 * AddTo only builds the components; Update stays idle until an Initialize has supplied the
 * manager. The part left after a cut takes its settings from the whole, as its default FinishLine
 * of 0 would not do.
 */
#include "minigames/table_saw/sliceable_object.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/table_saw/table_saw_minigame_manager.h"

namespace TableSawMinigame {
namespace {

constexpr Color kDone{0, 1, 0, 1};

}  // namespace

void DashedLineController::ChangeColorForDashes(Color color) {
    for (const auto& dash : _dashes) dash->color = color;
}

SliceableObject& SliceableObject::AddTo(SceneObject& object) {
    object.SetLayer(kLayer).SetTag(kTag);
    object.Add<RigidBody>().MakeKinematic();
    auto& part = object.Add<SliceableObject>();
    part.Collider = object.Add<BoxCollider>(object.Require<MeshRenderer>().mesh->ComputeBounds());
    part.Collider->IsTrigger = true;
    return part;
}

void SliceableObject::Initialize(TableSawMinigameManager& manager, SliceHandler& handler) {
    _manager = manager;
    SetHandler(handler);
}

void SliceableObject::SetHandler(SliceHandler& handler) {
    _handler = handler;
}

void SliceableObject::Initialize(TableSawMinigameManager& manager, const SliceableObject& whole,
                                 SliceHandler& handler) {
    Initialize(manager, handler);
    CrossSection = whole.CrossSection;
    DashedLineController = whole.DashedLineController;
    FinishLine = whole.FinishLine;
    _orientation = whole._orientation;
}

float SliceableObject::GetColliderSize() const {
    // The collider's size is in local units, so the object's own scale is applied: 2 at a scale of
    // 1.5 measures 3.
    return (Collider->Size * Object().LocalScale())[static_cast<int>(_orientation)];
}

void SliceableObject::Update() {
    // A length equal to FinishLine already counts. This passes again every frame afterwards, and
    // the manager ignores the repeats.
    if (!_manager || GetColliderSize() > FinishLine) return;
    DashedLineController->ChangeColorForDashes(kDone);
    _manager->FinishGame();
}

}  // namespace TableSawMinigame
