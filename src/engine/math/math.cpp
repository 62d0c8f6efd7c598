/*
 * Computes the wrapping, stepping, following and rotation maths that the header declares, as free
 * functions that keep no state. The one value carried between calls is the velocity that
 * `SmoothDamp` updates for its caller. Directions given to the rotation builders pass through
 * `Normalized` first, so one of no length arrives as an exact zero vector and not as NaN.
 */
#include "engine/math/math.h"

namespace Math {
namespace {

constexpr float kShortestLength = 1e-9f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kShortestLength ? vector / length : Vector(0);
}

// Crosses with x instead of z once `unit` lies near z, since the cross product of nearly parallel
// vectors has almost no length to normalise.
Vector3 AnyPerpendicular(Vector3 unit) {
    return glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9f ? kForward : kRight));
}

}  // namespace

// Rounding can push the result onto `length` itself: -1e-9 wrapped to 360 comes out as 360, which
// the range test turns into 0.
float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20. A half turn is +180.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vector2 NearestOnSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    const float share = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
    return from + along * share;
}

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    return glm::distance(point, NearestOnSegment(point, from, to));
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    // The closed form of a critically damped spring.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const Vector3 offset = current - target;
    const Vector3 drift = (velocity + frequency * offset) * deltaTime;
    const Vector3 newOffset = (offset + drift) * decay;
    // A fast enough start carries the spring past the target; the offset then flips its sign, so
    // the follow stops there with no velocity left.
    if (glm::dot(offset, newOffset) < 0) {
        velocity = {};
        return target;
    }
    velocity = (velocity - frequency * drift) * decay;
    return target + newOffset;
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vector3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    Vector3 degrees = glm::degrees(radians);
    // Tiny angles are wiped before wrapping, as a rounding error of -0.00001 would otherwise show
    // as nearly 360.
    for (int i = 0; i < 3; ++i) degrees[i] = std::abs(degrees[i]) < 1e-4f ? 0 : Repeat(degrees[i], 360);
    return degrees;
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    const Vector3 side = glm::cross(Normalized(up), z);
    const Vector3 x = glm::length(side) > 1e-5f ? glm::normalize(side) : AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // A w of 1 + cosine and an axis as long as the sine are in the ratio of the half-angle
    // quaternion: for 90 degrees, 1 and 1 normalise to cos 45 and sin 45. Both vanish for opposite
    // vectors, hence the case above.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(from, to)));
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Math
