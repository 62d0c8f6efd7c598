#pragma once

#include <memory>

#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"

class RigidBody;
struct ColliderProxy;

/// A solid or a trigger volume. It belongs to the nearest rigid body on or above its object, and is static without
/// one. `SetEnabled` switches it off; all fields may be changed at any time.
class Collider : public Component {
public:
    // Set by the scene.
    /// A trigger reports overlaps and stops nothing.
    bool IsTrigger = false;
    /// In the object's space.
    Vector3 Center{0};
    float Friction = 0.6f;
    /// 0 stops dead, 1 loses nothing.
    float Bounciness = 0;

    ~Collider() override;

    /// The body it belongs to, or null.
    RigidBody* AttachedBody() const;
    /// The nearest point on or in it, in the world. A mesh counts as its convex hull.
    Vector3 ClosestPoint(Vector3 worldPoint) const;
    Bounds WorldBounds() const;

    /// Its counterpart in the simulation, in line with its fields and transform. For the engine only.
    ColliderProxy& Proxy() const;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<ColliderProxy> _proxy;
};

class BoxCollider final : public Collider {
public:
    // Set by the scene.
    Vector3 Size{1};

    BoxCollider() = default;
    explicit BoxCollider(Vector3 size, Vector3 center = Vector3(0)) : Size(size) { Center = center; }
    /// Fitted to a box in the object's space, such as `mesh.ComputeBounds()`.
    explicit BoxCollider(const Bounds& bounds) : BoxCollider(bounds.Size(), bounds.Center()) {}
};

/// It stays round: the largest of the object's scales applies.
class SphereCollider final : public Collider {
public:
    // Set by the scene.
    float Radius = 0.5f;

    SphereCollider() = default;
    explicit SphereCollider(float radius, Vector3 center = Vector3(0)) : Radius(radius) { Center = center; }
};

class CapsuleCollider final : public Collider {
public:
    // Set by the scene.
    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;
    Axis Direction = Axis::Y;

    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, Axis direction = Axis::Y)
        : Radius(radius), Height(height), Direction(direction) {}
};

class MeshCollider final : public Collider {
public:
    // Set by the scene.
    /// Without triangles it touches nothing.
    MeshPtr SharedMesh;
    /// The convex hull in place of the surface. A body that moves freely always uses the hull.
    bool Convex = false;

    MeshCollider() = default;
    explicit MeshCollider(MeshPtr mesh, bool convex = false) : SharedMesh(std::move(mesh)), Convex(convex) {}
};

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    Collider& other;
    Vector3 point;
    /// Away from `other`.
    Vector3 normal;
};
