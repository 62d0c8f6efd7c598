#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees unless a name says otherwise.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

enum class Axis { X, Y, Z };

namespace Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

/// Unlike `std::clamp` this allows `min > max`, where the lower bound is tested first.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Interpolates with `t` clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, in [0, 1]; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rises smoothly from 0 at `from` to 1 at `to`.
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// A critically damped follow that gets near `target` in about `smoothTime` seconds and never overshoots.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);
Vector2 Normalized(Vector2 vector);
/// The point of the segment between `from` and `to`, which may be one point, that is nearest to `point`.
Vector2 NearestOnSegment(Vector2 point, Vector2 from, Vector2 to);
/// How far `point` is from the nearest point of the segment between `from` and `to`, which may be one point.
float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to);

/// The rotation about z, then x, then y.
Quaternion Euler(Vector3 degrees);
/// The angles of a rotation, each in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points +z along `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

}  // namespace Math
