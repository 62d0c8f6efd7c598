/*
 * Plays sounds on a pool of voices that `Initialize` creates once. A play request passes
 * `SoundEnabled`, then `PickMostAvailableSource` chooses a voice and loads it, and
 * `PooledAudioSource::Play` starts it. Each voice holds its own volume fade, which the next `Play`
 * or `Stop` cancels. `PlayForAWhile` instead starts the `Sequence` routine, which reserves one
 * voice and replays it at intervals. Until `Initialize` has set `_instance`, the static calls do
 * nothing.
 */
#include "core/managers/sound_manager.h"

#include "core/managers/game_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/base/trace.h"
#include "engine/scene/scene_object.h"

namespace Managers {
namespace {

constexpr float kFadeOutFromVolume = 0.6f;
constexpr float kLowestRandomPitch = 0.8f;
constexpr float kHighestRandomPitch = 1.2f;

}  // namespace

void PooledAudioSource::Play(bool fadeIn, float fadeDuration, float toFadeValue, bool randomPitch) {
    // A fade-out still running from the voice's last sound would go on lowering the new one and
    // reset it in the middle.
    _fade.Cancel();
    if (randomPitch) source->pitch = Random::Looks().Range(kLowestRandomPitch, kHighestRandomPitch);
    // `Fade` sets the volume to 0 at once, so the sound must start after it or its first moment
    // would be heard at full volume.
    if (fadeIn) Fade(0, toFadeValue, fadeDuration);
    source->Play();
    Trace::Record(Trace::Kind::Sound, EnumName(currentSound), fmt::format(R"({{"pitch":{:.2f}}})", source->pitch));
}

void PooledAudioSource::PlayOneShot(AudioClipPtr clip, bool fadeIn, float fadeDuration, float toFadeValue) {
    source->clip = std::move(clip);
    source->loop = false;
    Play(fadeIn, fadeDuration, toFadeValue);
}

void PooledAudioSource::Stop(bool fadeOut, float fadeDuration) {
    _fade.Cancel();
    if (!fadeOut) return Reset();
    // The fade starts from 0.6 whatever the present volume is. The reset waits for its end, since
    // it stops the source and drops the clip.
    Fade(kFadeOutFromVolume, 0, fadeDuration);
    _fade.OnComplete([this] { Reset(); });
}

void PooledAudioSource::Fade(float from, float to, float seconds) {
    source->volume = from;
    // The callback keeps `this`, so the voices must not move in `_sourceList` while a fade runs.
    // Only `Initialize` adds to that list.
    _fade = Tween::Value(*source, from, to, seconds, [this](float volume) { source->volume = volume; });
}

// Leaves the volume, `currentSound` and the sequence flag as they are. Pitch returns to 1 because
// `PooledAudioSource::PlayOneShot` does not set one.
void PooledAudioSource::Reset() {
    source->Stop();
    source->loop = false;
    source->clip = nullptr;
    source->pitch = 1;
}

bool SoundManager::SoundEnabled() {
    return _instance && GameDataManager::IsSoundEnabled();
}

void SoundManager::Initialize() {
    _instance = this;
    // At least one voice is made even if the scene asks for none, because `MostAvailableSource`
    // dereferences the smallest element of the list.
    for (int voice = 0; voice < std::max(maxSoundPlaySimultaneously, 1); ++voice) {
        _sourceList.emplace_back(Object().Add<AudioSource>()).source->volume = _defaultMasterVolume;
    }
}

void SoundManager::PlayOneShot(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                               float volumeMultiplier) {
    if (!SoundEnabled()) return;
    _instance->PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, volumeMultiplier).Play();
}

void SoundManager::PlayOneShotWithRandomPitch(SoundTypes soundType, float minPitchValue, float maxPitchValue,
                                              bool playSimultaneously, bool playInLoop, float volumeMultiplier) {
    PlayOneShot(soundType, Random::Looks().Range(minPitchValue, maxPitchValue), playSimultaneously, playInLoop,
                volumeMultiplier);
}

void SoundManager::PlayWithFadeIn(SoundTypes soundType, float pitchValue, bool playSimultaneously, bool playInLoop,
                                  float fadeInDuration, float fadeToValue) {
    if (!SoundEnabled()) return;
    // The multiplier of 0 loads the voice silent; the fade then raises it to `fadeToValue`.
    _instance->PickMostAvailableSource(soundType, pitchValue, !playSimultaneously, playInLoop, 0)
        .Play(true, fadeInDuration, fadeToValue);
}

