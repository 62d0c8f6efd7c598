#pragma once

#include "engine/canvas/graphic.h"
#include "engine/input/pointer.h"

/// Lets a finger slide a larger child about within this object's rectangle, with momentum and springy ends. It takes
/// over a press that began on a button within it once that moves. Add a `ClipMask` to hide what sticks out.
class ScrollView : public InputBlocker, public PointerHandler {
public:
    // Set by the scene.
    /// A direct child; its local position is what moves.
    Handle<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// From 0 with the content's left or bottom edge in view to 1 with its right or top edge.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The local positions at which the content covers the view.
    Rect Range() const;
    Vector2 Position() const;
    void MoveTo(Vector2 position);

    std::optional<int> _finger;
    Vector2 _dragged{0};
    Vector2 _velocity{0};
};
