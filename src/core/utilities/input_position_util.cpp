#include "core/utilities/input_position_util.h"

#include "engine/math/shapes.h"
#include "engine/render/camera.h"

namespace {

constexpr float kFlattestSlope = 1e-5f;

}  // namespace

Vector3 InputPositionUtil::ScreenToWorldPosition(Vector2 screenPos, const Camera& targetCam, const Plane& plane) {
    const Ray ray = targetCam.ScreenPointToRay(screenPos);
    const float slope = glm::dot(plane.normal, ray.direction);
    const float height = plane.SignedDistance(ray.origin);
    // A ray along the plane never meets it: the point of the plane nearest to where the ray starts is the one it runs
    // over.
    if (std::abs(slope) < kFlattestSlope * glm::length(plane.normal))
        return ray.origin - plane.normal * (height / glm::dot(plane.normal, plane.normal));
    return ray.PointAt(-height / slope);
}

Vector3 InputPositionUtil::ScreenToWorldPosition(Vector2 screenPos, const Camera& targetCam, float targetPositionY) {
    return ScreenToWorldPosition(screenPos, targetCam, Plane{Math::kUp, -targetPositionY});
}

Vector3 InputPositionUtil::ScreenToWorldPositionZ(Vector2 screenPos, const Camera& targetCam, float targetPositionZ) {
    return ScreenToWorldPosition(screenPos, targetCam, Plane{Math::kForward, -targetPositionZ});
}
