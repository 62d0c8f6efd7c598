/*
 * Counts the fingers on the button, eases the sink value up while one holds it and back down
 * otherwise, and passes a click on as `Clicked` if the button is interactable.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas.h"
#include "engine/time/clock.h"

namespace {

constexpr float kSinkSeconds = 0.05f;

}  // namespace

bool Button::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Button::OnPointerDown(const PointerEventData&) {
    ++_fingers;
}

void Button::OnPointerUp(const PointerEventData&) {
    // `OnDisable` zeroes the count, so a release that comes after it must not leave -1, or the
    // next press would not register as held.
    _fingers = std::max(_fingers - 1, 0);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Clicked.Raise();
}

void Button::Update() {
    const bool held = _fingers > 0 && sinks && IsInteractable();
    _sink = Math::MoveTowards(_sink, held ? 1 : 0, Clock::DeltaTime(TimeBase::Unscaled) / kSinkSeconds);
}

void Button::OnDisable() {
    _fingers = 0;
    _sink = 0;
}
