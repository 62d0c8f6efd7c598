/*
 * Builds solids as a distance function paired with a box that encloses them. The shapes capture
 * their measurements by value, and `Turned` and `Mirrored` wrap a copy of an existing function, so
 * a result does not depend on the field it came from.
 */
#include "engine/geometry/field.h"

Field Field::Sphere(Vector3 center, float radius) {
    return {[=](Vector3 p) { return glm::distance(p, center) - radius; }, {center - radius, center + radius}};
}

Field Field::Ellipsoid(Vector3 center, Vector3 radii) {
    const Vector3 inverse = 1.0f / radii;
    return {[=](Vector3 p) {
                const Vector3 unit = (p - center) * inverse;
                const float reach = glm::length(unit), slope = glm::length(unit * inverse);
                // An estimate, exact on the surface and along the axes: with radii (1, 2, 1), the
                // point 3 up from the centre gives 1.5 * 0.5 / 0.75 = 1. At the centre itself the
                // slope is 0, so the depth is given directly. No radius may be zero.
                return slope > 0 ? reach * (reach - 1) / slope : -std::min({radii.x, radii.y, radii.z});
            },
            {center - radii, center + radii}};
}

Field Field::Capsule(Vector3 from, Vector3 to, float radius) {
    return RoundCone(from, to, radius, radius);
}

Field Field::RoundCone(Vector3 from, Vector3 to, float fromRadius, float toRadius) {
    const float length = glm::distance(from, to);
    // One end sphere holds the other, so it is the whole shape. This also keeps coincident ends
    // from dividing by zero and the root below from failing.
    if (length <= std::abs(toRadius - fromRadius)) {
        return fromRadius > toRadius ? Sphere(from, fromRadius) : Sphere(to, toRadius);
    }
    const Vector3 axis = (to - from) / length;
    const float flare = (toRadius - fromRadius) / length;
    const float slant = flare / std::sqrt(1 - flare * flare);
    return {[=](Vector3 p) {
                // The distance to the nearest of the spheres that the cone is swept from.
                const float along = glm::dot(p - from, axis);
                const float aside = glm::length(p - from - axis * along);
                // The nearest sphere lies further towards the thick end than the point does. With
                // radii 0 and 3 over a length of 5, a point 4 aside of the start has its nearest
                // centre at 3, and its distance is 5 - 1.8 = 3.2.
                const float nearest = Math::Clamp(along + aside * slant, 0, length);
                return glm::length(Vector2(along - nearest, aside)) - fromRadius - flare * nearest;
            },
            {glm::min(from - fromRadius, to - toRadius), glm::max(from + fromRadius, to + toRadius)}};
}

Field Field::Box(Vector3 center, Vector3 size, float cornerRadius) {
    const Vector3 half = size * 0.5f;
    const float radius = std::min({cornerRadius, half.x, half.y, half.z});
    return {[=](Vector3 p) {
                // Measured from a core that is smaller by the radius, so rounding the corners does
                // not enlarge the box. Outside the core the first term below counts, inside it the
                // second.
                const Vector3 beyond = glm::abs(p - center) - half + radius;
                return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) -
                       radius;
            },
            {center - half, center + half}};
}

Field Field::Torus(Vector3 center, float radius, float tubeRadius) {
    const Vector3 half = Vector3(radius, 0, radius) + tubeRadius;
    return {[=](Vector3 p) {
                p -= center;
                return glm::length(Vector2(glm::length(Vector2(p.x, p.z)) - radius, p.y)) - tubeRadius;
            },
            {center - half, center + half}};
}

Field Field::Turned(Vector3 degrees) const {
    const Vector3 center = bounds.Center();
    const Quaternion turn = Math::Euler(degrees);
    const glm::mat3 back = glm::mat3_cast(glm::conjugate(turn));
    // Turns the query point back instead of turning the solid; a rotation keeps lengths, so the
    // distance stays right. The matrix for the bounds shifts by `center - turn * center` to leave
    // the middle in place.
    return {[back, center, inner = distance](Vector3 p) { return inner(back * (p - center) + center); },
            bounds.Transformed(Math::Compose(center - turn * center, turn, Vector3(1)))};
}

Field Field::Mirrored(Axis axis) const {
    Vector3 flip(1);
    flip[static_cast<int>(axis)] = -1;
    Bounds both = bounds;
    // Two opposite corners are enough for a box along the axes: 1 to 3 in x becomes -3 to 3.
    both.Include(bounds.min * flip);
    both.Include(bounds.max * flip);
    return {[flip, inner = distance](Vector3 p) { return std::min(inner(p), inner(p * flip)); }, both};
}
