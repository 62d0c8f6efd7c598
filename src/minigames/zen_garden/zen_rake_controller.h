#pragma once

#include "core/framework/input_relay.h"

namespace Assets::MiniGame::ZenGarden {

class ZenRakeInputManager : public InputRelay {};

/// A rake that follows the finger over a bed of sand, always facing its target.
class ZenRakeController : public Component {
public:
    // Set by the scene.
    Handle<ZenRakeInputManager> _inputManager;
    /// The marker that the finger moves and the rake follows.
    Handle<SceneObject> _targetPosWithoutLerp;
    Handle<SceneObject> CharacterModel;
    Handle<SceneObject> Target;
    float ControlLerpSensitivity = 5;
    /// Metres for each pixel.
    float _stepSize = 0.05f;
    float _xMin = -1;
    float _xMax = 1;
    /// The limits of the world's z.
    float _yMin = -1;
    float _yMax = 1;

    void Move(const PointerEventData& data);
    void OnObjectSelected();
    void OnObjectRelease();
    void MoveTargetWithLerp();

protected:
    void Start() override;
    void Update() override { MoveTargetWithLerp(); }

private:
    Vector3 _velocity;
};

}  // namespace Assets::MiniGame::ZenGarden
