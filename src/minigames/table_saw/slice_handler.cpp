/*
 * Splits board parts at the blade's plane. A trigger contact or a key press calls `Slice`, which
 * gathers the colliders around the plane and cuts each mesh in two. The negative half becomes a
 * loose offcut under the bridging manager's object, and the positive half stays as the board and
 * can be cut again. The original is then destroyed and `OffcutMade` raised. `Initialize` must come
 * first, as `Slice` does nothing without a manager.
 */
#include "minigames/table_saw/slice_handler.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/table_saw/table_saw_minigame_manager.h"

namespace TableSawMinigame {
namespace {

// Half extents: the search box is 10 by 0.2 by 10, a thin slab lying along the cut plane.
const Vector3 kCuttingBoxHalfSize{5, 0.1f, 5};
const Vector3 kOffcutForce{200, 50, 200};
/// Anything thinner, as a share of the part's diagonal, would be lost in the width of the blade.
constexpr float kThinnestShare = 0.012f;
constexpr float kSoundVolume = 0.7f;
constexpr float kHapticSeconds = 1;
constexpr float kHapticsPerSecond = 0.25f;

}  // namespace

void SliceHandler::Initialize(TableSawMinigameManager& manager, SliceableObject& currentSliced,
                              std::vector<Handle<BoxCollider>> ignoredColliders) {
    _manager = manager;
    _currentSliced = currentSliced;
    _ignoredColliders = std::move(ignoredColliders);
}

void SliceHandler::Update() {
    // No part is touched here, so the cut face gets the `CrossMaterial` of the last trigger
    // contact, or the plain default.
    if (KeyCode && Input::WasKeyPressed(*KeyCode)) Slice(nullptr);
}

void SliceHandler::OnTriggerStay(Collider& other) {
    const auto* part = other.Object().Get<SliceableObject>();
    if (!part || other.Object().Tag() != SliceableObject::kTag) return;
    // Set before the cut, because `CreateHull` puts this material on both halves.
    CrossMaterial = part->CrossSection;
    Slice(other.Object().Parent());
}

void SliceHandler::Slice(SceneObject* slicedObject) {
    if (!_manager) return;
    const auto hits = Physics::OverlapBox(CutPlane->Position(), kCuttingBoxHalfSize, CutPlane->Rotation(), LayerMask);
    SoundManager::PlayOneShot(SoundTypes::Slice, 1, true, false, kSoundVolume);
    for (Collider* hit : hits) {
        SceneObject& whole = hit->Object();
        SliceResult halves = SliceObject(whole);
        // The box also finds objects that only come near the plane, have no mesh or would leave a
        // sliver; these stay untouched.
        if (!halves.isCut) continue;
        VibrationManager::TriggerVibration(HapticTypes::MediumImpact, kHapticSeconds, kHapticsPerSecond);
        SceneObject& offcut = CreateHull(whole, std::move(halves.negative.mesh), _manager->BridgingManager()->Object());
        SceneObject& rest =
            CreateHull(whole, std::move(halves.positive.mesh), slicedObject ? *slicedObject : *whole.Parent());
        AddHullComponents(offcut);
        // Needs the whole part's data, so it has to run before the part is destroyed. An object
        // without a `SliceableObject` is still split, but its remaining half gets no collider
        // here.
        if (const auto* part = whole.Get<SliceableObject>()) AddCollider(rest, *part);
        // Hidden at once, or a second physics step in this frame would cut it again.
        whole.SetActive(false).Destroy();
        OffcutMade.Raise(offcut);
    }
}

SliceResult SliceHandler::SliceObject(const SceneObject& object) const {
    const auto* renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return {};
    // The plane is brought into the object's space, where the mesh's vertices are, so the halves
    // come out in that same space.
    const Plane plane = PlaneInObjectSpace(object.WorldMatrix(), CutPlane->Position(), CutPlane->Up());
    return SliceMesh(*renderer->mesh, plane, {.thinnestShare = kThinnestShare});
}

SceneObject& SliceHandler::CreateHull(const SceneObject& whole, Mesh half, SceneObject& parent) const {
    SceneObject& hull = parent.AddChild(whole.Name());
    // The half keeps the whole's vertex space, so the same placement puts it exactly where it was.
    // The scale is copied as a local one, so the new parent must have the same world scale as the
    // old one for the size to hold.
    hull.SetPosition(whole.Position()).SetRotation(whole.Rotation()).SetLocalScale(whole.LocalScale());
    // Taking only the first material keeps the outer surface through repeated cuts, and the list
    // stays at two entries.
    hull.Add<MeshRenderer>(Share(std::move(half))).materials = {whole.Require<MeshRenderer>().materials.front(),
                                                                CrossMaterial};
    return hull;
}

// The offcut gets no `SliceableObject`, so `OnTriggerStay` ignores it when it touches the blade
// again.
void SliceHandler::AddHullComponents(SceneObject& offcut) {
    offcut.SetTag("Finish");
    offcut.Add<RigidBody>().AddForce(kOffcutForce);
    HandleIgnoredColliders(offcut.Add<MeshCollider>(offcut.Require<MeshRenderer>().mesh, true));
}

void SliceHandler::AddCollider(SceneObject& rest, const SliceableObject& whole) {
    // The handler follows the newest remaining part; if one call cuts several, the last one is
    // kept.
    _currentSliced = SliceableObject::AddTo(rest);
    _currentSliced->Initialize(*_manager, whole, *this);
    HandleIgnoredColliders(*_currentSliced->Collider);
    _manager->RecalculateMinZ(*_currentSliced);
}

// Ignoring applies to a pair of colliders, so it has to be set up anew for each half's fresh
// collider.
void SliceHandler::HandleIgnoredColliders(Collider& collider) {
    for (const auto& ignored : _ignoredColliders) Physics::IgnoreCollision(collider, *ignored);
}

}  // namespace TableSawMinigame
