#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <filesystem>

namespace {

ALint StateOf(unsigned channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(bool loopback) {
    // Without a device the libraries would complain on the terminal. The player's own settings win.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    setenv("PIPEWIRE_DEBUG", "0", 0);
    if (!loopback && !std::filesystem::exists("/dev/snd")) setenv("ALSOFT_DRIVERS", "-alsa,-port,-jack,", 0);

    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    const ALCint format[] = {ALC_FREQUENCY,
                             AudioClip::kSampleRate,
                             ALC_FORMAT_CHANNELS_SOFT,
                             ALC_MONO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             0};
    ALCcontext* context = alcCreateContext(device, loopback ? format : nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<Mixer>(device, context);
}

Mixer::~Mixer() {
    for (const auto& [channel, released] : _channels) alDeleteSources(1, &channel);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

unsigned Mixer::NewChannel(const AudioClipPtr& clip) {
    ALuint& buffer = _buffers[clip];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        const auto bytes = static_cast<ALsizei>(clip->samples.size() * sizeof(float));
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, clip->samples.data(), bytes, AudioClip::kSampleRate);
    }
    ALuint channel = 0;
    alGenSources(1, &channel);
    if (!channel) return 0;
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
    _channels[channel] = false;
    return channel;
}

void Mixer::Tune(unsigned channel, float volume, float pitch, bool loop) {
    alSourcef(channel, AL_GAIN, volume);
    alSourcef(channel, AL_PITCH, pitch);
    alSourcei(channel, AL_LOOPING, loop);
}

void Mixer::SetPlaying(unsigned channel, bool playing) {
    const ALint state = StateOf(channel);
    if (playing && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
    if (!playing && state == AL_PLAYING) alSourcePause(channel);
}

void Mixer::Release(unsigned channel, bool cut) {
    if (cut) alSourceStop(channel);
    _channels[channel] = true;
}

void Mixer::FreeFinished() {
    std::erase_if(_channels, [](const auto& entry) {
        const bool finished = entry.second && StateOf(entry.first) != AL_PLAYING;
        if (finished) alDeleteSources(1, &entry.first);
        return finished;
    });
}

std::vector<float> Mixer::Render(int sampleCount) {
    std::vector<float> samples(sampleCount);
    alcRenderSamplesSOFT(_device, samples.data(), sampleCount);
    return samples;
}
