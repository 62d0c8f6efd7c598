/*
 * Makes closed contours as lists of points, and rounds, smooths, moves and measures them. The
 * round and spiked shapes step round the origin with Spoke, from the top or just beside it, while
 * Rectangle and Heart list their points from below. With positive sizes all of these run
 * anticlockwise.
 */
#include "engine/geometry/outlines.h"

namespace Outlines {

namespace {

/// `turns` anticlockwise from straight up.
Vector2 Spoke(float turns) {
    return {-std::sin(turns * Math::kTau), std::cos(turns * Math::kTau)};
}

}  // namespace

Contour Circle(float radius, int sides) {
    return Ellipse(Vector2(radius), sides);
}

Contour Ellipse(Vector2 radii, int sides) {
    Contour contour;
    for (int i = 0; i < sides; ++i) contour.push_back(Spoke(float(i) / sides) * radii);
    return contour;
}

Contour Rectangle(Vector2 size, float cornerRadius) {
    const Vector2 half = size * 0.5f;
    return Rounded({-half, {half.x, -half.y}, half, {-half.x, half.y}}, cornerRadius, 4);
}

Contour Star(float outerRadius, float innerRadius, int points) {
    Contour contour;
    for (int i = 0; i < 2 * points; ++i)
        contour.push_back(Spoke(0.5f * i / points) * (i % 2 ? innerRadius : outerRadius));
    return contour;
}

Contour Heart(float width) {
    const Contour side = SplineThrough<Vector2>(
        {{0, -0.45f}, {0.3f, -0.2f}, {0.49f, 0.1f}, {0.44f, 0.36f}, {0.25f, 0.45f}, {0.09f, 0.39f}, {0, 0.28f}}, 3);
    Contour contour;
    for (const Vector2& point : side) contour.push_back(point * width);
    // Both ends of the side lie on the middle line, so the way back skips them: 19 points up and
    // 17 down.
    for (std::size_t i = side.size() - 2; i > 0; --i) contour.push_back(side[i] * Vector2(-width, width));
    return contour;
}

Contour Gear(float outerRadius, float innerRadius, int teeth) {
    Contour contour;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // In shares of the space for one tooth, the top takes 0.32, each flank 0.14 and the gap
        // 0.4.
        for (const float offset : {-0.3f, -0.16f, 0.16f, 0.3f}) {
            contour.push_back(Spoke((tooth + offset) / teeth) * (std::abs(offset) < 0.2f ? outerRadius : innerRadius));
        }
    }
    return contour;
}

Contour Rounded(const Contour& contour, float radius, int steps) {
    constexpr float kGentleTurn = 0.3f;
    constexpr float kShareOfSide = 0.49f;
    if (radius <= 0) return contour;
    Contour rounded;
    const std::size_t count = contour.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 corner = contour[i];
        const Vector2 before = corner - contour[(i + count - 1) % count], after = contour[(i + 1) % count] - corner;
        // The change of direction without its sign, so that hollow corners and clockwise contours
        // are rounded too.
        const float turn = std::abs(std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after)));
        if (turn < kGentleTurn) {
            rounded.push_back(corner);
            continue;
        }
        // The arc meets the sides at radius * tan(turn / 2) from the corner, which is the radius
        // itself at a right angle. Taking less than half of the shorter side keeps neighbouring
        // arcs apart.
        const float reach = std::min(radius * std::abs(std::tan(turn / 2)),
                                     kShareOfSide * std::min(glm::length(before), glm::length(after)));
        const Vector2 from = -glm::normalize(before) * reach, to = glm::normalize(after) * reach;
        // With 3 steps a right angle gets 3 segments and a turn of 45 degrees gets 2. The 0.1
        // keeps a rounding error from adding one.
        const int segments = std::max(1, int(std::ceil(steps * turn / (Math::kPi / 2) - 0.1f)));
        // With this weight on the corner the rational curve is an arc of a circle.
        const float weight = std::cos(turn / 2);
        for (int step = 0; step <= segments; ++step) {
            const float t = float(step) / segments, s = 1 - t;
            rounded.push_back(corner + (from * s * s + to * t * t) / (s * s + 2 * weight * s * t + t * t));
        }
    }
    return rounded;
}

Contour Smoothed(const Contour& contour, int steps) {
    return SplineThrough(contour, steps, true);
}

Contour Moved(Contour contour, Vector2 offset) {
    for (Vector2& point : contour) point += offset;
    return contour;
}

// Fans triangles out from the first point; those that run clockwise subtract. A unit square gives
// (1 + 1) / 2 = 1, and fewer than three points give 0.
float SignedArea(const Contour& contour) {
    double area = 0;
    for (std::size_t i = 2; i < contour.size(); ++i) {
        const glm::dvec2 a = contour[i - 1] - contour[0], b = contour[i] - contour[0];
        area += a.x * b.y - a.y * b.x;
    }
    return static_cast<float>(area / 2);
}

}  // namespace Outlines
