/*
 * Derives a camera's field of view from the screen's height, at once and again on each resize.
 */
#include "content/common/framing.h"

#include "engine/app/screen.h"
#include "engine/render/camera.h"

namespace Content {
namespace {

constexpr float kSquatHeight = 1440;
constexpr float kUsualHeight = 1920;
constexpr float kTallHeight = 2520;

}  // namespace

void FrameByShape(Camera& camera, FieldsOfView fields) {
    // `fields` is copied because the subscription outlives this call.
    const auto frame = [&camera, fields] {
        const bool isTall = Screen::Height() > kUsualHeight;
        // A height of 2220 gives a share of 0.5, midway between `usual` and `tall`.
        const float share = Math::InverseLerp(kUsualHeight, isTall ? kTallHeight : kSquatHeight, Screen::Height());
        camera.fieldOfView = Math::Lerp(fields.usual, isTall ? fields.tall : fields.squat, share);
    };
    frame();
    Screen::Resized.Subscribe(camera, frame);
}

}  // namespace Content
