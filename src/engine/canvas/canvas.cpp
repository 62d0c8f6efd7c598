/*
 * Walks the elements below a canvas, carrying placement, tint, clip and press state from parent to
 * child, to paint graphics or to find what a press hits. `StateOf` builds the state for the canvas
 * itself, and `Walk` extends it one child at a time through `Descend`. `Purpose` tells the two
 * uses apart: a press is tested against the button at rest, so a sinking button cannot slip from
 * under the finger.
 */
#include "engine/canvas/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/button.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/scroll_view.h"

namespace {

constexpr float kSinkDistance = 6;
constexpr float kSinkShrink = 0.05f;
constexpr Color kDisabledTint{0.75f, 0.75f, 0.8f, 1};

enum class Purpose { Paint, Press };

template <class T>
const T* Live(const SceneObject& object) {
    const T* component = object.Get<T>();
    return component && component->IsLive() ? component : nullptr;
}

void ShowButtonState(const Button& button, ElementState& state) {
    if (!button.interactable) state.tint = state.tint * kDisabledTint;
    if (button.Sink() == 0) return;
    const float shrink = kSinkShrink * button.Sink();
    // Scaling is about the pivot, so the centre is shifted back by what the shrink takes from it.
    // At full sink a centre at x = 100 scales to 95, and the shift adds 5.
    const Vector2 shift = state.placement.rect.Center() * shrink - Vector2(0, kSinkDistance * button.Sink());
    state.placement.toScreen =
        glm::scale(glm::translate(state.placement.toScreen, Vector3(shift, 0)), Vector3(1 - shrink));
}

ElementState Descend(ElementState state, const SceneObject& object, Purpose purpose) {
    state.placement = state.placement.OfChild(object);
    if (const auto* group = Live<CanvasGroup>(object)) {
        state.tint.a *= Math::Clamp01(group->alpha);
        // Once off, it stays off for everything below, just as nested alphas of 0.5 and 0.5 leave
        // 0.25.
        state.takesPresses &= group->blocksRaycasts;
    }
    if (const auto* button = Live<Button>(object); button && purpose == Purpose::Paint) ShowButtonState(*button, state);
    if (Live<ClipMask>(object)) {
        const Rect box = state.placement.ScreenBounds();
        const Rect outer = state.clip.value_or(box);
        const Vector2 min = glm::max(box.min, outer.min);
        // The outer `max` keeps the clip from turning inside out where the boxes do not meet: 0 to
        // 10 within 20 to 30 becomes the empty span 20 to 20.
        state.clip = Rect{min, glm::max(min, glm::min(box.max, outer.max))};
    }
    return state;
}

ElementState StateOf(const SceneObject& object, Purpose purpose) {
    // Climbs while a canvas is still found from the parent, then starts from the default state,
    // which fills the screen.
    const SceneObject* parent = object.Parent();
    return Descend(parent && parent->GetInParents<Canvas>() ? StateOf(*parent, purpose) : ElementState{}, object,
                   purpose);
}

/// Visits in drawing order, leaving out other canvases and whatever cannot matter for `purpose`.
template <class Visitor>
void Walk(SceneObject& object, const ElementState& state, Purpose purpose, const Visitor& visit) {
    // The whole branch can go, since no child can raise the alpha above zero again or turn presses
    // back on.
    if (purpose == Purpose::Paint ? state.tint.a <= 0 : !state.takesPresses) return;
    visit(object, state);
    for (const auto& child : object.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) Walk(*child, Descend(state, *child, purpose), purpose, visit);
    }
}

template <class Visitor>
void ForEachGraphic(const SceneObject& object, const Visitor& visit) {
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsLive()) visit(*graphic);
    }
}

bool TakesPress(const SceneObject& object, const ElementState& state, Vector2 screenPoint) {
    const std::optional<Vector2> point = state.placement.ToLocal(screenPoint);
    // The clip is kept in screen coordinates, so it is tested with the untransformed point.
    if (!point || (state.clip && !state.clip->Contains(screenPoint))) return false;
    const Rect& rect = state.placement.rect;
    bool takes = rect.Contains(*point) && (Live<Button>(object) || Live<ScrollView>(object));
    ForEachGraphic(object, [&](const Graphic& graphic) {
        takes |= graphic.raycastTarget &&
                 Rect{rect.min - graphic.touchMargin, rect.max + graphic.touchMargin}.Contains(*point);
    });
    return takes;
}

}  // namespace

SceneObject* Canvas::HitTest(Vector2 screenPoint) const {
    SceneObject* topmost = nullptr;
    Walk(Object(), StateOf(Object(), Purpose::Press), Purpose::Press,
         [&](SceneObject& object, const ElementState& state) {
             // Later visits lie on top, so the last match wins.
             if (TakesPress(object, state, screenPoint)) topmost = &object;
         });
    return topmost;
}

void Canvas::Paint(std::vector<OverlayBatch>& batches, float pixelScale) {
    Walk(Object(), StateOf(Object(), Purpose::Paint), Purpose::Paint,
         [&](SceneObject& object, const ElementState& state) {
             ForEachGraphic(object, [&](const Graphic& graphic) {
                 // A fresh painter for each graphic, so that the cuts of one do not carry over to
                 // the next.
                 Painter painter(batches, state, pixelScale);
                 graphic.Paint(painter, state.placement.rect);
             });
         });
}
