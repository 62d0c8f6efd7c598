#pragma once

#include "engine/events/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "minigames/plane/spiral.h"

class ChangeCounter;
class RigidBody;

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

class MovementController;

/// Curls a shaving out of the plane while wood is coming off, and lets it fall when it is long or the finger lifts.
class SpiralGenerator : public Component {
public:
    // Set by the scene.
    /// A spiral with a `SpiralLengthControl`.
    Template<Spiral> _spiralTemplate;
    float _maxSpiralLenght = 0;
    /// The growth in each frame in which wood comes off.
    float _lengthIncreaseValue = 0;

    Event<> OnUpdate;
    /// The finger has lifted: time to see whether the work is done.
    Event<> ControlFinish;
    Event<> Extended;
    /// A shaving has come loose, with this body.
    Event<RigidBody&> Released;

    void Init(ChangeCounter& paintCounter, MovementController& movementController);
    void Generate_Enabled();
    void Generate_Disabled() { OnUpdate.UnsubscribeAll(*this); }
    void Control_Spiral();
    bool IsSpiralAvailable() const { return static_cast<bool>(_currentSpiral); }
    void ExtendSpiral();
    /// A shaving that has not begun to curl just goes.
    void ReleaseSpiral();
    void GenerateNewSpiral();
    void OnControlRelease();

protected:
    void Update() override { OnUpdate.Raise(); }

private:
    Handle<Spiral> _currentSpiral;
    Handle<ChangeCounter> _counter;
    Handle<MovementController> _movementController;
    int _lastPaintCount = 0;
};

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
