#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/scene_object.h"

/// Points of a rectangle, as shares of its size from the bottom left.
namespace Anchor {

inline const Vector2 kTopLeft{0, 1};
inline const Vector2 kTop{0.5f, 1};
inline const Vector2 kTopRight{1, 1};
inline const Vector2 kLeft{0, 0.5f};
inline const Vector2 kCenter{0.5f, 0.5f};
inline const Vector2 kRight{1, 0.5f};
inline const Vector2 kBottomLeft{0, 0};
inline const Vector2 kBottom{0.5f, 0};
inline const Vector2 kBottomRight{1, 0};

}  // namespace Anchor

/// A rectangle relative to its parent's, in game pixels, y up. By default it fills the parent.
struct Layout {
    Vector2 anchorMin{0};
    Vector2 anchorMax{1};
    /// The point that `offset` places, and that the element turns and scales about.
    Vector2 pivot{0.5f};
    /// Added to the distance between the anchors.
    Vector2 size{0};
    Vector2 offset{0};

    /// Its centre lies `offset` from a point of the parent.
    static Layout At(Vector2 anchor, Vector2 offset, Vector2 size) {
        return {anchor, anchor, Anchor::kCenter, size, offset};
    }
    static Layout Centered(Vector2 size, Vector2 offset = Vector2(0)) { return At(Anchor::kCenter, offset, size); }
    static Layout Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
    static Layout Inset(float left, float bottom, float right, float top) {
        return {.size = {-left - right, -bottom - top}, .offset = {(left - right) / 2, (bottom - top) / 2}};
    }
};

/// Lays out an object below a `Canvas`; an object without one fills its parent. The object's local position, rotation
/// and scale apply on top, so tweens and animators move an element from its place and a position of zero is home.
class RectTransform final : public Component, public Layout {
public:
    explicit RectTransform(const Layout& layout = {}) : Layout(layout) {}
};

/// Where an element is: a rectangle about its pivot, and the way from there to the screen.
struct Placement {
    Rect rect;
    Matrix4 toScreen{1};

    static Placement Of(const SceneObject& element);
    static Placement OfScreen();
    Placement OfChild(const SceneObject& child) const;

    Vector2 ToScreen(Vector2 local) const { return toScreen * Vector4(local, 0, 1); }
    /// Nothing while the element is scaled flat.
    std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
    Rect ScreenBounds() const;
};

/// A new last child with a `RectTransform`.
SceneObject& AddElement(SceneObject& parent, std::string name, const Layout& layout = {});
/// The box around an element, in game pixels.
Rect ScreenRect(const SceneObject& element);
/// Where an element's pivot is, in game pixels.
Vector2 ScreenPosition(const SceneObject& element);
/// The local position that puts an element's pivot on a screen point: a target for `Tween::MoveLocal`.
Vector3 LocalPositionAt(const SceneObject& element, Vector2 screenPoint);
