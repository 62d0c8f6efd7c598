#pragma once

#include "core/framework/input_relay.h"
#include "engine/scene/template.h"

class Camera;
class RigidBody;

namespace MiniGame::BallPool {

class BallPitInputManager : public InputRelay {};

/// Moves the spreader through the balls, under the finger, while there is one.
class BallPitController : public Component {
public:
    static constexpr float kSpreaderHeight = 0.75f;

    // Set by the scene.
    Handle<BallPitInputManager> _inputManager;
    Handle<RigidBody> _spreader;
    Handle<Camera> _camera;
    /// The layer of the pit's floor.
    LayerMask hitLayers = Layers::kAll;

    void OnDrag(const PointerEventData& eventData) { _position = eventData.position; }
    void OnSelected();
    void OnReleased();

protected:
    void Start() override;
    void PhysicsStep() override;

private:
    /// Where the last drag was on the screen.
    Vector2 _position;
};

/// Fills the pit when it starts.
class PlasticBallManager : public Component {
public:
    // Set by the scene.
    std::vector<Template<SceneObject>> _plasticBalls;
    /// The copies of each template.
    int _ballCount = 0;
    /// Half the size, in x and z, of the area that they are scattered over.
    Vector2 _area;

protected:
    void Start() override;
};

/// A trigger round the pit that puts a ball which has got out back in the middle.
class BallWallCollider : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace MiniGame::BallPool
