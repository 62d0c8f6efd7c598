#pragma once

#include "engine/time/tween.h"
#include "minigames/plasma_ball/plasma_ball_minigame_manager.h"

class ParticleSystem;

namespace MiniGame::PlasmaBall::PlasmaBall_Scripts {

/// A star that drifts from point to point of a sphere. Its burst is the first particle system below it.
class FloatingStar : public Component {
public:
    enum class Space { Self, World };

    static inline const Vector3 kDriftCenter{0, 2.5f, 0};
    static constexpr float kDriftRadius = 1.3f;

    // Set by the scene.
    Space space = Space::Self;
    /// Degrees a second.
    Vector3 perSecond;

    Event<> OnExploded;

    void Tick();
    /// Only the first call counts.
    void Explode();
    bool HasExploded() const { return _exploded; }

protected:
    void Start() override;

private:
    Handle<ParticleSystem> _particleSystem;
    Tween _drift;
    bool _exploded = false;
};

/// Moves the stars, rings a rising note for each that bursts, and ends the game with the last.
class FloatingStarManager : public Component {
public:
    // Set by the scene.
    std::vector<Handle<FloatingStar>> _floatingStars;
    Handle<PlasmaBallBridgingManager> _bridgingManager;

protected:
    void Start() override;
    void Update() override;

private:
    void OnStarExploded();

    int _starExploded = 0;
    float _pitchValue = 0.6f;
};

/// Bursts the stars that enter its trigger.
class PlasmaSphere : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace MiniGame::PlasmaBall::PlasmaBall_Scripts
