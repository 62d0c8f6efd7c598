/*
 * Bends slices under the knife, drops them, and tips the rest of the vegetable off the end of the
 * belt. The knife's triggers switch a slice's animator on and off until EnablePhysics frees the
 * slice. The edge trigger looks for the root's sphere, and the root then falls and tells the
 * manager. Slices and root both fall through Drop, which needs the manager's instance to be set.
 */
#include "minigames/hot_knife/vegetable.h"

#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/hot_knife/slicer_mini_game_manager.h"

namespace HotKnife {
namespace {

/// By level number; later levels bend at a rate of 1.
constexpr std::array kBendRates{1.0f, 0.5f, 0.8f, 0.5f};
constexpr int kLeastPush = 50;
constexpr int kMostPush = 100;
const Vector3 kRootPushedFrom{0, 0, 20};

/// Hands a piece over to gravity, as a solid among the fallen ones.
void Drop(SceneObject& piece, Vector3 force) {
    auto& body = piece.Require<RigidBody>();
    // The body must stop being kinematic before the push, since forces do not move a kinematic
    // body.
    body.IsKinematic = false;
    body.UseGravity = true;
    body.AddForce(force);
    piece.Add<MeshCollider>(piece.Require<MeshRenderer>().mesh, true);
    piece.SetParent(*SlicerMiniGameManager::Instance()->SlicedContainer());
}

bool IsKnife(const Collider& collider) {
    return collider.Object().Get<SlicerBehaviour>() != nullptr;
}

}  // namespace

void SlicerMiniGameSlicedObject::OnCreate() {
    _animator = Object().Require<Animator>();
    Object().SetLayer(kLayer);
}

void SlicerMiniGameSlicedObject::Start() {
    SlicerBehaviour::SliceReleased.Subscribe(*this, &SlicerMiniGameSlicedObject::DisableAnimator);
    Object().Require<SphereCollider>().SetEnabled(false);
    _animator->SetFloat("speed", SliceOffsetManipulator());
}

void SlicerMiniGameSlicedObject::OnDisable() {
    SlicerBehaviour::SliceReleased.UnsubscribeAll(*this);
}

float SlicerMiniGameSlicedObject::SliceOffsetManipulator() {
    const auto level = static_cast<std::size_t>(SlicerMiniGameManager::Instance()->LevelIndex());
    // Level 2 bends at 0.8 and level 4, past the table, at 1. A negative level becomes a huge
    // number in the cast and also gets 1.
    BendOffset = level < kBendRates.size() ? kBendRates[level] : 1;
    return BendOffset;
}

void SlicerMiniGameSlicedObject::OnTriggerEnter(Collider& other) {
    if (!Sliced && IsKnife(other)) _animator->SetEnabled(true);
}

void SlicerMiniGameSlicedObject::OnTriggerExit(Collider& other) {
    if (IsKnife(other)) DisableAnimator();
}

void SlicerMiniGameSlicedObject::EnablePhysics() {
    // Only the first call gets past this, so a slice is pushed and given its mesh collider once.
    if (std::exchange(Sliced, true)) return;
    SlicerBehaviour::SliceReleased.UnsubscribeAll(*this);
    // Its collider takes the shape it has now, so it must bend no further.
    DisableAnimator();
    Object().Require<BoxCollider>().SetEnabled(false);
    Object().Require<MeshCollider>().SetEnabled(false);
    Drop(Object(), -Math::kForward * static_cast<float>(Random::Game().Range(kLeastPush, kMostPush)));
}

void SliceableRoot::Rebalance() {
    Object().Require<SphereCollider>().Center = Object().Require<MeshRenderer>().mesh->ComputeBounds().Center();
}

void SliceableRoot::OnEdgeAttract() {
    // Drop clears this flag, so it also tells whether the root has already fallen. Without the
    // check a second touch of the edge would report the win twice.
    if (!Object().Require<RigidBody>().IsKinematic) return;
    if (Leafs) Leafs->SetParent(Object());
    // The push points away from the fixed point: a root at (0, 0, 5) gets a force of (0, 0, -15).
    Drop(Object(), Object().Position() - kRootPushedFrom);
    SlicerMiniGameManager::Instance()->OnRootSliced();
}

void FallOffEdge::OnTriggerEnter(Collider& other) {
    // Slices switch their sphere off in Start, and the collider added by Drop is a mesh, so
    // neither counts as the root's middle.
    if (!dynamic_cast<SphereCollider*>(&other) || other.Object().Layer() != SliceManager::kVegetableLayer) return;
    if (auto* root = other.Object().Get<SliceableRoot>()) root->OnEdgeAttract();
}

}  // namespace HotKnife
