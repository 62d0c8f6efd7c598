/*
 * Keeps a list of the voices being played and times them by the engine's clock rather than the
 * device's. Play, PlayOneShot and Stop change the list, and Sync carries volume, pitch, looping
 * and pause over to the mixer. Audio::Update advances the voices once a frame and drops those that
 * are over. Without a mixer the voices have channel 0 and run the same course unheard.
 */
#include "engine/audio/audio_source.h"

#include "engine/app/application.h"
#include "engine/audio/mixer.h"
#include "engine/base/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace {

// Keeps a clip moving forward at zero or negative pitch, so that it still ends.
constexpr float kLowestPitch = 0.01f;

/// One clip being played.
struct Voice {
    // Turns null when the source is gone. Sync drops such voices before anything reads through the
    // handle.
    Handle<const AudioSource> source;
    AudioClipPtr clip;
    bool isOneShot = false;
    float volumeScale = 1;
    // Counted in the clip's own time: half a second at pitch 2 adds 1.
    float secondsPlayed = 0;
    /// 0 when it is not heard.
    unsigned channel = 0;

    bool Loops() const { return source->loop && !isOneShot; }
    float Pitch() const { return std::max(source->pitch, kLowestPitch); }
};

struct Voices : Tracked {
    Voices() {
        // No frames run in the background, so this cannot wait for the next one.
        Application::PauseChanged.Subscribe(*this, [this](bool) { Sync(); });
    }

    void Start(const AudioSource& source, const AudioClipPtr& clip, bool isOneShot, float volumeScale) {
        if (!clip || clip->samples.empty() || !source.Object().IsActiveInHierarchy() || !source.IsEnabled()) return;
        all.push_back({source, clip, isOneShot, volumeScale, 0, mixer ? mixer->NewChannel(clip) : 0});
        Sync();
    }

    template <class Predicate>
    void End(bool cut, const Predicate& ends) {
        std::erase_if(all, [&](const Voice& voice) {
            if (!ends(voice)) return false;
            // The voice is the only holder of its channel number, so the channel must be released
            // before the voice is erased. A cut stops it at once; otherwise the device plays the
            // rest.
            if (voice.channel) mixer->Release(voice.channel, cut);
            return true;
        });
    }

    void Sync() {
        // Must come first, as the loop below reads the sources' fields.
        End(true, [](const Voice& voice) { return !voice.source; });
        for (const Voice& voice : all) {
            if (!voice.channel) continue;
            const float volume = Math::Clamp01(voice.source->volume * voice.volumeScale);
            mixer->Tune(voice.channel, volume, voice.Pitch(), voice.Loops());
            // Application::SetPaused stores its flag before raising the event, so a call from that
            // event sees the new state here.
            mixer->SetPlaying(voice.channel, !Audio::IsPaused());
        }
    }

    bool Open(bool loopback) {
        // The first device opened stays; a later call of either kind reports success and keeps it.
        if (!mixer) mixer = Mixer::Open(loopback);
        return mixer != nullptr;
    }

    std::unique_ptr<Mixer> mixer;
    std::vector<Voice> all;
    bool paused = false;
};

}  // namespace

void AudioSource::Play() {
    // Ends what an earlier Play began, but leaves one-shots alone.
    PerRun<Voices>().End(true, [this](const Voice& voice) { return voice.source.Get() == this && !voice.isOneShot; });
    PerRun<Voices>().Start(*this, clip, false, 1);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    PerRun<Voices>().Start(*this, oneShot, true, volumeScale);
}

void AudioSource::Stop() {
    PerRun<Voices>().End(true, [this](const Voice& voice) { return voice.source.Get() == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(PerRun<Voices>().all, [this](const Voice& voice) { return voice.source.Get() == this; });
}

namespace Audio {

bool OpenDevice() {
    return PerRun<Voices>().Open(false);
}

bool OpenLoopback() {
    return PerRun<Voices>().Open(true);
}

std::vector<float> RenderLoopback(int sampleCount) {
    const auto& mixer = PerRun<Voices>().mixer;
    // Without a mixer the answer is silence of the length asked for.
    return mixer ? mixer->Render(sampleCount) : std::vector<float>(sampleCount);
}

void SetPaused(bool paused) {
    PerRun<Voices>().paused = paused;
    PerRun<Voices>().Sync();
}

bool IsPaused() {
    return PerRun<Voices>().paused || Application::IsPaused();
}

void Update() {
    Voices& voices = PerRun<Voices>();
    voices.Sync();
    if (IsPaused()) return;
    for (Voice& voice : voices.all) {
        // Unscaled time, so slowing the game down does not stretch its sounds.
        voice.secondsPlayed += Clock::DeltaTime(TimeBase::Unscaled) * voice.Pitch();
        // In a 2-second clip 2.1 becomes 0.1. Because of the wrap, a loop switched off midway
        // still plays to the clip's end.
        if (voice.Loops()) voice.secondsPlayed = Math::Repeat(voice.secondsPlayed, voice.clip->Seconds());
    }
    // Not cut, because the device may lag a little behind the engine's clock. FreeFinished
    // collects the channel later.
    voices.End(false,
               [](const Voice& voice) { return !voice.Loops() && voice.secondsPlayed >= voice.clip->Seconds(); });
    if (voices.mixer) voices.mixer->FreeFinished();
}

}  // namespace Audio
