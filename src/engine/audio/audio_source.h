#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays clips. Its state follows the engine's real time, so it is the same with and without a device.
/// Changes to the fields reach sounds that are playing. Disabling it stops them.
class AudioSource final : public Component {
public:
    // Set by the scene.
    AudioClipPtr clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;

    /// Plays `clip` from its start, in place of what `Play` started before.
    void Play();
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Stops one-shots too.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }
};

namespace Audio {

/// Opens the default device for the rest of the run. Without one the game is silent, and this returns false.
bool OpenDevice();
/// Mixes into memory instead, as `RenderLoopback` asks.
bool OpenLoopback();
/// The next mono samples of the loopback mix.
std::vector<float> RenderLoopback(int sampleCount);

/// Holds every sound where it is. A paused application does so too.
void SetPaused(bool paused);
bool IsPaused();

/// For `Engine` only.
void Update();

}  // namespace Audio
