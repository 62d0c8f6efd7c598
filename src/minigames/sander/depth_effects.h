#pragma once

#include <vector>

#include "minigames/sander/object_behaviour.h"

class MeshRenderer;
class ParticleSystem;

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// Switches from one kind of dust to the next as the disc reaches each layer of the object.
class SectionActivator : public Component {
public:
    // Set by the scene.
    /// One for each section.
    std::vector<Handle<ParticleSystem>> _particleSystems;
    /// The depths between which the sections lie, ascending: one more than there are sections.
    std::vector<float> _sections;
    Handle<ObjectBehaviour> _objectBehaviour;

    /// Raised as each section begins.
    Event<> CustomEvent;

protected:
    void Update() override;

private:
    std::size_t _index = 0;
};

/// Grows its object with the depth of the push.
class ParticleDeltaScaler : public Component {
public:
    // Set by the scene.
    Handle<ObjectBehaviour> _objectBehaviour;
    float _maxScale = 1;

protected:
    void Update() override;
};

/// Shortens a painted shadow as the object wears away.
class ShadowDeltaScaler : public Component {
public:
    // Set by the scene.
    Handle<ObjectBehaviour> _objectBehaviour;

protected:
    void Start() override;
    void Update() override;

private:
    float _initialScale = 1;
};

/// Keeps the object cut off at the contact marker, so that what the disc has taken stays gone.
class WornFace : public Component {
public:
    struct Layer {
        Handle<MeshRenderer> renderer;
        /// How far behind the face it is torn off once the wear has begun, baring the layer beneath.
        float setback = 0;
    };

    // Set by the scene.
    Handle<SceneObject> _marker;
    std::vector<Layer> _layers;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    float _unwornZ = 0;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
