#pragma once

#include "engine/math/math.h"

class Camera;

/// Where a finger points on a plane of the world. A ray that runs along the plane gives the point of the plane that
/// is nearest to the camera.
namespace InputPositionUtil {

/// On the horizontal plane y = `targetPositionY`.
Vector3 ScreenToWorldPosition(Vector2 screenPos, const Camera& targetCam, float targetPositionY);
/// On the upright plane z = `targetPositionZ`.
Vector3 ScreenToWorldPositionZ(Vector2 screenPos, const Camera& targetCam, float targetPositionZ);

}  // namespace InputPositionUtil
