#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>

#include "engine/geometry/mesh.h"
#include "engine/physics/bullet_math.h"

/// All that decides a collider's shape, at its final size.
struct ShapeRecipe {
    enum class Kind { Box, Sphere, Capsule, Hull, Surface };

    Kind kind = Kind::Box;
    /// Half extents; radius and half the straight length; or the scale of the mesh.
    Vector3 size{0};
    Axis direction = Axis::Y;
    MeshPtr mesh;

    bool operator==(const ShapeRecipe&) const = default;
};

/// A Bullet shape centred on its own origin, with the exact tests on it.
class CollisionShape {
public:
    struct Hit {
        float distance;
        Vector3 normal;
    };

    /// What was worked out from the mesh of `previous` is reused when only the scale differs.
    explicit CollisionShape(const ShapeRecipe& recipe, const CollisionShape* previous = nullptr);

    btCollisionShape& Bullet() const { return *_shape; }
    /// Where the shape's origin lies from the collider's centre.
    Vector3 Offset() const { return _offset; }
    Vector3 HalfExtents() const { return _halfExtents; }

    /// In the shape's space.
    Vector3 ClosestPoint(Vector3 point) const;
    /// In the shape's space.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;

private:
    struct MeshData;
    struct Gap {
        float distance;
        Vector3 outward;
    };

    void BuildFromMesh(const CollisionShape* previous);
    Gap GapTo(Vector3 point) const;
    std::optional<Hit> RaycastConvex(const Ray& ray, float length) const;
    std::optional<Hit> RaycastSurface(const Ray& ray, float length) const;

    ShapeRecipe _recipe;
    std::shared_ptr<MeshData> _meshData;
    std::unique_ptr<btCollisionShape> _shape;
    Vector3 _offset{0};
    Vector3 _halfExtents{0};
};

/// Whether two placed shapes touch. A mesh that is not convex is only its surface.
bool ShapesOverlap(const btCollisionShape& first, const btTransform& firstPose, const btCollisionShape& second,
                   const btTransform& secondPose);
