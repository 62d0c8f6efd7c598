/*
 * Builds a helical ribbon mesh from a few measurements and answers where a given share of its
 * length lies. Refresh places the vertices, joins them into triangles, replaces the renderer's
 * mesh and then moves the plots, which read the new vertices. The length control calls it again in
 * each frame in which it eases the length, so the whole ribbon is rebuilt while it grows.
 */
#include "minigames/plane/spiral.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/mesh_tools.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "minigames/plane/spiral_plot.h"

namespace {

constexpr int kCorners = 4;

/// Closes the ribbon up to its last step but one.
std::vector<std::uint32_t> RibbonTriangles(int steps) {
    std::vector<std::uint32_t> triangles;
    const auto add = [&](int step, std::initializer_list<int> corners) {
        for (const int corner : corners) triangles.push_back(step * kCorners + corner);
    };
    if (steps >= 1) add(0, {2, 0, 1, 2, 1, 3});
    // Each round joins a step to the next one. With four steps it joins 0 to 1 and 1 to 2, and the
    // end cap below sits on step 2; the vertices of step 3 are in no triangle. Two steps give just
    // two caps on step 0, with no sides between them.
    for (int step = 0; step <= steps - 3; ++step)
        add(step, {0, 4, 5, 0, 5, 1, 1, 5, 7, 1, 7, 3, 3, 7, 6, 3, 6, 2, 2, 6, 4, 2, 4, 0});
    if (steps >= 2) add(steps - 2, {1, 0, 2, 1, 2, 3});
    return triangles;
}

}  // namespace

void Spiral::PlaceVertices() {
    radiusSurfaceVertices.clear();
    vertices.clear();
    // With the default values, 9.06 times 47 is 425.82, so there are 426 steps, or about 9.5 turns
    // of 45. Zero or negative sides give no steps, which also keeps the loop from dividing by
    // zero.
    const int steps = sides > 0 ? static_cast<int>(std::ceil(length * static_cast<float>(sides + 2))) : 0;
    float rise = 0;
    for (int step = 0; step < steps; ++step, rise += offset / sides) {
        const float angle = Math::kTau * step / sides;
        const Vector3 outward(std::cos(angle), 0, std::sin(angle));
        radiusSurfaceVertices.push_back(outward * radius + Math::kUp * rise);
        for (const float y : {rise, rise - height}) {
            vertices.push_back(outward * (radius - width / 2) + Math::kUp * y);
            vertices.push_back(outward * (radius + width / 2) + Math::kUp * y);
        }
    }
}

void Spiral::Refresh() {
    PlaceVertices();
    Mesh mesh{.indices = RibbonTriangles(VertexCount() / kCorners)};
    for (const Vector3& position : vertices) mesh.vertices.push_back({.position = position});
    MeshTools::SmoothNormals(mesh);
    Object().GetOrAdd<MeshRenderer>().mesh = Share(std::move(mesh));
    if (auto* plotter = Object().Get<SpiralPlotter>()) plotter->UpdatePlotter();
}

SpiralPlacementModel Spiral::GetPlacementAlongLength(float percent) const {
    // With fewer than eight vertices the upper bound of the clamp below would be negative, and
    // there would be no next step to measure against.
    if (VertexCount() < 2 * kCorners) return {{radius, 0, 0}, Math::kUp};
    const int nearest = static_cast<int>(std::nearbyint(VertexCount() * Math::Clamp01(percent)));
    // Leaves room for the vertex one step on: with 40 vertices k stops at 35, so k + 4 is 39, the
    // last one.
    const int k = std::clamp(nearest, 0, VertexCount() - kCorners - 1);
    const Vector3 normal = glm::cross(vertices[k + 1] - vertices[k], vertices[k + 1] - vertices[k + kCorners]);
    return {radiusSurfaceVertices[k / kCorners], Math::Normalized(normal)};
}

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

void SpiralLengthControl::Update() {
    // Once the length equals the target, the mesh is left alone. Until then a speed of 10 and a
    // frame of 0.02 seconds cover a fifth of the gap: 1 becomes 1.2 on the way to 2.
    if (!_onUpdate || _spiral->length == _lengthTarget) return;
    _spiral->length = Math::Lerp(_spiral->length, _lengthTarget, Clock::DeltaTime() * _lerpSpeed);
    _spiral->Refresh();
}

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
