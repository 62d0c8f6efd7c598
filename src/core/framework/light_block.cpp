/*
 * Lays a block's light, sky and fog over the global render settings and takes them off again.
 * Capture has to come first, because Override and Restore both work from the copy it makes.
 */
#include "core/framework/light_block.h"

namespace {

void ShowSun(const Handle<Light>& sun, bool shown) {
    if (sun) sun->Object().SetActive(shown);
}

}  // namespace

void LightBlock::Apply() const {
    RenderSettings& settings = RenderSettings::Current();
    if (CustomSkyBox) settings.sky = CustomSkyBox;
    if (UseCustomShadowDistance) settings.shadowDistance = CustomShadowDistance;
    settings.ambientMode = UseSkyBoxAsEnvironmentLightingSource ? AmbientMode::Sky : AmbientMode::Flat;
    settings.ambientLight = UseSkyBoxAsEnvironmentLightingSource ? Color::White() : AmbientColor;
    if (CustomSun) settings.sun = CustomSun;
    // Without fog of its own the block leaves the present fog settings alone.
    if (!UseFog) return;
    settings.fog = true;
    settings.fogMode = FogMode;
    settings.fogColor = FogColor;
    settings.fogStart = FogStart;
    settings.fogEnd = FogEnd;
    settings.fogDensity = FogStrength;
}

void DefaultRenderSettings::Capture() {
    _defaults = RenderSettings::Current();
}

void DefaultRenderSettings::Override(const LightBlock& block) const {
    // Starting from the defaults keeps a former block's sky or fog from showing through.
    Restore();
    // Restore leaves the shadow distance alone. Without this line a former block's 30 would stay
    // under a block that sets none.
    RenderSettings::Current().shadowDistance = _defaults.shadowDistance;
    block.Apply();
    ShowSun(_defaults.sun, !block.CustomSun);
}

void DefaultRenderSettings::Restore() const {
    RenderSettings& settings = RenderSettings::Current();
    settings.sky = _defaults.sky;
    settings.sun = _defaults.sun;
    ShowSun(_defaults.sun, true);
    settings.fog = _defaults.fog;
    settings.fogMode = _defaults.fogMode;
    settings.fogColor = _defaults.fogColor;
    settings.fogStart = _defaults.fogStart;
    settings.fogEnd = _defaults.fogEnd;
    settings.fogDensity = _defaults.fogDensity;
}
