#pragma once

#include <functional>

#include "engine/math/shapes.h"

/// A solid given by the distance to its surface, negative inside. A custom one is `Field{function, bounds}`; its
/// function should not overstate the distance by much.
struct Field {
    std::function<float(Vector3)> distance;
    Bounds bounds;

    static Field Sphere(Vector3 center, float radius);
    static Field Ellipsoid(Vector3 center, Vector3 radii);
    static Field Capsule(Vector3 from, Vector3 to, float radius);
    /// A capsule that tapers: a finger, a carrot.
    static Field RoundCone(Vector3 from, Vector3 to, float fromRadius, float toRadius);
    static Field Box(Vector3 center, Vector3 size, float cornerRadius = 0);
    /// Lying flat.
    static Field Torus(Vector3 center, float radius, float tubeRadius);

    /// Turned by Euler angles about its own middle.
    Field Turned(Vector3 degrees) const;
    /// Together with its mirror image, which has this coordinate negated.
    Field Mirrored(Axis axis) const;
};
