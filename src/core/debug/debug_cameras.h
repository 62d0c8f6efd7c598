#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

class Camera;

/// Widens an orthographic camera's view as more tiles open.
class CameraMovement : public Component {
public:
    // Set by the scene.
    Handle<Camera> _camera;

    void ChangeSize(int openedTileCount);

private:
    void updateValueExampleCallback(float val);

    Tween _sizing;
};

/// Circles its object round a target while the secondary mouse button is held; the wheel moves it in and out.
class CameraOrbit : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> target;
    float distance = 2;
    float xSpeed = 5;
    float ySpeed = 5;
    float yMinLimit = -90;
    float yMaxLimit = 90;
    float distanceMin = 2;
    float distanceMax = 10;

    static float ClampAngle(float angle, float min, float max);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Vector3 fixedPosition{0};
    float rotationYAxis = 0;
    float rotationXAxis = 0;
};
