#pragma once

#include <functional>
#include <optional>

#include "engine/geometry/finish.h"
#include "engine/paint/paintable_texture.h"

/// Shows its object's `PaintableTexture` as a block on its renderer, cut down to y = 0 wherever it is painted. The
/// texture lies over a `Shape::Grid` as wide and long as the block; each texel becomes a vertex, so keep it small.
class CarvedBlock final : public Component {
public:
    // Set by the scene.
    Vector3 Size{1};
    Finish Outside;
    Finish Inside;
    /// If given, the signed distance (x, z of the object's space) to the edge of the block's outline, below 0 inside.
    /// Beyond it the block is cut right down, as if planed away, with a slope a texel wide.
    std::function<float(Vector2)> Outline;

    /// Cuts all of it at least this share of the way down, painted or not.
    void SetLeastCut(float share);

protected:
    void LateUpdate() override;

private:
    Mesh Carve(const PaintableTexture& surface) const;
    /// How much of the block its outline takes away at this point of the texture.
    float OutsideShare(Vector2 uv) const;

    float _leastCut = 0;
    std::optional<std::uint32_t> _shownVersion;
};
