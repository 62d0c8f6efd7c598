#pragma once

#include <vector>

#include "core/managers/sound_types.h"
#include "engine/scene/scene_object.h"

class ParticleSystem;

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// The dust, noise and rumble of sanding.
class ParticleController : public Component {
public:
    // Set by the scene.
    std::vector<Handle<ParticleSystem>> _particles;
    /// Whether `_juice` is to follow the dust sideways.
    bool haveJuice = false;
    Handle<SceneObject> _juice;
    bool _useSound = true;
    SoundTypes _slurp = SoundTypes::SanderMidObject;

    void Emit();
    void StopEmit();
    /// Sets every system's rate.
    void Emit(int value);
    /// Stops the particles and makes it deaf to `Emit` and `StopEmit`.
    void Stop();
    void Activate() { Object().SetActive(true); }
    void DeActive() { Object().SetActive(false); }
    void SetVibrationValues(float intensity, float sharpness);

protected:
    void OnCreate() override;
    void Start() override { _enabled = true; }
    void Update() override;

private:
    /// The systems' rates as authored.
    std::vector<float> _rateOverTimes;
    float _intensity = 0;
    float _sharpness = 0;
    bool _enabled = false;
    bool _firstEmit = false;
    bool _isEmitting = false;
};

/// Shows the mark that the object leaves on the disc.
class PainterController : public Component {
public:
    void Activate() { Object().SetActive(true); }
    void DeActive() { Object().SetActive(false); }
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
