#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"

class Soap_LevelData;

/// The cutting plane. It travels with the knife and throws the shavings.
class Soap_PlaneController : public Component {
public:
    // Set by the scene.
    Handle<ParticleSystem> _particles;
    /// The band of world z, from high to low, in which the knife is in the soap.
    float _particleStartPoint = 0;
    float _particleEndPoint = 0;
    /// The travel between two bursts of shavings.
    float _particleInverval = 0.01f;

    Event<> SetNextLayer;

    void Init();
    /// A connected plane follows its target.
    void SetConnection(bool value) { _connected = value; }
    void PlaceAt(Vector3 position);
    void MoveTarget(Vector3 step) { _targetPos += step; }
    /// Ends the layer and goes back to the start.
    void ResetPosition();

protected:
    void Update() override;
    void OnDisable() override { _hapticSequenceStarts = false; }

private:
    void PlayParticle();
    Routine TriggerVibrationForAWhile(float seconds, float interval);
    static void HitTrigger();

    Vector3 _targetPos{0};
    Vector3 _initialPos{0};
    Vector3 _lastParticlePos{0};
    bool _connected = false;
    bool _hapticSequenceStarts = false;
};

/// One layer of soap. While it is the top one, its material is clipped by the plane.
class Soap_ShaderSlicer : public Component {
public:
    /// Points to the side that has been cut away.
    static inline const Vector3 normal{0.6f, 0.13f, 1};

    void Init(Soap_PlaneController& plane);
    void SetLayer() { thisOneActive = true; }

protected:
    void LateUpdate() override;

private:
    Handle<MeshRenderer> rend;
    Handle<Soap_PlaneController> _plane;
    bool thisOneActive = false;
};

/// The stack of layers.
class Soap_SoapController : public Component {
public:
    // Set by the scene.
    /// From the top down.
    std::vector<Handle<Soap_ShaderSlicer>> _layers;
    Handle<Soap_PlaneController> _plane;

    void Init(Soap_LevelData& level);
    std::size_t LayerIndex() const { return _layerIndex; }

private:
    void SetNextLayer();

    std::size_t _layerIndex = 0;
    Handle<Soap_LevelData> _currentLevel;
};

/// Marks the plane in a level; it has no behaviour.
class SoapPlaneBridger : public Component {};
