/*
 * Lays a rope's control points along a rising coil and announces the new path once it is complete.
 * With the default values, 30 points 0.8 radians apart span 23.2 radians, about 3.7 turns. An
 * object without a rope is left alone.
 */
#include "minigames/plane/spiral_curve.h"

#include <cmath>

#include "engine/scene/scene_object.h"

void SpiralCurve::Generate() {
    Rope* rope = Object().Get<Rope>();
    if (!rope) return;
    // The length at which a cubic curve follows a circle best.
    const float handleLength = 4.0f / 3 * std::tan(radialStep / 4) * radius;
    rope->Path.clear();
    for (int i = 0; i < points; ++i) {
        const Vector3 position(std::cos(i * radialStep) * radius, i * heightStep, std::sin(i * radialStep) * radius);
        // Swapping x and z with one sign changed gives the circle's tangent: the first point, at
        // (0.25, 0, 0), heads along (0, 0.04, 0.25).
        const Vector3 handle = Math::Normalized(Vector3(-position.z, heightStep, position.x)) * handleLength;
        rope->Path.push_back({.position = position,
                              .inHandle = -handle,
                              .outHandle = handle,
                              .rotationalMass = rotationalMass,
                              .thickness = thickness,
                              .name = "control point " + std::to_string(i)});
    }
    rope->PathChanged.Raise();
}
