#pragma once

#include <functional>
#include <vector>

#include "core/managers/sound_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

class AudioSource;

namespace Managers {

/// One voice of the sound manager's pool.
class PooledAudioSource {
public:
    explicit PooledAudioSource(Handle<AudioSource> source) : source(source) {}

    Handle<AudioSource> source;
    /// Reserved by `SoundManager::PlayForAWhile`.
    bool IsPlayingSequence = false;
    /// The kind last loaded.
    SoundTypes currentSound{};

    void Play(bool fadeIn = false, float fadeDuration = 0, float toFadeValue = 1, bool randomPitch = false);
    void PlayOneShot(AudioClipPtr clip, bool fadeIn, float fadeDuration, float toFadeValue);
    void Stop(bool fadeOut, float fadeDuration);
    void Reset();

private:
    void Fade(float from, float to, float seconds);

    Tween _fade;
};

/// Plays the game's sounds on a small pool of voices. A new sound never queues: with every voice busy it cuts one
/// off. While sound is switched off, or without the main scene, every call does nothing.
class SoundManager : public Component {
public:
    using SoundTypes = ::SoundTypes;

    // Set by the scene.
    int maxSoundPlaySimultaneously = 1;
    float _defaultMasterVolume = 1;
    /// Gives the clip of each kind; asked each time the kind is played.
    std::function<AudioClipPtr(SoundTypes)> _audioClips;

    static Handle<SoundManager> Instance() { return _instance; }
    static bool SoundEnabled();

    void Initialize();

    /// Without `playSimultaneously`, every other sound stops first.
    static void PlayOneShot(SoundTypes soundType, float pitchValue = 1, bool playSimultaneously = true,
                            bool playInLoop = false, float volumeMultiplier = 1);
    static void PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                           bool playSimultaneously = true, bool playInLoop = false,
                                           float volumeMultiplier = 1);
    /// `fadeToValue` is not scaled by the master volume.
    static void PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float fadeInDuration, float fadeToValue);
    /// Repeats a sound every `frequency` seconds. Only one such sequence runs at a time.
    static void PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                              bool randomPitch, std::function<bool()> interruptCondition = {});
    /// The multiplier applies to the present volume, so repeated calls compound.
    static void UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier);
    static void StopSound(SoundTypes soundType, bool fadeOut = false, float fadeDuration = 0);
    static void StopAll(bool fadeOut = false, float fadeDuration = 0);
    /// Fades out whatever would otherwise never end.
    static void StopLoops(float fadeDuration);
    /// The player has switched sound: off stops everything at once.
    static void ActivateSound(bool value);

private:
    PooledAudioSource& PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool playInLoop,
                                               float volumeMultiplier);
    PooledAudioSource& MostAvailableSource(SoundTypes type);
    void Silence();
    Routine Sequence(SoundTypes soundType, float duration, float frequency, bool playSimultaneously, bool randomPitch,
                     std::function<bool()> interruptCondition);

    static inline Handle<SoundManager> _instance;
    std::vector<PooledAudioSource> _sourceList;
    RoutineHandle _sequence;
};

}  // namespace Managers

using Managers::SoundManager;
