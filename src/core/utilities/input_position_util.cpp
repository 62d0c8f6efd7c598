#include "core/utilities/input_position_util.h"

#include "engine/render/camera.h"

namespace {

constexpr float kFlattestSlope = 1e-5f;

Vector3 MeetPlane(const Ray& ray, Axis axis, float coordinate) {
    const int index = static_cast<int>(axis);
    const float slope = ray.direction[index];
    Vector3 point = ray.PointAt(std::abs(slope) < kFlattestSlope ? 0 : (coordinate - ray.origin[index]) / slope);
    point[index] = coordinate;
    return point;
}

}  // namespace

Vector3 InputPositionUtil::ScreenToWorldPosition(Vector2 screenPos, const Camera& targetCam, float targetPositionY) {
    return MeetPlane(targetCam.ScreenPointToRay(screenPos), Axis::Y, targetPositionY);
}

Vector3 InputPositionUtil::ScreenToWorldPositionZ(Vector2 screenPos, const Camera& targetCam, float targetPositionZ) {
    return MeetPlane(targetCam.ScreenPointToRay(screenPos), Axis::Z, targetPositionZ);
}
