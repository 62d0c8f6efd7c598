#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class Voice;

/// Plays clips while it is live. What is playing follows the engine's unscaled clock, with or without a device, so
/// that a run can be repeated exactly. Changes to the fields reach sounds that have already begun.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = {});
    ~AudioSource() override;

    // Set by the scene.
    AudioClipPtr clip;
    /// The speed of playing: 2 is an octave up.
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;

    /// Plays `clip` from its start, in place of an earlier `Play`.
    void Play();
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Ends one-shots too.
    void Stop();
    /// Counts one-shots too.
    bool IsPlaying() const { return !_playing.empty(); }

    /// Scales every source.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    /// Moves all sources on by a frame. For `Engine` only.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        AudioClipPtr clip;
        bool oneShot = false;
        float volumeScale = 1;
        /// Seconds into the clip.
        float time = 0;
        std::unique_ptr<Voice> voice;
    };

    void Begin(AudioClipPtr sound, bool oneShot, float volumeScale);
    void Advance(float seconds);
    void Tune(Playback& playback) const;

    std::vector<Playback> _playing;
};
