#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"

namespace MiniGame::FidgetSpinner {

/// Fades in a picture of streaks as a body nears its top speed.
class SpinBlur : public Component {
public:
    // Set by the scene.
    Handle<RigidBody> Body;
    Handle<SpriteRenderer> Streaks;

protected:
    void Update() override {
        const float pace = glm::length(Body->AngularVelocity) / Body->MaxAngularVelocity;
        Streaks->color.a = Math::SmoothStep(0.15f, 0.9f, pace);
        Streaks->SetEnabled(Streaks->color.a > 0);
    }
};

}  // namespace MiniGame::FidgetSpinner
