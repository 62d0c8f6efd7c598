#pragma once

#include <limits>

#include "engine/deform/deformable.h"
#include "minigames/popit/pop_it_input_manager.h"

namespace MiniGame::SoapSlicer {

class SoapSlicerInputManager : public InputRelay {};

/// The cutter: it goes up and down with the finger, and the soap gives way only where it has not been before.
class SoapSlicerController : public Component {
public:
    // Set by the scene.
    Handle<PopIt::PopIt_Scripts::PopItInputManager> _inputManager;
    /// It moves with this object.
    Handle<Deformer> _deformer;
    Handle<Deformable> _deformable;
    /// The world heights between which this object stays.
    float _lowestY = std::numeric_limits<float>::lowest();
    float _highestY = std::numeric_limits<float>::max();

protected:
    void Start() override;
    void Update() override;

private:
    void OnDragging(const PointerEventData& data);

    /// The lowest world height that the deformer has reached.
    float _pointY = 0;
};

/// A simpler mover: a drag up or down slides its object along its own z.
class SoapSlicerBehaviour : public Component {
public:
    // Set by the scene.
    Handle<SoapSlicerInputManager> _inputManager;
    /// Metres for each pixel.
    float _stepSize = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void OnDrag(const PointerEventData& data) { _position.z += _stepSize * data.delta.y; }

    Vector3 _position;
};

}  // namespace MiniGame::SoapSlicer
