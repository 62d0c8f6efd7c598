/*
 * Moves two kinds of camera. One eases its orthographic size towards a value derived from a tile
 * count; the other gathers mouse movement into two angles and places its object on a sphere around
 * a fixed point.
 */
#include "core/debug/debug_cameras.h"

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kSmallestSize = 7;
constexpr float kLargestSize = 15;
constexpr float kTilesAcross = 5;
constexpr float kSizingSeconds = 0.2f;

/// The orbit's speeds are tuned to these units of mouse and wheel movement.
constexpr float kUnitsPerPixel = 0.02f;
constexpr float kUnitsPerNotch = 0.1f;
constexpr float kZoomSpeed = 5;

}  // namespace

void CameraMovement::ChangeSize(int openedTileCount) {
    // On a square screen, 3 tiles give a share of 3 / 5 = 0.6 and a size of 7 + 8 * 0.6 = 11.8.
    const float share = Screen::Width() / Screen::Height() * static_cast<float>(openedTileCount) / kTilesAcross;
    _sizing.Cancel();
    _sizing = Tween::Value(*this, _camera->orthographicSize, Math::Lerp(kSmallestSize, kLargestSize, share),
                           kSizingSeconds, [this](float size) { updateValueExampleCallback(size); });
}

void CameraMovement::updateValueExampleCallback(float val) {
    _camera->orthographicSize = val;
}

float CameraOrbit::ClampAngle(float angle, float min, float max) {
    // Undoes one full turn at most, so 370 becomes 10 before the limits apply.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Math::Clamp(angle, min, max);
}

void CameraOrbit::Start() {
    const Vector3 angles = Object().EulerAngles();
    rotationYAxis = angles.y;
    // Makes the pitch signed: 350 becomes -10, which fits limits around zero instead of being
    // clamped to the upper one.
    rotationXAxis = Math::DeltaAngle(0, angles.x);
    if (RigidBody* body = Object().Get<RigidBody>()) body->FreezeRotation = {true, true, true};
    // The centre is taken once, so the orbit does not follow a target that moves later.
    if (target) fixedPosition = target->Position();
}

void CameraOrbit::LateUpdate() {
    if (!target) return;
    if (Input::IsSecondaryButtonHeld()) {
        const Vector2 movement = Input::MouseDelta() * kUnitsPerPixel;
        // Scaled by distance: the same drag turns further when zoomed out.
        rotationYAxis += xSpeed * movement.x * distance;
        rotationXAxis = ClampAngle(rotationXAxis - ySpeed * movement.y, yMinLimit, yMaxLimit);
    }
    distance = Math::Clamp(distance - kZoomSpeed * Input::ScrollDelta() * kUnitsPerNotch, distanceMin, distanceMax);
    const Quaternion rotation = Math::Euler({rotationXAxis, rotationYAxis, 0});
    // Steps back along the rotated z axis, which keeps the centre straight ahead.
    Object().SetRotation(rotation).SetPosition(fixedPosition + rotation * Vector3(0, 0, -distance));
}
