#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "minigames/popit/pop_behaviour.h"
#include "minigames/popit/pop_it_input_manager.h"

class Camera;

namespace MiniGame::PopIt::PopIt_Scripts {

/// The toy: pops the bubble under each press and each step of a drag.
class PopController : public Component {
public:
    // Set by the scene.
    std::vector<Handle<PopBehaviour>> _pops;
    ::LayerMask LayerMask = Layers::kAll;

    Event<> OnAllPopped;

    void Initialize(Camera& camera, PopItInputManager& inputManager);
    int Popped() const { return _popped; }
    /// Raises `OnAllPopped` when `count` is the number of bubbles.
    void SetPopped(int count);

private:
    /// Pops every bubble on the finger's way since its last event, so that a drag that goes far in one frame pops
    /// each bubble it crosses.
    void OnSelected(const PointerEventData& data);
    void PopAt(Vector2 screenPoint);

    Handle<Camera> _camera;
    int _totalPops = 0;
    int _popped = 0;
};

/// The root of a level template.
class PopItLevelData : public Component {
public:
    // Set by the scene.
    Handle<PopController> Controller;
};

}  // namespace MiniGame::PopIt::PopIt_Scripts
