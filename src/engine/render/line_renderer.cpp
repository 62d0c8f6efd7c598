/*
 * Builds a new ribbon mesh at each submission, two vertices for each point, turned to face against
 * the viewer's forward direction, and adds it to the list as one instance without shadows.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

void LineRenderer::Submit(DrawList& list) {
    if (points.size() < 2) return;
    // At least 1 after the check above, so `along` never divides by 0.
    const std::uint32_t last = static_cast<std::uint32_t>(points.size()) - 1;
    const auto pointAt = [&](std::uint32_t i) { return worldSpace ? points[i] : Object().TransformPoint(points[i]); };
    const Vector3 facing = -list.Viewer().Object().Forward();

    Mesh ribbon;
    for (std::uint32_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        // Spans both neighbours, so a corner takes a direction between its two sides; an end point
        // stands in for its missing neighbour.
        const Vector3 tangent = pointAt(std::min(i + 1, last)) - pointAt(i > 0 ? i - 1 : 0);
        const Vector3 side = Math::Normalized(glm::cross(tangent, facing)) * width * taper.Evaluate(along);
        for (const float across : {0.0f, 1.0f}) {
            ribbon.vertices.push_back({.position = pointAt(i) + side * (across - 0.5f),
                                       .normal = facing,
                                       .uv = {along, across},
                                       .color = Math::Lerp(startColor, endColor, along)});
        }
        const std::uint32_t first = 2 * i;
        // Point i owns vertices 2i and 2i + 1, so i = 1 gives the triangles 2, 3, 5 and 2, 5, 4.
        if (i < last)
            ribbon.indices.insert(ribbon.indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    const DrawInstance inPlace;
    list.Add(Share(std::move(ribbon)), {&material, 1}, {&inPlace, 1}, false);
}
