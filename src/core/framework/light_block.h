#pragma once

#include "engine/render/render_settings.h"

/// The light, fog and sky that a mini-game, reward game or meta-game wants while it is on show.
struct LightBlock {
    /// None keeps the main scene's.
    SkyPtr CustomSkyBox;
    Handle<Light> CustomSun;
    /// Otherwise the ambient light is `AmbientColor` from all sides.
    bool UseSkyBoxAsEnvironmentLightingSource = true;
    Color AmbientColor;
    bool UseCustomShadowDistance = false;
    float CustomShadowDistance = 30;
    bool UseFog = false;
    /// Transparent fades things into the sky behind them.
    Color FogColor = Color::Clear();
    ::FogMode FogMode = ::FogMode::Linear;
    float FogStart = 10;
    float FogEnd = 40;
    float FogStrength = 0.05f;

    /// Sets the ambient light and what else the block overrides; the rest stays as it is.
    void Apply() const;
};

namespace GameMechBehaviours::Interfaces {

class ILightAndShadowSettingsOverridable {
public:
    virtual const LightBlock& Lighting() const = 0;

protected:
    ~ILightAndShadowSettingsOverridable() = default;
};

}  // namespace GameMechBehaviours::Interfaces

using GameMechBehaviours::Interfaces::ILightAndShadowSettingsOverridable;

/// The main scene's own light, against which a host applies overrides.
class DefaultRenderSettings {
public:
    /// Takes the present settings as the defaults.
    void Capture();
    /// Applies the block, with the defaults for whatever it leaves alone.
    void Override(const LightBlock& block) const;
    /// Brings back sky, sun and fog. Shadow distance and ambient light wait for the next override.
    void Restore() const;

private:
    RenderSettings _defaults;
};
