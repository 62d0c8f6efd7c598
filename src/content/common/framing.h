#pragma once

class Camera;

namespace Content {

/// A camera's `fieldOfView` on three shapes of screen. The top bar and the banner take more of a squat one.
struct FieldsOfView {
    /// 3:4.
    float squat = 40;
    /// 9:16.
    float usual = 40;
    /// 9:21.
    float tall = 40;
};

/// Keeps the field of view in step with the shape of the screen.
void FrameByShape(Camera& camera, FieldsOfView fields);

}  // namespace Content
