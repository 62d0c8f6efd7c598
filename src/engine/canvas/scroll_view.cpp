/*
 * Turns pointer drags into a local position for `content` and lets it glide on after release.
 * `OnDrag` moves the list at once and sums the movement, from which `Update` estimates a speed to
 * spend once the finger lifts. Both end in `MoveTo`, which keeps to `Range`.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/time/clock.h"

namespace {

/// The share of its speed that a flung list keeps after a second.
constexpr float kGlide = 0.05f;
/// Game pixels a second.
constexpr float kRestSpeed = 5;

}  // namespace

void ScrollView::OnPointerDown(const PointerEventData& pointer) {
    if (!_finger) _finger = pointer.pointerId;
    _velocity = Vector2(0);
}

void ScrollView::OnDrag(const PointerEventData& pointer) {
    if (_finger != pointer.pointerId || !content) return;
    _dragged += pointer.delta;
    MoveTo(LocalPositionAt(*content, ScreenPosition(*content) + pointer.delta));
}

void ScrollView::OnPointerUp(const PointerEventData& pointer) {
    if (_finger == pointer.pointerId) _finger.reset();
}

void ScrollView::OnCreate() {
    Object().GetOrAdd<ClipMask>();
}

void ScrollView::Update() {
    const float seconds = Clock::DeltaTime(TimeBase::Unscaled);
    const Vector2 dragged = std::exchange(_dragged, Vector2(0));
    if (!content || seconds <= 0) return;
    if (_finger) {
        // Closes half the gap each frame: from rest, a steady 500 pixels a second reads as 250,
        // then 375. A finger that pauses before lifting brings it back towards zero, so nothing is
        // flung.
        _velocity = Math::Lerp(_velocity, dragged / seconds, 0.5f);
    } else if (glm::length(_velocity) > kRestSpeed) {
        MoveTo(Vector2(content->LocalPosition()) + _velocity * seconds);
        _velocity *= std::pow(kGlide, seconds);
    }
}

void ScrollView::OnDisable() {
    _finger.reset();
    _velocity = Vector2(0);
}

Rect ScrollView::Range() const {
    const Rect view = Placement::Of(Object()).rect;
    const Rect atHome = [&] {
        const Rect box = Placement{view}.OfChild(*content).ScreenBounds();
        const Vector2 scroll = content->LocalPosition();
        return Rect{box.min - scroll, box.max - scroll};
    }();
    // Content that fits stays at home.
    const auto overflows = glm::greaterThan(atHome.Size(), view.Size());
    // If the view spans 0 to 100 in y and the content at home -150 to 100, y may run from 0 to
    // 150: at 150 the content's lower edge meets the view's.
    return {glm::mix(Vector2(0), view.max - atHome.max, overflows),
            glm::mix(Vector2(0), view.min - atHome.min, overflows)};
}

void ScrollView::MoveTo(Vector2 position) {
    const Rect range = Range();
    if (horizontal) content->SetLocalPosition(Axis::X, Math::Clamp(position.x, range.min.x, range.max.x));
    if (vertical) content->SetLocalPosition(Axis::Y, Math::Clamp(position.y, range.min.y, range.max.y));
}
