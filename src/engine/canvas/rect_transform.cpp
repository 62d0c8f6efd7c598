/*
 * Works out where elements lie on the screen from their layouts and local transforms. A
 * `Placement` pairs a rectangle around the element's pivot with a matrix to the screen, and
 * `OfChild` derives one from its parent's. `Placement::Of` climbs to the outermost canvas and
 * comes back down on each call, so a caller that walks the tree does better to pass placements
 * along.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"

namespace {

Placement ParentPlacement(const SceneObject& element) {
    const SceneObject* parent = element.Parent();
    return parent && parent->GetInParents<Canvas>() ? Placement::Of(*parent) : Placement::OfScreen();
}

Layout LayoutOf(const SceneObject& element) {
    const Layout* layout = element.Get<RectTransform>();
    return layout ? *layout : Layout{};
}

/// Where the pivot lies in the parent while the local position is zero.
Vector2 Home(const Rect& parent, const Layout& layout) {
    // In a parent 200 wide, both anchors at 1 and an offset of -10 put the pivot 190 from the
    // left.
    return parent.min + parent.Size() * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot) + layout.offset;
}

}  // namespace

Placement Placement::Of(const SceneObject& element) {
    return ParentPlacement(element).OfChild(element);
}

Placement Placement::OfScreen() {
    return {{Vector2(0), Screen::Size()}};
}

Placement Placement::OfChild(const SceneObject& child) const {
    const Layout layout = LayoutOf(child);
    // Anchors 0 and 1 with a size of -20 give 180 in a parent of 200. A negative result becomes
    // zero.
    const Vector2 size = glm::max(rect.Size() * (layout.anchorMax - layout.anchorMin) + layout.size, 0.0f);
    const Vector3 pivot = Vector3(Home(rect, layout), 0) + child.LocalPosition();
    // The pivot is the local origin, so rotation and scale act about it.
    return {{-size * layout.pivot, size * (1.0f - layout.pivot)},
            toScreen * Math::Compose(pivot, child.LocalRotation(), child.LocalScale())};
}

std::optional<Vector2> Placement::ToLocal(Vector2 screenPoint) const {
    const glm::mat2 linear(toScreen);
    // An element scaled to nothing has no inverse, so no local point exists.
    if (std::abs(glm::determinant(linear)) < 1e-8f) return std::nullopt;
    return glm::inverse(linear) * (screenPoint - Vector2(toScreen[3]));
}

Rect Placement::ScreenBounds() const {
    const Bounds box = Bounds{Vector3(rect.min, 0), Vector3(rect.max, 0)}.Transformed(toScreen);
    return {Vector2(box.min), Vector2(box.max)};
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Layout& layout) {
    return parent.AddChild(std::move(name)).Add<RectTransform>(layout).Object();
}

Rect ScreenRect(const SceneObject& element) {
    return Placement::Of(element).ScreenBounds();
}

Vector2 ScreenPosition(const SceneObject& element) {
    return Placement::Of(element).ToScreen(Vector2(0));
}

Vector3 LocalPositionAt(const SceneObject& element, Vector2 screenPoint) {
    const Placement parent = ParentPlacement(element);
    const std::optional<Vector2> point = parent.ToLocal(screenPoint);
    // Undoes the sum in `OfChild`, where the local position is added to the home point. If the
    // parent is flattened, the element stays where it is.
    return point ? Vector3(*point - Home(parent.rect, LayoutOf(element)), 0) : element.LocalPosition();
}
