#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

/// A sun, shining along its object's +z.
class Light : public Component {
public:
    // Set by the scene.
    Color color = Color::Hex(0xFFF4E4);
    float intensity = 1;
    /// 0 casts no shadows.
    float shadowStrength = 1;
};

/// The sweep of colour behind everything, from the top of the screen to the bottom.
struct Sky {
    Color top;
    Color bottom;
};

using SkyPtr = std::shared_ptr<const Sky>;

enum class AmbientMode { Sky, Flat };
enum class FogMode { Linear, Exponential, ExponentialSquared };

/// The light that all cameras share. A change shows in the next picture: nothing is baked, so nothing needs refreshing.
struct RenderSettings {
    /// Without one the sky is a pale blue.
    SkyPtr sky;
    /// It shines whether or not its object is active. Without one there is a sun from the upper left.
    Handle<Light> sun;
    AmbientMode ambientMode = AmbientMode::Sky;
    /// The ambient light when it is flat; its tint when it comes from the sky.
    Color ambientLight;
    /// Things further from the camera cast no shadow.
    float shadowDistance = 30;

    /// Fog fades things into `fogColor`, or, by as much as that is transparent, into the sky behind them.
    bool fog = false;
    Color fogColor = Color::Clear();
    FogMode fogMode = FogMode::Linear;
    float fogStart = 10;
    float fogEnd = 40;
    float fogDensity = 0.05f;

    /// Curves the world: a point shifts along x and y by this many metres for each square metre of its distance from
    /// `bendOrigin` along the ground, counted from `bendFalloff` outwards.
    Vector2 bend;
    Vector3 bendOrigin;
    float bendFalloff = 0;

    static RenderSettings& Current();
};
