#pragma once

#include <array>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/collision_shape.h"

/// A collider as the simulation and the queries see it.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider) : owner(collider) {}

    /// Follows the collider's fields and transform.
    void Sync();
    /// Forgets the shape, and with it the contacts that the simulation holds for it.
    void Invalidate() { _stale = true; }
    bool IsFree() const;
    /// Whether the layers and the ignored pairs let the two meet.
    bool MayTouch(const ColliderProxy& other) const;
    bool BoundsTouch(const Bounds& other) const;

    Collider& owner;
    /// Null when it has no extent.
    std::shared_ptr<CollisionShape> shape;
    btTransform pose = btTransform::getIdentity();
    Bounds bounds;
    /// As of the last `Sync`.
    RigidBody* body = nullptr;
    int layer = 0;
    /// Rises with each enabling of any collider, and so gives contacts their order.
    std::uint32_t serial = 0;
    /// Rises when the shape or pose changes.
    std::uint32_t revision = 0;
    std::vector<Handle<Collider>> ignored;

private:
    ShapeRecipe Recipe(Vector3 scale) const;

    ShapeRecipe _recipe;
    Vector3 _center{0};
    Vector3 _scale{1};
    std::uint32_t _transformVersion = 0;
    bool _stale = true;
};

/// What the physics keeps for the run, apart from the simulation itself.
struct PhysicsRegistry {
    std::unordered_map<const SceneObject*, RigidBody*> bodies;
    /// For each layer, those it passes through.
    std::array<std::uint32_t, 32> ignoredLayers{};
    std::uint32_t lastSerial = 0;
};
