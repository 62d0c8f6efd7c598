/*
 * Keeps a collider's counterpart in line with its fields and transform. Each sync finds the body,
 * works out a recipe from the type and world scale, and builds a new shape only when the old one
 * no longer fits. Pose and bounds then follow from the shape. The contact filters read the layer
 * and bounds that the last sync left behind.
 */
#include "engine/physics/collider_proxy.h"

#include <typeinfo>

#include "engine/base/per_run.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace {

/// In metres: a flat collider keeps this much thickness.
constexpr float kThinnest = 1e-4f;

// Compares exact types, which is enough because the collider classes are final.
template <class T>
const T* As(const Collider& collider) {
    return &typeid(collider) == &typeid(T) ? static_cast<const T*>(&collider) : nullptr;
}

float Largest(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

// One side above the minimum is enough, so a flat box passes. A box of size zero has been raised
// to exactly the minimum on each side, and fails.
bool HasExtent(const ShapeRecipe& recipe) {
    const bool needsMesh = recipe.kind == ShapeRecipe::Kind::Hull || recipe.kind == ShapeRecipe::Kind::Surface;
    if (needsMesh && (!recipe.mesh || recipe.mesh->indices.empty())) return false;
    return Largest(glm::abs(recipe.size)) > kThinnest;
}

}  // namespace

ShapeRecipe ColliderProxy::Recipe(Vector3 scale) const {
    using Kind = ShapeRecipe::Kind;
    Vector3 stretch = glm::abs(scale);
    if (const auto* box = As<BoxCollider>(owner)) {
        // A size of (2, 1, 0) at scale (1, -3, 1) gives half extents of (1, 1.5, 0.0001).
        return {Kind::Box, glm::max(glm::abs(box->Size) * stretch * 0.5f, kThinnest)};
    }
    if (const auto* sphere = As<SphereCollider>(owner)) {
        return {Kind::Sphere, Vector3(std::max(0.0f, sphere->Radius) * Largest(stretch))};
    }
    if (const auto* capsule = As<CapsuleCollider>(owner)) {
        // Takes the scale along the axis for the height and leaves 0 there, so that the radius
        // sees only the two scales across. With radius 0.5, height 2, direction Y and scale (2, 3,
        // 1), the height is 6, the radius 1 and half the straight length 2.
        const float height = capsule->Height * std::exchange(stretch[static_cast<int>(capsule->Direction)], 0.0f);
        const float radius = std::max(kThinnest, capsule->Radius * Largest(stretch));
        return {Kind::Capsule, {radius, std::max(0.0f, height / 2 - radius), 0}, capsule->Direction};
    }
    const auto& mesh = static_cast<const MeshCollider&>(owner);
    // The scale keeps its sign, so a mirrored mesh stays mirrored; only components close to zero
    // are replaced.
    return {.kind = mesh.Convex || (IsFree() && !mesh.IsTrigger) ? Kind::Hull : Kind::Surface,
            .size = glm::mix(scale, Vector3(kThinnest), glm::lessThan(stretch, Vector3(kThinnest))),
            .mesh = mesh.SharedMesh};
}

void ColliderProxy::Sync() {
    const SceneObject& object = owner.Object();
    const std::uint32_t version = object.TransformVersion();
    const bool moved = _stale || version != _transformVersion || owner.Center != _center;
    if (moved) _scale = object.WorldScale();
    // Must come before the recipe, which asks whether the body is free to choose between hull and
    // surface.
    body = owner.AttachedBody();

    ShapeRecipe recipe = Recipe(_scale);
    const bool reshaped = _stale || layer != object.Layer() || recipe != _recipe;
    if (!moved && !reshaped) return;
    if (reshaped) {
        // The old shape is still alive while the new one is built, and can hand on its mesh data.
        shape = HasExtent(recipe) ? std::make_shared<CollisionShape>(recipe, shape.get()) : nullptr;
        if (shape) shape->Bullet().setUserPointer(this);
        _recipe = std::move(recipe);
    }
    _stale = false;
    _transformVersion = version;
    _center = owner.Center;
    layer = object.Layer();
    ++revision;

    const Quaternion rotation = glm::normalize(object.Rotation());
    // The offset already contains the scale, so it is only rotated, while the centre goes through
    // the full transform.
    pose = ToBullet(object.TransformPoint(_center) + (shape ? rotation * shape->Offset() : Vector3(0)), rotation);
    btVector3 low = pose.getOrigin();
    btVector3 high = low;
    if (shape) shape->Bullet().getAabb(pose, low, high);
    bounds = {FromBullet(low), FromBullet(high)};
}

bool ColliderProxy::IsFree() const {
    return body && !body->IsKinematic;
}

bool ColliderProxy::MayTouch(const ColliderProxy& other) const {
    // Reads only this side's mask and list.
    if (Layers::Contains(PerRun<PhysicsRegistry>().ignoredLayers[layer], other.layer)) return false;
    return std::ranges::none_of(ignored, [&](const Handle<Collider>& entry) { return entry.Get() == &other.owner; });
}

bool ColliderProxy::BoundsTouch(const Bounds& other) const {
    return bounds.min.y <= other.max.y && other.min.y <= bounds.max.y && bounds.min.z <= other.max.z &&
           other.min.z <= bounds.max.z && bounds.min.x <= other.max.x && other.min.x <= bounds.max.x;
}
