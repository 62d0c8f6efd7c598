#pragma once

#include <span>

#include "engine/canvas/rect_transform.h"
#include "engine/render/overlay.h"

/// What an element inherits from those above it.
struct ElementState {
    Placement placement = Placement::OfScreen();
    Color tint;
    std::optional<Rect> clip;
    bool takesPresses = true;
};

/// Turns a graphic's shapes, in its own coordinates, into batches.
class Painter {
public:
    Painter(std::vector<OverlayBatch>& batches, const ElementState& state, float pixelScale)
        : _batches(batches), _state(state), _pixelScale(pixelScale) {}

    /// Window pixels for each game pixel.
    float PixelScale() const { return _pixelScale; }

    /// From now on only what lies where dot(normal, point) >= offset is drawn.
    void Cut(Vector2 normal, float offset) { _cuts.emplace_back(normal, -offset); }
    void ClearCuts() { _cuts.clear(); }

    /// A convex polygon.
    void Polygon(const TexturePtr& texture, std::span<const OverlayVertex> corners);
    void Quad(const TexturePtr& texture, const Rect& rect, const Rect& uv, Color top, Color bottom);
    /// Its edge fades over `blur` game pixels, or over one window pixel if that is more.
    void RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float blur = 0);

private:
    void Emit(const TexturePtr& texture, std::span<const OverlayVertex> corners);

    std::vector<OverlayBatch>& _batches;
    const ElementState& _state;
    float _pixelScale;
    std::vector<Vector3> _cuts;
};
