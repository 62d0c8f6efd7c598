#include "minigames/zen_garden/arc_ball.h"

#include "core/framework/tuned_frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kSwipePerPixel = 0.012f;
/// Shares of a tuned frame.
constexpr float kGlideLoss = 0.2f;
constexpr float kZoomStep = 1.1f;
constexpr float kZoomEasing = 0.1f;

}  // namespace

void ArcBall::TakeOverFrom(Vector3 position) {
    Object().SetPosition(position);
    radius = glm::length(position);
    _swipe = {};
    _up = Math::kUp;
}

void ArcBall::Start() {
    Object().SetPosition({radius, 0, 0});
}

void ArcBall::Update() {
    const auto touches = Input::Touches();
    const bool held = !touches.empty() && !touches.front().IsLifted();
    // The pace is kept for a tuned frame, and the glide loses its share at each of the tuned frames this frame makes,
    // so that a swipe glides as far on a slow device.
    const float frames = TunedFrame::Count();
    Vector2 turn;
    if (held) {
        _swipe = frames > 0 ? touches.front().delta * kSwipePerPixel / frames : Vector2(0);
        turn = _swipe * frames;
    } else {
        const float kept = TunedFrame::Kept(kGlideLoss);
        turn = _swipe * ((1 - kGlideLoss) * (1 - kept) / kGlideLoss);
        _swipe *= kept;
    }

    const Vector3 direction = Math::Normalized(Object().Position() + (_right * turn.x - _up * turn.y) * radius / 4.0f);
    _right = Math::Normalized(glm::cross(_up, direction));
    _up = Math::Normalized(glm::cross(direction, _right));
    Zoom(Input::ScrollDelta());
    Object().SetPosition(direction * radius).LookAt(Vector3(0), _up);
}

void ArcBall::Zoom(float notches) {
    if (notches > 0) targetRadius = std::max(targetRadius / kZoomStep, minRadius);
    if (notches < 0) targetRadius = std::min(targetRadius * kZoomStep, maxRadius);
    radius = Math::Lerp(radius, targetRadius, TunedFrame::Share(kZoomEasing));
}
