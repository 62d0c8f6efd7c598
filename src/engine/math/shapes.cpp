/*
 * Builds planes, meets them with rays and refits boxes after a transformation.
 */
#include "engine/math/shapes.h"

Plane Plane::Through(Vector3 point, Vector3 normal) {
    const Vector3 unit = Math::Normalized(normal);
    return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    // With the origin 3 above the plane and the ray pointing straight down, this is -3 / -1 = 3; a
    // negative result lies behind the origin.
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (IsEmpty()) return {};
    const Vector3 center = matrix * Vector4(Center(), 1);
    const Vector3 half = Size() * 0.5f;
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}
