#pragma once

#include "engine/math/math.h"
#include "minigames/crusher/crushed_object_behaviour.h"

class MeshRenderer;

namespace MiniGame::CrushThings::CrushingThings_Scripts {

/// A stretch of conveyor: it carries its children along and scrolls the belt's texture.
class MovingLine : public Component {
public:
    enum class MoveDirection { Up, Left, Forward };

    // Set by the scene.
    MoveDirection _direction = MoveDirection::Up;
    /// Otherwise it runs against `_direction`.
    bool _positive = false;
    Handle<MeshRenderer> _processLineRenderer;
    bool Moving = true;
    float Speed = 0;
    float TextureSpeed = 0;

protected:
    void Start() override;
    void Update() override;

private:
    Vector3 _moveDirection;
};

/// The trigger at the conveyor's end, which sends items round again until they have been crushed often enough.
class LinePooler : public Component {
public:
    static constexpr float kLoopLength = 8;
    static constexpr int kMostCrushesToRespawn = 4;

    void Respawn(CrushedObjectBehaviour& item);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace MiniGame::CrushThings::CrushingThings_Scripts
