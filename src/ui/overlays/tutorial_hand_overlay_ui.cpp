#include "ui/overlays/tutorial_hand_overlay_ui.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/base/trace.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace UI::Overlays {
namespace {

constexpr float kDragPauseSeconds = 1;

/// What a finger would do to copy the movement that the hand starts now: "press" holds at `from` for `seconds`,
/// "drag" goes to `to` in `seconds` with the finger down, "lift" lets go and waits `seconds`, "tap" taps while going
/// from `from` to `to`, and "hover" shows the way without touching. Points are game pixels from the bottom left, as
/// the input reads them; "hide" says that the hand has gone from `from`.
void TraceMovement(const char* action, Vector2 from, Vector2 to, float seconds, bool loop) {
    if (!Trace::Recorded.HasSubscribers()) return;
    // Whole pixels, so that a rounding in the last bit on another processor does not change the line.
    const auto pixel = [](float value) { return std::lround(value); };
    Trace::Record(Trace::Kind::Hand, {},
                  fmt::format(R"({{"action":"{}","from":[{},{}],"to":[{},{}],"seconds":{},"loop":{}}})", action,
                              pixel(from.x), pixel(from.y), pixel(to.x), pixel(to.y), seconds, loop));
}

const char* ActionName(HandActionTypes type) {
    switch (type) {
        case HandActionTypes::Drag: return "drag";
        case HandActionTypes::Click: return "tap";
        case HandActionTypes::Free: break;
    }
    return "hover";
}

}  // namespace

void TutorialHandOverlayUI::DoHandMovement(const TutorialManager::HandMovementData& data) {
    _step.Cancel();
    _handTransform->Object().SetActive(true);
    _handAnimator->SetTrigger(EnumName(data.HandActionType));

    // The overlay covers the screen, so its points are screen points.
    const Stroke stroke{.from = Vector2(data.RenderingCam->WorldToScreenPoint(data.StartWorldPos)),
                        .to = Vector2(data.RenderingCam->WorldToScreenPoint(data.EndWorldPos)),
                        .seconds = data.Time,
                        .action = data.HandActionType,
                        .loop = data.LoopType};
    if (data.LoopType == LoopTypes::None) {
        if (stroke.action == HandActionTypes::Drag) TraceMovement("press", stroke.from, stroke.from, 0, false);
        TraceMovement(ActionName(stroke.action), stroke.from, stroke.to, stroke.seconds, false);
        _step = Move(stroke);
    } else {
        StartLoopTween(stroke);
    }
}

Tween TutorialHandOverlayUI::Move(const Stroke& stroke) {
    PlaceHand(stroke.from);
    return Tween::Value(*this, stroke.from, stroke.to, stroke.seconds, [this](Vector2 point) { PlaceHand(point); });
}

void TutorialHandOverlayUI::StartLoopTween(Stroke stroke) {
    Stroke next = stroke;
    if (stroke.loop == LoopTypes::PingPong) std::swap(next.from, next.to);
    if (stroke.action != HandActionTypes::Drag) {
        TraceMovement(ActionName(stroke.action), stroke.from, stroke.to, stroke.seconds, true);
        _step = Move(stroke).OnComplete([this, next] { StartLoopTween(next); });
        return;
    }

    // A looping drag presses, waits, moves, lets go and waits again.
    _handAnimator->SetTrigger("Drag");
    PlaceHand(stroke.from);
    TraceMovement("press", stroke.from, stroke.from, kDragPauseSeconds, true);
    _step = Delay(*this, kDragPauseSeconds, [this, stroke, next] {
        TraceMovement("drag", stroke.from, stroke.to, stroke.seconds, true);
        _step = Move(stroke).OnComplete([this, stroke, next] {
            _handAnimator->SetTrigger("DragEnd");
            TraceMovement("lift", stroke.to, stroke.to, kDragPauseSeconds, true);
            _step = Delay(*this, kDragPauseSeconds, [this, next] { StartLoopTween(next); });
        });
    });
}

void TutorialHandOverlayUI::PlaceHand(Vector2 position) {
    _handTransform->offset = position;
}

void TutorialHandOverlayUI::HideHand() {
    StopShowing();
    _handTransform->Object().SetActive(false);
}

void TutorialHandOverlayUI::StopShowing() {
    _step.Cancel();
    if (_handTransform->Object().IsActive()) {
        TraceMovement("hide", _handTransform->offset, _handTransform->offset, 0, false);
    }
}

}  // namespace UI::Overlays
