#pragma once

#include "engine/input/pointer.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

/// Lets a finger slide `content` within this object's rectangle, which clips it. A drag that begins on a button
/// inside scrolls too, and is then no click.
class ScrollView final : public Component, public PointerHandler {
public:
    // Set by the scene.
    /// A child element; its local position is the scroll.
    Handle<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

private:
    /// The local positions that the content may take.
    Rect Range() const;
    void MoveTo(Vector2 position);

    std::optional<int> _finger;
    Vector2 _dragged{0};
    Vector2 _velocity{0};
};
