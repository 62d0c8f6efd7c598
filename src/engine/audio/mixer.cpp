/*
 * Plays clips through OpenAL, either on the default device or into memory. Each clip is uploaded
 * once into a buffer, and each sound gets a channel, an OpenAL source, that plays from it. Release
 * only marks a channel as given up; FreeFinished deletes it once it no longer plays.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// Discards standard error while it exists: each sound system that finds no device complains there.
class QuietTerminal {
public:
    QuietTerminal() {
        const int sink = open("/dev/null", O_WRONLY);
        if (sink < 0) return;
        _saved = dup(STDERR_FILENO);
        // Redirects only when the old stream could be saved, since it could not be put back
        // otherwise.
        if (_saved >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietTerminal() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    // Stays -1 when nothing was redirected, and the destructor then does nothing.
    int _saved = -1;
};

ALint StateOf(unsigned channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(bool loopback) {
    // Lives until Open returns, so it covers making the context too.
    const QuietTerminal quiet;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Pairs of name and value, ended by 0. They make the loopback mix mono floats at the clips'
    // own rate, which is what Render's vector holds.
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
    // The order matters: OpenAL refuses to delete a buffer that a source still uses, both need the
    // current context, and the context must go before its device.
    for (const auto& [channel, released] : _channels) alDeleteSources(1, &channel);
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

unsigned Mixer::NewChannel(const AudioClipPtr& clip) {
    // A new clip gets a 0 entry, which means not uploaded yet. The key shares ownership of the
    // clip, so it lives as long as its buffer.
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
    // False while a voice still owns the channel.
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
    // A stopped channel is not started again. The device may finish a clip shortly before the
    // engine's clock does, and the sound would then begin a second time.
    if (playing && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
    if (!playing && state == AL_PLAYING) alSourcePause(channel);
}

void Mixer::Release(unsigned channel, bool cut) {
    if (cut) alSourceStop(channel);
    _channels[channel] = true;
}

void Mixer::FreeFinished() {
    std::erase_if(_channels, [](const auto& entry) {
        // A channel that is still owned stays even when it has stopped, because its voice will use
        // the number again.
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
