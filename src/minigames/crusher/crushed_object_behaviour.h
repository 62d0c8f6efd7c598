#pragma once

#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

namespace MiniGame::CrushThings::CrushingThings_Scripts {

/// Particle systems that are set off together.
struct CrushedParticles {
    std::vector<Handle<ParticleSystem>> Particle;

    void Burst() const;
    /// Jolts them: each turns a little, and those that have burst hop.
    void Reseed() const;
};

/// What happens to an item at each crush.
class CrushingGroup {
public:
    // Set by the scene.
    Handle<SceneObject> Object;
    /// One for each stage.
    std::vector<CrushedParticles> Explodes;
    /// The debris of the first six stages; any later stage leaves none.
    CrushedParticles BigParticles;
    CrushedParticles MediumParticles;
    CrushedParticles SmallParticles;
    CrushedParticles MicroParticles;
    CrushedParticles AdditionalParticles_1;
    CrushedParticles AdditionalParticles_2;

    void Constructor();
    /// Takes the item one stage further, if it has one left.
    void Crush();
    void Reseed() const;
    void Explode() const;
    CrushedParticles GetCurrentCrushedParticle() const;

private:
    std::vector<CrushedParticles> _crushedParticles;
    bool _firstCrush = false;
    std::size_t _index = 0;
};

/// An item on the conveyor.
class CrushedObjectBehaviour : public Component {
public:
    // Set by the scene.
    CrushingThings_Scripts::CrushingGroup CrushingGroup;

    int TimesCrushed() const { return _timesCrushed; }
    void SetTimesCrushed(int times) { _timesCrushed = times; }

protected:
    void OnCreate() override { CrushingGroup.Constructor(); }

private:
    int _timesCrushed = 0;
};

/// One stage's heap of debris: it drops back onto the belt after a hop, and crumbles when the next stage's appears.
class DebrisHeap : public Component {
public:
    // Set by the scene.
    /// None for the last stage.
    Handle<ParticleSystem> Next;

protected:
    void OnCreate() override;
    void Update() override;

private:
    float _restY = 0;
};

}  // namespace MiniGame::CrushThings::CrushingThings_Scripts
