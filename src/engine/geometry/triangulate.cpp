/*
 * Cuts polygons with holes into triangles by clipping ears. Contours become rings of numbered
 * corners; a clockwise one goes to the smallest anticlockwise one around it, if there is one, and
 * is joined to it by a slit walked both ways, which leaves a single ring. Ears are then cut off
 * until two corners are left, so a ring of n corners gives n - 2 triangles.
 */
#include "engine/geometry/triangulate.h"

#include <limits>

namespace {

struct Corner {
    Vector2 point;
    std::uint32_t index;
};
using Ring = std::vector<Corner>;

// The area is signed and negative for a hole. It stays that of the contour when holes are joined
// to the ring.
struct Region {
    Ring ring;
    float area;
    std::vector<Ring> holes;
};

/// Positive when `c` lies to the left of the line from `a` to `b`.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Wraps round, so callers write the corner before `i` as `i + size - 1`, which cannot fall below
// zero. The ring must not be empty.
Vector2 At(const Ring& ring, std::size_t i) {
    return ring[i % ring.size()].point;
}

bool Contains(const Ring& ring, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2 a = At(ring, i), b = At(ring, i + 1);
        // Counts the sides that a ray to the right crosses; an odd number means inside. As only
        // one end of a side may be above the point, a corner level with it is not counted twice
        // and level sides are skipped.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

bool Crosses(const Ring& ring, Vector2 from, Vector2 to) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2 a = At(ring, i), b = At(ring, i + 1);
        // Sides that touch either end of the slit do not count, or the sides at its own corners
        // would block it. A slit that runs through a corner elsewhere does count.
        if (Turn(a, b, from) * Turn(a, b, to) < 0 && Turn(from, to, a) * Turn(from, to, b) <= 0) return true;
    }
    return false;
}

// Whether the point lies within the ring's inner angle at this corner. Earlier slits leave two
// corners at one place, and this tells which of them faces the hole.
bool OpensTowards(const Ring& ring, std::size_t i, Vector2 point) {
    const Vector2 before = At(ring, i + ring.size() - 1), here = At(ring, i), after = At(ring, i + 1);
    const bool leftOfFirst = Turn(before, here, point) > 0, leftOfSecond = Turn(here, after, point) > 0;
    return Turn(before, here, after) > 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

/// Joins the holes to the outer ring by slits. Taken from the right, no slit meets a hole that is still open.
void JoinHoles(Region& region) {
    for (Ring& hole : region.holes) {
        std::ranges::rotate(hole, std::ranges::max_element(hole, {}, [](const Corner& c) { return c.point.x; }));
    }
    std::ranges::stable_sort(region.holes, {}, [](const Ring& hole) { return -hole[0].point.x; });
    Ring& ring = region.ring;
    for (Ring& hole : region.holes) {
        const Vector2 start = hole[0].point;
        std::size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const float length = glm::distance(start, ring[i].point);
            // Only corners level with the hole's rightmost one or further right will do, which
            // keeps the slit away from the holes still to come.
            if (length >= shortest || ring[i].point.x < start.x) continue;
            if (!OpensTowards(ring, i, start) || Crosses(ring, start, ring[i].point)) continue;
            best = i;
            shortest = length;
        }
        // The ring then runs to the hole, round it and back: a square with a square hole becomes 4
        // + 4 + 2 = 10 corners, and so 8 triangles.
        hole.insert(hole.end(), {hole[0], ring[best]});
        ring.insert(ring.begin() + best + 1, hole.begin(), hole.end());
    }
}

/// With a `slack`, corners that are all but straight and triangles that all but touch a corner are refused.
bool IsEar(const Ring& ring, std::size_t i, double slack) {
    const Vector2 a = At(ring, i + ring.size() - 1), b = At(ring, i), c = At(ring, i + 1);
    // The turn is twice the triangle's area, so measuring it against the squared base makes the
    // test independent of scale: with a slack of 1e-4 and a base of 10, the ear must be higher
    // than 0.001.
    const double tolerance = slack * glm::dot(c - a, c - a);
    if (Turn(a, b, c) <= tolerance) return false;
    return std::ranges::none_of(ring, [&](const Corner& corner) {
        const Vector2 p = corner.point;
        // Corners at the same place as the ear's own are let through, since slits double them.
        return Turn(c, a, p) >= -tolerance && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && p != a && p != b && p != c;
    });
}

std::size_t FindEar(const Ring& ring, std::size_t start) {
    // Well-shaped ears are sought all round the ring before a thin one is accepted.
    for (const double slack : {1e-4, 0.0}) {
        for (std::size_t i = start; i < start + ring.size(); ++i) {
            if (IsEar(ring, i, slack)) return i % ring.size();
        }
    }
    // A ring that crosses itself may have no ear: its smallest corner does the least harm.
    const auto size = [&](std::size_t i) {
        return std::abs(Turn(At(ring, i + ring.size() - 1), At(ring, i), At(ring, i + 1)));
    };
    std::size_t smallest = 0;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        if (size(i) < size(smallest)) smallest = i;
    }
    return smallest;
}

}  // namespace

std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Contour>& contours) {
    std::vector<Region> regions;
    std::uint32_t next = 0;
    for (const Contour& contour : contours) {
        Ring ring;
        // Points of contours too short to fill are numbered as well, so that the indices still
        // match the caller's points.
        for (const Vector2& point : contour) ring.push_back({point, next++});
        if (ring.size() >= 3) regions.push_back({std::move(ring), Outlines::SignedArea(contour)});
    }
    // Holes come first, and the first outer ring found to contain one is then the smallest, which
    // is the innermost.
    std::ranges::stable_sort(regions, {}, &Region::area);
    for (Region& hole : regions) {
        if (hole.area >= 0) break;
        const auto owner = std::ranges::find_if(regions, [&](const Region& region) {
            return region.area > -hole.area && Contains(region.ring, hole.ring[0].point);
        });
        // The ring left empty here gives no triangles of its own.
        if (owner != regions.end()) owner->holes.push_back(std::exchange(hole.ring, {}));
    }

    std::vector<std::array<std::uint32_t, 3>> triangles;
    for (Region& region : regions) {
        JoinHoles(region);
        Ring& ring = region.ring;
        for (std::size_t ear = 0; ring.size() >= 3;) {
            const std::size_t count = ring.size();
            // Starting beyond the last cut spreads the triangles round the ring instead of fanning
            // them from one corner. A square 0 1 2 3 gives 0 1 2, then 2 3 0.
            ear = FindEar(ring, ear + 1);
            triangles.push_back(
                {ring[(ear + count - 1) % count].index, ring[ear].index, ring[(ear + 1) % count].index});
            ring.erase(ring.begin() + ear);
        }
    }
    return triangles;
}
