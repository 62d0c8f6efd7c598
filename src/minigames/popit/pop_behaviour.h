#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

class MeshRenderer;
class ParticleSystem;

namespace MiniGame::PopIt::PopIt_Scripts {

/// One bubble. Its object carries the dome's renderer and collider, and a child carries its burst.
class PopBehaviour : public Component {
public:
    // Set by the scene.
    Color _poppedColor;

    void Pop();
    bool Popped() const { return _popped; }

protected:
    void OnCreate() override;

private:
    Handle<MeshRenderer> _meshRenderer;
    Handle<ParticleSystem> _particle;
    bool _popped = false;
};

}  // namespace MiniGame::PopIt::PopIt_Scripts
