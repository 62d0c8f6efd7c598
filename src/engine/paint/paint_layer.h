#pragma once

#include <functional>

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// Shows its object's `PaintableTexture` on its object's renderer, as the material's mask. Dirt is opaque where it
/// is untouched and clear where it is painted; paint is the other way round.
class PaintLayer final : public Component {
public:
    using ColorAt = std::function<Color(Vector2 uv)>;

    // Set by the scene. One that is not set is clear.
    ColorAt Untouched;
    ColorAt Painted;

protected:
    void LateUpdate() override;

private:
    TexturePtr _texture;
    Bitmap _untouched;
    Bitmap _painted;
    std::uint32_t _shownVersion = 0;
};
