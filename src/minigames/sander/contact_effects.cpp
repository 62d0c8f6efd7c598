/*
 * Emission is switched by rate: `OnCreate` records each system's authored rate and zeroes it,
 * `Emit()` restores the rates with sound and rumble, and `StopEmit` ends all three. `Emit()` and
 * `StopEmit` do nothing until `Start` has set `_enabled`, while `Emit(int)` ignores that flag.
 */
#include "minigames/sander/contact_effects.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/particles/particle_system.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr float kRumbleSeconds = 99;
constexpr float kVolume = 0.75f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void ParticleController::OnCreate() {
    for (const Handle<ParticleSystem>& system : _particles) {
        // The rate must be read before `Emit(0)` below overwrites it, as `Emit()` restores from
        // this list by index.
        _rateOverTimes.push_back(system->Rate());
        system->SetEmissionEnabled(false);
    }
    Emit(0);
}

void ParticleController::Emit() {
    if (!_enabled) return;
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    VibrationManager::ContinuousHaptic(_intensity, _sharpness, kRumbleSeconds);
    if (_useSound) SoundManager::PlayOneShot(_slurp, 1, true, true, kVolume);
    _isEmitting = true;
    for (std::size_t i = 0; i < _particles.size(); ++i) {
        // Only the first time: afterwards a `SectionActivator` may be choosing which system emits.
        if (!_firstEmit) _particles[i]->SetEmissionEnabled(true);
        _particles[i]->SetRate(_rateOverTimes[i]);
    }
    // True from the first burst on, so later bursts restore the rates but leave the emission
    // switches alone.
    _firstEmit = true;
}

void ParticleController::StopEmit() {
    if (!_enabled) return;
    if (_useSound) SoundManager::StopSound(_slurp, true, kFadeSeconds);
    VibrationManager::StopAllHaptics();
    VibrationManager::StopContinuousHaptic();
    _isEmitting = false;
    Emit(0);
}

void ParticleController::Emit(int value) {
    for (const Handle<ParticleSystem>& system : _particles) system->SetRate(static_cast<float>(value));
}

void ParticleController::Stop() {
    // Sound and haptics are not touched here, so a `StopEmit` meant to end them has to come first.
    Emit(0);
    _enabled = false;
}

void ParticleController::SetVibrationValues(float intensity, float sharpness) {
    _intensity = intensity;
    _sharpness = sharpness;
}

void ParticleController::Update() {
    if (haveJuice && _isEmitting) _juice->SetLocalPosition({Object().Position().x, 0, 0});
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