void SoundManager::PlayForAWhile(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                                 bool randomPitch, std::function<bool()> interruptCondition) {
    // A request made while a sequence runs is dropped, not queued.
    if (!SoundEnabled() || _instance->_sequence.IsRunning()) return;
    _instance->_sequence = _instance->StartRoutine(_instance->Sequence(
        soundType, duration, frequency, playSimultaneously, randomPitch, std::move(interruptCondition)));
}

Routine SoundManager::Sequence(SoundTypes soundType, float duration, float frequency, bool playSimultaneously,
                               bool randomPitch, std::function<bool()> interruptCondition) {
    PooledAudioSource& voice = PickMostAvailableSource(soundType, 1, !playSimultaneously, false, 1);
    // Set only after the pick, which may call `Silence` and so clear the flag on every voice.
    voice.IsPlayingSequence = true;
    // Both ends count: a duration of 1 with a frequency of 0.5 plays at 0, 0.5 and 1, three times.
    // The frequency must be above 0 for `elapsed` to reach the end. The extra frame waited each
    // round is not counted.
    for (float elapsed = 0; elapsed <= duration; elapsed += frequency) {
        // `Silence` clears the flag, so a sound that stops all others also ends the sequence, at
        // its next round.
        if (!voice.IsPlayingSequence || (interruptCondition && interruptCondition())) {
            voice.Stop(false, 0);
            break;
        }
        voice.Play(false, 0, 1, randomPitch);
        co_await WaitSeconds(frequency);
        co_await WaitFrame();
    }
    voice.IsPlayingSequence = false;
}

void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes soundType, float pitch, float volumeMultiplier) {
    if (!SoundEnabled()) return;
    for (PooledAudioSource& voice : _instance->_sourceList) {
        if (voice.currentSound != soundType) continue;
        voice.source->pitch = pitch;
        // Halving twice takes a volume of 1 to 0.25.
        voice.source->volume *= volumeMultiplier;
    }
}

void SoundManager::StopSound(SoundTypes soundType, bool fadeOut, float fadeDuration) {
    if (!SoundEnabled()) return;
    for (PooledAudioSource& voice : _instance->_sourceList) {
        if (voice.currentSound == soundType) voice.Stop(fadeOut, fadeDuration);
    }
}

void SoundManager::StopAll(bool fadeOut, float fadeDuration) {
    if (!SoundEnabled()) return;
    for (PooledAudioSource& voice : _instance->_sourceList) voice.Stop(fadeOut, fadeDuration);
}

void SoundManager::StopLoops(float fadeDuration) {
    if (!SoundEnabled()) return;
    for (PooledAudioSource& voice : _instance->_sourceList) {
        if (voice.source->loop) voice.Stop(true, fadeDuration);
    }
}

void SoundManager::ActivateSound(bool value) {
    // Tests `_instance` and not `SoundEnabled`, which is already false if the setting was changed
    // first, and would then leave the sounds running. Switching on brings no stopped sound back.
    if (_instance && !value) _instance->Silence();
}

void SoundManager::Silence() {
    for (PooledAudioSource& voice : _sourceList) {
        voice.source->Stop();
        voice.IsPlayingSequence = false;
    }
}

PooledAudioSource& SoundManager::PickMostAvailableSource(SoundTypes type, float pitch, bool stopAll, bool playInLoop,
                                                         float volumeMultiplier) {
    // Silencing comes before the choice, so that every voice is free and the first one is taken.
    if (stopAll) Silence();
    PooledAudioSource& voice = MostAvailableSource(type);
    // Clears what the last sound left behind before the new values are loaded. The voice is
    // returned loaded but not started; the caller must play it.
    voice.Reset();
    voice.source->volume = _defaultMasterVolume * volumeMultiplier;
    voice.source->clip = _audioClips(type);
    voice.source->pitch = pitch;
    voice.source->loop = playInLoop;
    voice.currentSound = type;
    return voice;
}

// Takes the voice whose loss matters least: an idle one, then one of the same kind, then another
// sound, and last a sequence of another kind. Voices costing 2, 1 and 3 give the second; on a tie
// the earliest in the list wins.
PooledAudioSource& SoundManager::MostAvailableSource(SoundTypes type) {
    const auto costOfTaking = [type](const PooledAudioSource& voice) {
        // A sequence's voice is silent between repeats, so the flag has to be tested as well as
        // the source.
        if (!voice.IsPlayingSequence && !voice.source->IsPlaying()) return 0;
        if (voice.currentSound == type) return 1;
        return voice.IsPlayingSequence ? 3 : 2;
    };
    return *std::ranges::min_element(_sourceList, {}, costOfTaking);
}

}  // namespace Managers
