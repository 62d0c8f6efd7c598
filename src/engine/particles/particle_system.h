#pragma once

#include <span>

#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"

/// Emits and moves particles, and draws them in one call. Hiding its object clears them.
class ParticleSystem : public Drawable {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 spinAxis;
        float angle = 0;
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    /// May be changed while it plays.
    ParticleSettings settings;

    /// Starts a play from its beginning; does nothing while one is still emitting.
    void Play();
    /// Stops emitting; the particles live out their lives.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// Emits at once, playing or not.
    void Emit(int count);
    /// True while it emits or has particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    float Rate() const { return settings.rate; }
    void SetRate(float particlesPerSecond) { settings.rate = particlesPerSecond; }
    /// While off, a play goes on but neither its rate nor its bursts emit.
    void SetEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    bool IsEmissionEnabled() const { return _emissionEnabled; }

    std::span<const Particle> Particles() const { return _particles; }

    void Submit(DrawList& list) override;
    /// Moves all systems on by a frame. For `Engine` only.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds);
    void EmitDue(float seconds);
    void Move(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> _particles;
    float _time = 0;
    /// The fraction of a particle that the rate still owes.
    float _owed = 0;
    bool _emitting = false;
    bool _emissionEnabled = true;
};
