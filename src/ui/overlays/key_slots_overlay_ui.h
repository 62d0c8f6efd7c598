#pragma once

#include <vector>

#include "engine/time/tween.h"
#include "ui/screens/base_ui.h"

namespace UI::Overlays::Rect3DOverlayUIElements {

/// A 3D object that is placed in the overlay camera's view as a canvas element is in its parent.
class Rect3DOverlayUIElement : public Component {
public:
    /// In world units.
    struct Area {
        Vector2 offset{0};
        Vector2 size{1};
    };

    static inline const Vector2 HalfVector{0.5f};

    // Set by the scene.
    Area RectTransform;
    Vector2 Anchor = HalfVector;
    Vector2 Pivot = HalfVector;

    void UpdatePositionInWorldRect(Vector3 topLeftCorner, Vector3 bottomRightCorner);
};

class KeySlotRect3DOverlayUIElement : public Rect3DOverlayUIElement {
public:
    // Set by the scene.
    Handle<SceneObject> _activeKey;

    void ActivateKey() { _activeKey->SetActive(true); }
    void DeActivateKey() { _activeKey->SetActive(false); }
    /// Flies the object here and then shows the slot's own key. A key still on its way lands at once.
    void PlaceKey(SceneObject& keyObject, Action onComplete);

private:
    Tween _moveTween;
};

}  // namespace UI::Overlays::Rect3DOverlayUIElements

using UI::Overlays::Rect3DOverlayUIElements::KeySlotRect3DOverlayUIElement;
using UI::Overlays::Rect3DOverlayUIElements::Rect3DOverlayUIElement;

namespace UI::Overlays {

/// An overlay of 3D elements, which it lays out when it opens and when the screen changes shape.
class Rect3DOverlayUI : public OverlayUI {
public:
    virtual void UpdateRectTransforms();

protected:
    void OnCreate() override;
    void OnBeforeOpen(const std::any&) override { UpdateRectTransforms(); }
};

/// The keys collected towards the chest room. It reads the stored count on opening; after that only flights fill it.
class KeySlotsRect3DOverlayUI : public Rect3DOverlayUI {
public:
    // Set by the scene.
    Handle<SceneObject> _movingKey;
    std::vector<Handle<KeySlotRect3DOverlayUIElement>> _keySlots;

    /// Flies a key into a slot from the pose of `keyObject`.
    void PlaceKey(int slotIndex, const SceneObject& keyObject, Action onComplete);
    void PlaceKey(int slotIndex, Vector3 screenPosition, Quaternion rotation, Action onComplete);

protected:
    void OnBeforeOpen(const std::any& parameters) override;

private:
    void FlyKey(int slotIndex, Action onComplete);
};

}  // namespace UI::Overlays

using UI::Overlays::KeySlotsRect3DOverlayUI;
