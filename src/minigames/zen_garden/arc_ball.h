#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

/// Rolls its camera round the world's origin with a swipe, which glides out, and zooms with the wheel.
class ArcBall : public Component {
public:
    // Set by the scene.
    float radius = 5;
    float minRadius = 1.5f;
    float maxRadius = 10;
    float targetRadius = 8;

    /// Carries on from where another camera stands, upright and at rest.
    void TakeOverFrom(Vector3 position);

protected:
    void Start() override;
    void Update() override;

private:
    void Zoom(float notches);

    /// The swipe's speed across and up the screen, in a tuned frame.
    Vector2 _swipe;
    Vector3 _up{0, 1, 0};
    Vector3 _right{0, 0, 1};
};
