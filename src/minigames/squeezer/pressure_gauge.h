#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "minigames/squeezer/squeezer_controller.h"

namespace MiniGame::Squeezer {

/// A needle that climbs as the press nears its squeeze point, and falls back after the burst.
class PressureGauge : public Component {
public:
    // Set by the scene.
    Handle<SqueezerController> Press;
    /// The height at which the press first touches the object.
    float TouchY = 0;

protected:
    void Update() override {
        constexpr float kSwingDegrees = 110;
        constexpr float kFollowRate = 12;
        const float y = Press->Object().Position().y;
        const float pressure = y < Press->SqueezePoint ? 0 : Math::InverseLerp(TouchY, Press->SqueezePoint, y);
        _shown = Math::Lerp(_shown, pressure, kFollowRate * Clock::DeltaTime());
        Object().SetLocalEulerAngles({0, 0, Math::Lerp(kSwingDegrees, -kSwingDegrees, _shown)});
    }

private:
    float _shown = 0;
};

}  // namespace MiniGame::Squeezer
