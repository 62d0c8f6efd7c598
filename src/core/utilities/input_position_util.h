#pragma once

#include "engine/math/math.h"

class Camera;
struct Plane;

/// Where a finger points on a plane of the world. A ray that runs along the plane gives the point of the plane that
/// is nearest to where the ray starts, by the camera.
namespace InputPositionUtil {

Vector3 ScreenToWorldPosition(Vector2 screenPos, const Camera& targetCam, const Plane& plane);
/// On the horizontal plane y = `targetPositionY`.
Vector3 ScreenToWorldPosition(Vector2 screenPos, const Camera& targetCam, float targetPositionY);
/// On the upright plane z = `targetPositionZ`.
Vector3 ScreenToWorldPositionZ(Vector2 screenPos, const Camera& targetCam, float targetPositionZ);

}  // namespace InputPositionUtil
