#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class LineRenderer;

/// A countdown that shows an object when it runs out.
class PlasmaFinishTimer : public Component {
public:
    // Set by the scene.
    float _duration = 0;
    Handle<SceneObject> _objectToActivate;

    /// Ignored while it runs.
    void StartTimer() { _timerRunning = true; }
    void FinishTimer();

protected:
    void Start() override;
    void Update() override;

private:
    bool _timerRunning = false;
    float _currentTime = 0;
};

namespace MiniGame::PlasmaBall {

/// Slides the texture of its object's mesh sideways.
class TextureScroller : public Component {
public:
    // Set by the scene.
    float _speed = 0;

protected:
    void Update() override;
};

/// A note of where a line was last aimed.
class ClickPositionManager : public Component {
public:
    // Set by the scene.
    ::LayerMask LayerMask = Layers::kAll;
    Handle<::LineRenderer> LineRenderer;
    Vector3 ClickPosition;
};

namespace PlasmaBall_Scripts {

/// A debugging aid for a camera: shows the ray under the mouse and logs when it meets something on layer 2.
class StarRaycaster : public Component {
protected:
    void Start() override;
    void Update() override;

private:
    Handle<LineRenderer> _debugLine;
};

}  // namespace PlasmaBall_Scripts
}  // namespace MiniGame::PlasmaBall
