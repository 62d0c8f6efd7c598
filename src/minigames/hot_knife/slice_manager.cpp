/*
 * Cuts an object in two along an upright plane and moves the halves apart. A touch of the knife
 * builds the plane in world space from StartPos and EndPos; SliceObjects takes it into the
 * object's own space, SliceObject splits the mesh and sorts the halves into two lists, and
 * SeparateMeshes shifts them. OnInstaller must supply the object first, and that same object is
 * cut again each time, keeping what is left behind the plane.
 */
#include "minigames/hot_knife/slice_manager.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/hot_knife/vegetable.h"

namespace {

/// A thinner slice, as a share of the object's diagonal, could not stand in the pile.
constexpr float kThinnestShare = 0.012f;
constexpr float kVegetableNudge = -0.001f;

void Shift(SceneObject& object, Vector3 offset) {
    object.SetPosition(object.Position() + offset);
}

}  // namespace

void SliceManager::OnEnable() {
    if (lineRenderer) lineRenderer->OnKnifeTouchVegetable.Subscribe(*this, [this] { OnKnifeTouchVegetable(); });
}

void SliceManager::OnDisable() {
    if (lineRenderer) lineRenderer->OnKnifeTouchVegetable.UnsubscribeAll(*this);
}

bool SliceManager::OnKnifeTouchVegetable() {
    const Vector3 start = StartPos->Position();
    const Vector3 end = EndPos->Position();
    const Vector3 along = Math::Normalized(end - start);
    // The normal has no height, so the plane stands upright. An edge along +x gives (0, 0, -2).
    // The length of 2 is carried on to SeparateMeshes, where a separation of 0.01 becomes a shift
    // of 0.02, the whole gap. If both points coincide, kRight stands in for the edge.
    const Vector3 normal = glm::cross(Vector3(0, 2, 0), along == Vector3(0) ? Math::kRight : along);
    if (drawPlane) DrawPlane(start, end, normal);
    return SliceObjects(start, normal);
}

bool SliceManager::SliceObjects(Vector3 point, Vector3 normal) {
    if (!ObjectToSlice) return false;
    Objects positives;
    Objects negatives;
    const Plane slicePlane = PlaneInObjectSpace(ObjectToSlice->WorldMatrix(), point, normal);
    // A graze leaves here with the mesh untouched and nothing shifted.
    if (!SliceObject(slicePlane, *ObjectToSlice, positives, negatives)) return false;
    SeparateMeshes(positives, negatives, normal);
    return true;
}

bool SliceManager::SliceObject(const Plane& slicePlane, SceneObject& object, Objects& positiveObjects,
                               Objects& negativeObjects) {
    auto& renderer = object.Require<MeshRenderer>();
    SliceResult halves = SliceMesh(*renderer.mesh, slicePlane, {.thinnestShare = kThinnestShare});
    if (!halves.isCut) {
        (halves.mostlyPositive ? positiveObjects : negativeObjects).push_back(&object);
        return false;
    }
    SceneObject& slice = Instantiate(object.Require<SliceSource>().Copy, *ObjectContainer);
    // Both halves start from the same pose, so they meet at the cut until they are separated.
    slice.SetPosition(object.Position()).SetRotation(object.Rotation());
    ReplaceMesh(renderer, std::move(halves.negative.mesh));
    ReplaceMesh(slice.Require<MeshRenderer>(), std::move(halves.positive.mesh));

    // Only the meshes have been moved out of the halves, so the areas can still be read. The lists
    // go by size: a slice of area 2 cut from a remainder of 5 goes into the positives, which get
    // the full shift.
    const bool sliceIsBigger = halves.positive.surfaceArea > halves.negative.surfaceArea;
    positiveObjects.push_back(sliceIsBigger ? &object : &slice);
    negativeObjects.push_back(sliceIsBigger ? &slice : &object);
    // SlicerBehaviour tells a slice from the vegetable by this component.
    slice.Add<HotKnife::SlicerMiniGameSlicedObject>();
    if (auto* root = object.Get<HotKnife::SliceableRoot>()) root->Rebalance();
    return true;
}

void SliceManager::ReplaceMesh(MeshRenderer& renderer, Mesh half, MeshCollider* collider) {
    renderer.mesh = Share(std::move(half));
    if (!collider || !collider->IsEnabled()) return;
    collider->SharedMesh = renderer.mesh;
    collider->Convex = true;
}

void SliceManager::SeparateMeshes(const Objects& positives, const Objects& negatives, Vector3 worldPlaneNormal) const {
    for (SceneObject* object : positives) Shift(*object, worldPlaneNormal * separation);
    for (SceneObject* object : negatives) {
        if (object->Layer() == kVegetableLayer) Shift(*object, Math::kForward * kVegetableNudge);
    }
}

void SliceManager::SeparateMeshes(SceneObject& positive, SceneObject& negative, Vector3 localPlaneNormal) const {
    // With the vector on the left, this multiplies by the transposed inverse, which keeps a normal
    // square to its plane under uneven scaling. The length may change, hence the normalizing
    // below.
    const Vector3 worldNormal = localPlaneNormal * glm::inverse(glm::mat3(positive.WorldMatrix()));
    const Vector3 offset = Math::Normalized(worldNormal) * separation;
    Shift(positive, offset);
    Shift(negative, -offset);
}

void SliceManager::DrawPlane(Vector3 start, Vector3 end, Vector3 normal) const {
    plane->SetLocalRotation(Math::FromToRotation(Math::kUp, normal)).SetPosition((start + end) * 0.5f).SetActive(true);
}
