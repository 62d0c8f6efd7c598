#pragma once

#include <optional>

#include "engine/render/gl/view.h"

namespace Gl {

/// Where the shadow map lies.
struct ShadowFit {
    static constexpr int kMapSize = 512;

    /// From positions relative to the camera to the map's clip space.
    Matrix4 viewProjection;
    /// The width of one texel in the world.
    float texel = 0;
};

/// The light of one picture, in the terms that the shaders want.
struct Sunlight {
    /// From the current `RenderSettings`.
    explicit Sunlight(const View& view);

    void SetSkyUniforms(Program& program, glm::ivec2 targetSize) const;
    void SetUniforms(Program& program) const;

    Quaternion rotation;
    Vector3 sunColor;
    Vector3 skyTop;
    Vector3 skyBottom;
    Vector3 ambientUp;
    Vector3 ambientDown;
    float shadowStrength = 1;
    /// Nothing when no shadow is seen.
    std::optional<ShadowFit> shadow;
};

inline Vector3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace Gl
