/*
 * Lays out 3D objects in the overlay camera's view by anchor, pivot and offset, and flies keys
 * into slots there. A layout pass runs when the overlay opens and when the screen is resized.
 * Flights aim at the position the last pass gave the slot, so layout has to come first. All slots
 * share one moving key: both PlaceKey overloads pose it and hand over to FlyKey, and once it lands
 * it is hidden and the slot's own key is shown.
 */
#include "ui/overlays/key_slots_overlay_ui.h"

#include "core/managers/game_data_manager.h"
#include "engine/app/screen.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace UI::Overlays::Rect3DOverlayUIElements {

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(Vector3 topLeftCorner, Vector3 bottomRightCorner) {
    const Vector2 bottomLeft{topLeftCorner.x, bottomRightCorner.y};
    const Vector2 topRight{bottomRightCorner.x, topLeftCorner.y};
    // Anchor runs from (0, 0) at the bottom left to (1, 1) at the top right. With corners (-4, 3)
    // and (4, -3), an anchor of (0, 1) gives (-4, 3). A size of (2, 2) with pivot (0, 1) then
    // shifts the middle by (1, -1) to (-3, 2), so the object sits inside the corner.
    const Vector2 anchored = bottomLeft + (topRight - bottomLeft) * Anchor;
    const Vector2 middle = anchored + RectTransform.size * (HalfVector - Pivot) + RectTransform.offset;
    Object().SetPosition({middle, Object().Position().z});
}

void KeySlotRect3DOverlayUIElement::PlaceKey(SceneObject& keyObject, Action onComplete) {
    _moveTween.Cancel(true);
    const Vector3 target = Object().Position();
    // The square root keeps long flights from dragging: 4 units take 2 seconds, 9 units take 3.
    const float seconds = std::sqrt(glm::distance(keyObject.Position(), target));
    _moveTween = Tween::Move(keyObject, target, seconds).Ease(Ease::InBack).Unscaled();
    // The callback runs before the slot's key appears, so FlyKey's callback has already hidden the
    // moving key by then.
    _moveTween.OnComplete([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        ActivateKey();
    });
}

}  // namespace UI::Overlays::Rect3DOverlayUIElements

namespace UI::Overlays {

using Handler = Floating3DItemOverlayUIsHandler;

void Rect3DOverlayUI::OnCreate() {
    Screen::Resized.Subscribe(*this, &Rect3DOverlayUI::UpdateRectTransforms);
}

void Rect3DOverlayUI::UpdateRectTransforms() {
    for (Rect3DOverlayUIElement* element : Object().GetAllInChildren<Rect3DOverlayUIElement>(true)) {
        element->UpdatePositionInWorldRect(Handler::ViewportTopLeft(), Handler::ViewportBottomRight());
    }
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
    // The base call positions the slots, which later flights read as their targets.
    Rect3DOverlayUI::OnBeforeOpen(parameters);
    for (int slot = 0; slot < std::ssize(_keySlots); ++slot) {
        // Both branches are needed because slots keep their state from an earlier opening. With a
        // count of 2 and three slots, 0 and 1 are lit and 2 is dark; a count above the number of
        // slots lights them all.
        slot < GameDataManager::KeyCount() ? _keySlots[slot]->ActivateKey() : _keySlots[slot]->DeActivateKey();
    }
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const SceneObject& keyObject, Action onComplete) {
    _movingKey->SetPosition(keyObject.Position()).SetRotation(keyObject.Rotation());
    FlyKey(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, Vector3 screenPosition, Quaternion, Action onComplete) {
    // The overlay's own z serves as the depth of the screen point.
    _movingKey->SetPosition(Handler::ScreenPointToOverlayUIPoint({Vector2(screenPosition), Object().Position().z}));
    FlyKey(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::FlyKey(int slotIndex, Action onComplete) {
    // An index outside the list throws here, before any flight starts.
    _keySlots.at(slotIndex)->PlaceKey(*_movingKey, [this, onComplete = std::move(onComplete)] {
        _movingKey->SetActive(false);
        if (onComplete) onComplete();
    });
    // Only now, since landing an earlier key hides it.
    _movingKey->SetActive(true);
}

}  // namespace UI::Overlays
