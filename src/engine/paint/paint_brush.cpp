/*
 * Finds the brush's tip each frame and paints the live surfaces on its layers there, handing each
 * a stroke in brush space that starts from last frame's touch where there was one.
 */
#include "engine/paint/paint_brush.h"

#include "engine/physics/physics.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene_object.h"

std::optional<Vector3> PaintBrush::FindTip() const {
    if (RayLength <= 0) return Object().Position();
    const auto hit = Physics::Raycast({Object().Position(), Object().Forward()}, RayLength, LayersHit);
    return hit ? std::optional(hit->point) : std::nullopt;
}

void PaintBrush::LateUpdate() {
    // Emptied before the early return, so a frame without a tip breaks the stroke instead of
    // bridging the gap.
    const std::vector<Touch> previous = std::exchange(_touches, {});
    _tip = FindTip();
    if (!_tip) return;
    // A reach of zero would make the matrix impossible to invert, hence the lower limit.
    const Matrix4 worldToBrush = glm::inverse(Math::Compose(*_tip, Object().Rotation(), glm::max(Reach, 1e-3f)));
    for (PaintableTexture* surface : LiveList<PaintableTexture>::All()) {
        const SceneObject& object = surface->Object();
        // A surface shrunk to nothing would fit under the brush whole.
        if (!Layers::Contains(LayersHit, object.Layer()) || glm::determinant(object.WorldMatrix()) == 0) continue;
        BrushStroke stroke{.shape = Shape, .toBrush = worldToBrush * object.WorldMatrix(), .softness = Softness};
        for (const Touch& touch : previous) {
            if (touch.surface.Get() == surface) stroke.from = stroke.toBrush * Vector4(touch.point, 1);
        }
        surface->Paint(stroke);
        _touches.push_back({surface, object.InverseTransformPoint(*_tip)});
    }
}

void PaintBrush::OnDisable() {
    _tip.reset();
    _touches.clear();
}
