/*
 * Builds a camera's view and projection, converts points between world, viewport and screen, and
 * chooses the cameras that draw onto the screen. HalfExtent underlies the projection and the
 * conversions both ways, so a picked point agrees with the picture. The screen conversions only
 * scale the viewport ones by the screen's size.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kAuthoredHeight = 1920;

}  // namespace

void Camera::Render() {
    if (Renderer::Current() && target) Renderer::Current()->DrawToTarget(*this);
}

Vector2 Camera::HalfExtent(float distance) const {
    const float authored = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // With keepsWidth, a height of 2400 gives a factor of 1.25, so an orthographicSize of 5 shows
    // 6.25 up and down. At 1920 or less the factor stays 1.
    const float halfHeight = authored * (keepsWidth ? std::max(1.0f, Screen::Height() / kAuthoredHeight) : 1);
    return {halfHeight * Screen::Width() / Screen::Height(), halfHeight};
}

Matrix4 Camera::ViewMatrix() const {
    const Quaternion back = glm::conjugate(Object().Rotation());
    // The inverse of the object's pose: the rotation is undone, and the negated position is turned
    // by the same inverse. The object's scale is left out.
    return Math::Compose(back * -Object().Position(), back, Vector3(1));
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = HalfExtent(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // Keeps the division below from meeting zero in the camera's own plane. Points behind keep
    // their negative z, by which callers can tell them apart.
    const Vector2 half = HalfExtent(std::abs(local.z) > 1e-6f ? local.z : 1e-6f);
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return WorldToViewportPoint(point) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(point / Vector3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    return {origin, Math::Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

std::vector<Camera*> Camera::OnScreen() {
    std::vector<Camera*> cameras = LiveList<Camera>::All();
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    // Stable, so cameras of equal depth keep their order in the live list, and Main picks the last
    // of them.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    Camera* topmost = nullptr;
    for (Camera* camera : OnScreen()) {
        if (camera->clear != Clear::DepthOnly) topmost = camera;
    }
    return topmost;
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    // A target is only drawn while it is shown, so its last picture may still be owed.
    Render();
    LiveList<Camera>::Remove(*this);
}
