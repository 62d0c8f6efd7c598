#include "engine/render/gl/sunlight.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"

namespace Gl {
namespace {

const Sky kDefaultSky{Color::Hex(0xC9EEF5), Color::Hex(0x8FD9E8)};
const Vector3 kDefaultSunAngles{52, 38, 0};

/// Together these bring a surface that faces the sun to a little above its own colour, and one in shadow to half.
constexpr float kSunShare = 0.78f;
constexpr float kAmbientUpShare = 0.55f;
constexpr float kAmbientDownShare = 0.4f;
/// How much of the sky's hue the ambient light takes.
constexpr float kSkyTint = 0.3f;
const Vector3 kShadeTint{0.97f, 0.97f, 1.08f};

/// The map grows in steps of this factor, so that moving things do not make every shadow shimmer.
constexpr float kMapGrowth = 1.2f;
/// In texels: the filter's reach, and how far a surface looks out from itself to escape its own shadow.
constexpr float kFilterReach = 1.1f;
constexpr float kSurfaceOffset = 1.8f;

Vector3 Linear(Vector3 srgb) {
    return srgb * srgb;
}

/// In the sun's space, the box around what the camera sees between two distances.
Bounds FrustumSlice(const View& view, const Matrix4& toSun, float nearest, float furthest) {
    const Bounds slice{{0, 0, nearest}, {1, 1, furthest}};
    Bounds bounds;
    for (int index = 0; index < 8; ++index) {
        bounds.Include(toSun * Vector4(view.Viewer().ViewportToWorldPoint(Corner(slice, index)) - view.eye, 1));
    }
    return bounds;
}

std::optional<ShadowFit> FitShadow(const View& view, Quaternion sunRotation, float shadowDistance) {
    const Matrix4 toSun = glm::mat4_cast(glm::conjugate(sunRotation));
    const Matrix4 toCamera = glm::mat4_cast(glm::conjugate(view.Viewer().Object().Rotation()));
    Bounds lit, seen;
    for (const Bounds& caster : view.casters) {
        const Bounds fromCamera = caster.Transformed(toCamera);
        if (fromCamera.min.z > shadowDistance) continue;
        const Bounds fromSun = caster.Transformed(toSun);
        for (const Vector3& corner : {fromSun.min, fromSun.max}) lit.Include(corner);
        for (const Vector3& corner : {fromCamera.min, fromCamera.max}) seen.Include(corner);
    }
    if (lit.IsEmpty()) return std::nullopt;

    // Shadows fall a little beyond the things that cast them.
    const Bounds slice =
        FrustumSlice(view, toSun, std::max(seen.min.z, 0.0f), std::min(seen.max.z * 1.3f, shadowDistance));
    const Rect area{glm::max(lit.min, slice.min), glm::min(lit.max, slice.max)};
    const float wanted = std::max({area.Size().x, area.Size().y, 0.01f}) * 1.06f;
    const float width = std::pow(kMapGrowth, std::ceil(std::log(wanted) / std::log(kMapGrowth)));
    const float texel = width / ShadowFit::kMapSize;

    // The texels are pinned to the world, not to the camera.
    const Vector2 eye = toSun * Vector4(view.eye, 1);
    const Vector2 min = glm::round((area.Center() + eye) / texel) * texel - eye - width / 2;
    const Matrix4 projection =
        glm::orthoLH_NO(min.x, min.x + width, min.y, min.y + width, lit.min.z, lit.max.z + width);
    return ShadowFit{projection * toSun, texel};
}

}  // namespace

Sunlight::Sunlight(const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    const Sky& sky = settings.sky ? *settings.sky : kDefaultSky;
    skyTop = Rgb(sky.top);
    skyBottom = Rgb(sky.bottom);

    const Light defaultSun;
    const Light& sun = settings.sun ? *settings.sun : defaultSun;
    rotation = settings.sun ? sun.Object().Rotation() : Math::Euler(kDefaultSunAngles);
    sunColor = Linear(Rgb(sun.color)) * sun.intensity * kSunShare;
    shadowStrength = sun.shadowStrength;
    if (shadowStrength > 0 && Quality::Current().level > 0) shadow = FitShadow(view, rotation, settings.shadowDistance);

    const float skyTint = settings.ambientMode == AmbientMode::Sky ? kSkyTint : 0;
    const Vector3 ambient = Linear(Rgb(settings.ambientLight)) * kShadeTint;
    ambientUp = ambient * Math::Lerp(Vector3(1), Linear(skyTop), skyTint) * kAmbientUpShare;
    ambientDown = ambient * Math::Lerp(Vector3(1), Linear(skyBottom), 2 * skyTint) * kAmbientDownShare;
}

void Sunlight::SetSkyUniforms(Program& program, glm::ivec2 targetSize) const {
    program.Set("uSkyTop", skyTop);
    program.Set("uSkyBottom", skyBottom);
    program.Set("uPixelSize", 1.0f / Vector2(targetSize));
}

void Sunlight::SetUniforms(Program& program) const {
    program.Set("uToSun", rotation * -Math::kForward);
    program.Set("uSunColor", sunColor);
    program.Set("uAmbientUp", ambientUp);
    program.Set("uAmbientDown", ambientDown);
    if (!shadow) return;
    program.Set("uShadowMatrix", Math::Compose(Vector3(0.5f), {}, Vector3(0.5f)) * shadow->viewProjection);
    program.Set("uShadowTexel", kFilterReach / ShadowFit::kMapSize);
    program.Set("uShadowOffset", kSurfaceOffset * shadow->texel);
    program.Set("uShadowStrength", shadowStrength);
}

}  // namespace Gl
