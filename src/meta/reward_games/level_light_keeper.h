#pragma once

#include "engine/render/render_settings.h"

/// For a reward game with a sky and sun of its own: nothing relights the level when one closes, so this gives the
/// level back the light it had. The fog stays off, as after any reward game.
class LevelLightKeeper : public Component {
protected:
    void OnEnable() override { _level = RenderSettings::Current(); }
    void OnDisable() override {
        _level.fog = false;
        RenderSettings::Current() = _level;
    }

private:
    RenderSettings _level;
};
