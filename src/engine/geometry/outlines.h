#pragma once

#include <vector>

#include "engine/math/math.h"

/// A closed flat shape that does not cross itself, running either way round, without its first point repeated.
using Contour = std::vector<Vector2>;

/// Contours for `Shape::Extrude`, centred on the origin.
namespace Outlines {

Contour Circle(float radius, int sides = 20);
Contour Ellipse(Vector2 radii, int sides = 24);
Contour Rectangle(Vector2 size, float cornerRadius = 0);
/// With one point straight up.
Contour Star(float outerRadius, float innerRadius, int points = 5);
Contour Heart(float width);
Contour Gear(float outerRadius, float innerRadius, int teeth);

/// Rounds every corner, less where the sides are too short. A right angle gets `steps` segments.
Contour Rounded(const Contour& contour, float radius, int steps = 3);
/// A smooth closed curve through the points, with `steps` segments between each two.
Contour Smoothed(const Contour& contour, int steps = 4);
Contour Moved(Contour contour, Vector2 offset);

/// Positive when it runs anticlockwise.
float SignedArea(const Contour& contour);

}  // namespace Outlines

/// A smooth curve through `points`, with `steps` segments between each two.
template <class Point>
std::vector<Point> SplineThrough(const std::vector<Point>& points, int steps, bool closed = false) {
    const int count = static_cast<int>(points.size());
    if (count < 3 || steps < 2) return points;
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i), b = at(i + 1);
        // Tangents no longer than the span keep unevenly spaced points from making loops.
        const auto tangent = [&](Point chord) {
            return chord * std::min(0.5f, 1.2f * glm::distance(a, b) / std::max(glm::length(chord), 1e-9f));
        };
        const Point leaving = tangent(b - at(i - 1)), arriving = tangent(at(i + 2) - a);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(a + (b - a) * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}
