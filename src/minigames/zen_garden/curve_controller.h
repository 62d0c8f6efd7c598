#pragma once

#include "engine/render/render_settings.h"

/// Bends the drawn world away from an object, for as long as it is live.
class CurveController : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> CurveOrigin;
    /// The shift along each axis, in metres for each square metre of distance.
    float x = 0;
    float y = 0;
    /// The distance within which the world stays flat.
    float falloff = 0;

protected:
    void Update() override {
        RenderSettings& settings = RenderSettings::Current();
        settings.bend = {x, y};
        settings.bendOrigin = CurveOrigin->Position();
        settings.bendFalloff = falloff;
    }
    void OnDisable() override { RenderSettings::Current().bend = {}; }
};
