#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

/// Points of a rectangle, as shares of its size.
namespace Anchor {

inline const Vector2 kBottomLeft{0, 0};
inline const Vector2 kBottom{0.5f, 0};
inline const Vector2 kBottomRight{1, 0};
inline const Vector2 kLeft{0, 0.5f};
inline const Vector2 kCenter{0.5f, 0.5f};
inline const Vector2 kRight{1, 0.5f};
inline const Vector2 kTopLeft{0, 1};
inline const Vector2 kTop{0.5f, 1};
inline const Vector2 kTopRight{1, 1};

}  // namespace Anchor

/// Where a rectangle lies in its parent's. As it stands it fills the parent.
struct Placement {
    /// Shares of the parent's rectangle. Where the two differ, the rectangle stretches with the parent.
    Vector2 anchorMin{0};
    Vector2 anchorMax{1};
    /// From the anchors to the pivot, in game pixels, y up.
    Vector2 offset{0};
    /// Added to the distance between the anchors.
    Vector2 size{0};
    /// The point that it turns and scales about, as a share of its own rectangle.
    Vector2 pivot{0.5f};

    /// Of a fixed size, with its centre `offset` from a point of the parent.
    static Placement At(Vector2 anchor, Vector2 offset, Vector2 size) { return {anchor, anchor, offset, size}; }
    static Placement Centered(Vector2 size, Vector2 offset = Vector2(0)) { return At(Anchor::kCenter, offset, size); }
    /// Fills the parent but for a margin.
    static Placement Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
    static Placement Inset(float left, float bottom, float right, float top) {
        return {.offset = Vector2(left - right, bottom - top) / 2.0f, .size = -Vector2(left + right, bottom + top)};
    }
};

/// A rectangle as it now lies on the screen.
struct CanvasFrame {
    /// In the element's own space, whose origin is its pivot.
    Rect rect;
    Matrix4 toScreen{1};

    /// An object without a `RectTransform` fills its parent; the outermost canvas fills the screen.
    static CanvasFrame Of(const SceneObject& object);
    /// The frame of `child`, given that this is its parent's.
    CanvasFrame Child(const SceneObject& child) const;

    Vector2 ToScreen(Vector2 local) const { return toScreen * Vector4(local, 0, 1); }
    /// Nothing while the element is scaled to nothing or seen edge on.
    std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
    bool Contains(Vector2 screenPoint, float padding = 0) const;
    /// The upright box around it.
    Rect ScreenRect() const;
};

/// Places an object on a canvas. The object's own local position, rotation and scale apply on top, so tweens and
/// animator tracks work on it as on anything else, and a local position of zero is "where it was placed".
class RectTransform : public Component, public Placement {
public:
    explicit RectTransform(const Placement& placement = {}) : Placement(placement) {}

    /// With any stretch, and before scaling.
    Vector2 Size() const;
    Rect ScreenRect() const;
    /// Where the pivot is, in game pixels.
    Vector2 ScreenPosition() const;
    /// Changes the object's local position.
    void SetScreenPosition(Vector2 point);
    /// The local position that would put the pivot on a screen point: a goal for `Tween::MoveLocal`.
    Vector3 LocalPositionFor(Vector2 screenPoint) const;
};

/// A new last child with a `RectTransform`.
SceneObject& AddElement(SceneObject& parent, std::string name, const Placement& placement = {});
