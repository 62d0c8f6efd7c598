#pragma once

#include "engine/scene/scene_object.h"

class Camera;
class Canvas;
class Light;

/// The one component in a mini-game's scene through which its manager reaches that scene. Each mini-game's subclass
/// adds its input manager and whatever else it needs. Its own object is shown and hidden with the mini-game.
class MiniGameSceneBridgingManager : public Component {
public:
    // Set by the scene.
    /// Optional: a further object to show and hide.
    Handle<SceneObject> _rootObject;
    Handle<Light> _customSun;
    Handle<::Camera> Camera;
    Handle<::Canvas> Canvas;

    Handle<SceneObject> RootObject() const { return _rootObject; }
    Handle<Light> CustomSun() const { return _customSun; }

    void Activate() {
        if (_rootObject) _rootObject->SetActive(true);
    }
    void DeActivate() {
        if (_rootObject) _rootObject->SetActive(false);
    }
};
