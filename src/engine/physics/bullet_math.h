/*
 * Converts vectors, rotations and placements between the engine's types and Bullet's, and compares
 * two placements.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/math.h"

// Private to the physics folder, like every header here that names Bullet.

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    // The engine's constructor takes w first, while Bullet's takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// Adds the squared distances of the origins and of the three basis rows, so one tolerance limits
// shift and turn together.
inline bool AreClose(const btTransform& a, const btTransform& b, float tolerance) {
    float error = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row) error += a.getBasis()[row].distance2(b.getBasis()[row]);
    return error <= tolerance * tolerance;
}
