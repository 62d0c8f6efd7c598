#include "ui/overlays/tutorial_hand_overlay_ui.h"

#include "engine/animation/animator.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace UI::Overlays {
namespace {

constexpr float kDragPauseSeconds = 1;

}  // namespace

void TutorialHandOverlayUI::DoHandMovement(const TutorialManager::HandMovementData& data) {
    _step.Cancel();
    _handTransform->Object().SetActive(true);
    _handAnimator->SetTrigger(EnumName(data.HandActionType));

    // The overlay covers the screen, so its points are screen points.
    const Stroke stroke{.from = Vector2(data.RenderingCam->WorldToScreenPoint(data.StartWorldPos)),
                        .to = Vector2(data.RenderingCam->WorldToScreenPoint(data.EndWorldPos)),
                        .seconds = data.Time,
                        .isDrag = data.HandActionType == HandActionTypes::Drag,
                        .loop = data.LoopType};
    if (data.LoopType == LoopTypes::None) {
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
    const float pause = stroke.isDrag ? kDragPauseSeconds : 0;
    if (stroke.isDrag) _handAnimator->SetTrigger("Drag");
    _step = Move(stroke).Delay(pause);

    if (stroke.loop == LoopTypes::PingPong) std::swap(stroke.from, stroke.to);
    _step.OnComplete([this, next = stroke, pause] {
        if (next.isDrag) _handAnimator->SetTrigger("DragEnd");
        _step = Delay(*this, pause, [this, next] { StartLoopTween(next); });
    });
}

void TutorialHandOverlayUI::PlaceHand(Vector2 position) {
    _handTransform->offset = position;
}

void TutorialHandOverlayUI::HideHand() {
    _step.Cancel();
    _handTransform->Object().SetActive(false);
}

}  // namespace UI::Overlays
