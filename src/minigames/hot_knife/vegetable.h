#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace HotKnife {

/// A slice. It bends while the knife goes through it and falls once the knife reaches its box collider.
class SlicerMiniGameSlicedObject : public Component {
public:
    static constexpr int kLayer = 23;

    bool Sliced = false;
    float BendOffset = 0;

    /// Lets it fall.
    void EnablePhysics();
    void DisableAnimator() { _animator->SetEnabled(false); }
    /// How fast it bends in this level.
    float SliceOffsetManipulator();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

private:
    Handle<Animator> _animator;
};

/// What is left of the vegetable. Its sphere collider marks its middle.
class SliceableRoot : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> Leafs;

    /// Moves the sphere to the middle of the mesh, so that it tips off the belt where a real one would.
    void Rebalance();
    /// Drops it off the belt, which ends the level.
    void OnEdgeAttract();
};

/// The trigger at the end of the belt.
class FallOffEdge : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace HotKnife
