#pragma once

#include "engine/scene/component.h"

class RigidBody;

namespace MiniGame::CleanSurface_Minigame {

/// Something small that a tool knocks off. Its object has a trigger and a kinematic body.
class LoosePiece : public Component {
public:
    // Set by the scene.
    /// The most force it is thrown with, in newtons for one step: either way along x and z, upwards along y.
    float _forceOffsetX = 0;
    float _forceOffsetY = 0;
    float _forceOffsetZ = 0;
    float _torqueOffset = 0;

    void Initialize();
    bool Collected() const { return _collected; }

protected:
    /// Collects it and throws it.
    void KnockOff();

private:
    Handle<RigidBody> _rigidbody;
    bool _collected = false;
};

}  // namespace MiniGame::CleanSurface_Minigame
