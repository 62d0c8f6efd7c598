/*
 * Turns shapes in an element's own coordinates into triangles in screen coordinates. `Quad` and
 * `RoundedRect` build corners, `Polygon` trims them to the cuts, and `Emit` transforms and tints
 * them and appends them to a batch. Cuts therefore turn and scale with the element, while the clip
 * goes along as the batch's scissor.
 */
#include "engine/canvas/painter.h"

#include "engine/canvas/atlas.h"

namespace {

// Clips a convex polygon to one half plane. `line` holds the normal and the negated offset, so the
// dot product with (x, y, 1) is zero or more inside. A polygon wholly outside comes back empty.
std::vector<OverlayVertex> KeepInside(std::span<const OverlayVertex> corners, Vector3 line) {
    std::vector<OverlayVertex> kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const OverlayVertex& a = corners[i];
        const OverlayVertex& b = corners[(i + 1) % corners.size()];
        const float sideA = glm::dot(line, Vector3(a.position, 1));
        const float sideB = glm::dot(line, Vector3(b.position, 1));
        if (sideA >= 0) kept.push_back(a);
        if ((sideA >= 0) == (sideB >= 0)) continue;
        // The sides differ in sign, so the divisor is not zero. With 3 at `a` and -1 at `b` the
        // crossing is at 0.75.
        const float t = sideA / (sideA - sideB);
        kept.push_back(
            {Math::Lerp(a.position, b.position, t), Math::Lerp(a.uv, b.uv, t), Math::Lerp(a.color, b.color, t)});
    }
    return kept;
}

}  // namespace

void Painter::Polygon(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
    std::vector<OverlayVertex> kept;
    for (const Vector3& line : _cuts) {
        kept = KeepInside(corners, line);
        // The assignment replaced the storage that `corners` may have viewed, so it has to be
        // pointed at the new result before the next cut.
        corners = kept;
    }
    if (corners.size() >= 3) Emit(texture, corners);
}

void Painter::Emit(const TexturePtr& texture, std::span<const OverlayVertex> corners) {
    // Joining any batch but the last would change the drawing order.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().scissor != _state.clip) {
        _batches.push_back({texture, _state.clip, {}, {}});
    }
    OverlayBatch& batch = _batches.back();
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    for (const OverlayVertex& corner : corners) {
        batch.vertices.push_back({_state.placement.ToScreen(corner.position), corner.uv, corner.color * _state.tint});
    }
    // A fan from the first corner, which is why the polygon must be convex: four corners from
    // vertex 8 give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

void Painter::Quad(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color top, Color bottom) {
    const OverlayVertex corners[] = {{rect.min, uv.min, bottom},
                                     {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top},
                                     {rect.max, uv.max, top},
                                     {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom}};
    Polygon(texture, corners);
}

void Painter::RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float blur) {
    const Vector2 half = rect.Size() * 0.5f;
    const float shortest = std::min(half.x, half.y);
    if (shortest <= 0) return;
    // Asking for the page in use lets plain shapes join the current batch.
    const TexturePtr texture = Atlas::Get().PageForPlainColor(_batches.empty() ? nullptr : _batches.back().texture);
    const Vector2 uv = Atlas::kWhiteUv;
    if (radius <= 0 && blur <= 0) return Quad(texture, rect, {uv, uv}, top, bottom);

    // Half the width of the fade, which straddles the edge. Without blur at a pixel scale of 2 it
    // is 0.25, so the fade spans half a game pixel, one window pixel.
    const float feather = std::min(std::max(blur, 1 / _pixelScale) / 2, shortest);
    // A radius below `feather` would turn the inner arcs inside out.
    radius = Math::Clamp(radius, feather, shortest);
    // Larger corners get more steps, but less than in proportion: a radius of 16 window pixels
    // gives 6 for each quarter, 64 gives 12.
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius * _pixelScale) * 1.5f), 2, 24);
    // Counterclockwise from the top right, matching the angles below, so that the four arcs form
    // one closed ring.
    const Vector2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<OverlayVertex> inner;
    std::vector<OverlayVertex> outer;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Vector2 center = rect.Center() + quadrants[quadrant] * (half - radius);
        for (int step = 0; step <= steps; ++step) {
            const float angle = (quadrant + static_cast<float>(step) / steps) * Math::kPi / 2;
            const Vector2 outward{std::cos(angle), std::sin(angle)};
            const Vector2 point = center + outward * (radius - feather);
            const Color color = Math::Lerp(bottom, top, Math::InverseLerp(rect.min.y, rect.max.y, point.y));
            inner.push_back({point, uv, color});
            outer.push_back({point + outward * (2 * feather), uv, color.WithAlpha(0)});
        }
    }
    // The solid middle comes first, then a ring of quads that fades to zero alpha.
    Polygon(texture, inner);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        Polygon(texture, std::array{inner[i], outer[i], outer[next], inner[next]});
    }
}
