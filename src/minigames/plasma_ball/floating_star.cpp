/*
 * Keeps the stars drifting and follows each burst through to the end of the game. The manager
 * ticks all of its stars each frame. `Explode`, reached here from a `PlasmaSphere` trigger, hides
 * the star and raises `OnExploded`. That event brings control back to the manager, which counts
 * it, plays a note and, at the last star, tells the bridging manager to finish.
 */
#include "minigames/plasma_ball/floating_star.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace MiniGame::PlasmaBall::PlasmaBall_Scripts {
namespace {

constexpr float kShortestLegSeconds = 2;
constexpr float kLongestLegSeconds = 3;
constexpr float kPitchStep = 0.1f;
constexpr float kNoteVolume = 0.3f;

}  // namespace

void FloatingStar::Start() {
    _particleSystem = Object().GetInChildren<ParticleSystem>(true);
}

void FloatingStar::Tick() {
    if (!_drift.IsRunning()) {
        const Vector3 goal = kDriftCenter + Random::Game().OnUnitSphere() * kDriftRadius;
        const float seconds = Random::Game().Range(kShortestLegSeconds, kLongestLegSeconds);
        _drift = Tween::Move(Object(), goal, seconds).Ease(Ease::InOutSine);
    }
    const Vector3 turn = perSecond * Clock::DeltaTime();
    if (space == Space::Self) {
        Object().Rotate(turn);
    } else {
        // Multiplying from the left turns the star about the world's axes, whatever way it already
        // faces.
        Object().SetRotation(Math::Euler(turn) * Object().Rotation());
    }
}

void FloatingStar::Explode() {
    if (std::exchange(_exploded, true)) return;
    if (_particleSystem) _particleSystem->Object().SetActive(true);
    for (Drawable* look : Object().GetAllInChildren<Drawable>()) {
        // The burst is itself a `Drawable` below the star, so it has to be spared here or it would
        // be hidden with the rest.
        if (!dynamic_cast<ParticleSystem*>(look)) look->SetEnabled(false);
    }
    VibrationManager::TransientVibration(1, 1);
    OnExploded.Raise();
}

void FloatingStarManager::Start() {
    for (const Handle<FloatingStar>& star : _floatingStars) {
        star->OnExploded.Subscribe(*this, &FloatingStarManager::OnStarExploded);
    }
}

void FloatingStarManager::Update() {
    for (const Handle<FloatingStar>& star : _floatingStars) star->Tick();
}

void FloatingStarManager::OnStarExploded() {
    const bool last = ++_starExploded >= std::ssize(_floatingStars);
    if (last) {
        _bridgingManager->FinishGame();
    } else {
        // Raised before the note sounds, and not for the last star: from 0.6, three stars ring at
        // 0.7, 0.8 and again 0.8.
        _pitchValue += kPitchStep;
    }
    const SoundTypes note = last ? SoundTypes::SuccessSound : SoundTypes::PlasmaBallCollectStar;
    SoundManager::PlayOneShot(note, _pitchValue, true, false, kNoteVolume);
}

void PlasmaSphere::OnTriggerEnter(Collider& other) {
    if (auto* star = other.Object().Get<FloatingStar>()) star->Explode();
}

}  // namespace MiniGame::PlasmaBall::PlasmaBall_Scripts
