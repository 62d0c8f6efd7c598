#pragma once

#include <limits>
#include <optional>

#include "engine/math/math.h"

struct Ray {
    Vector3 origin;
    /// Of unit length.
    Vector3 direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + offset = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float offset = 0;

    /// `normal` need not be of unit length.
    static Plane Through(Vector3 point, Vector3 normal);
    /// Positive on the side the normal points to.
    float SignedDistance(Vector3 point) const { return glm::dot(normal, point) + offset; }
    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box; empty until it has been given a point.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return IsEmpty() ? Vector3(0) : max - min; }
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around this one after a transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// An axis-aligned rectangle, y up.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Center() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};
