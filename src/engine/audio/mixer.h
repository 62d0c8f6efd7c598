#pragma once

#include <map>

#include "engine/audio/audio_clip.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

/// An open OpenAL device. Private to the engine.
class Mixer {
public:
    /// Null when there is no such device.
    static std::unique_ptr<Mixer> Open(bool loopback);
    Mixer(ALCdevice_struct* device, ALCcontext_struct* context) : _device(device), _context(context) {}
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// A channel that is ready to play `clip`; 0 when all are taken.
    unsigned NewChannel(const AudioClipPtr& clip);
    void Tune(unsigned channel, float volume, float pitch, bool loop);
    void SetPlaying(unsigned channel, bool playing);
    /// Lets the channel play to its end, or cuts it short, and then frees it.
    void Release(unsigned channel, bool cut);
    void FreeFinished();
    std::vector<float> Render(int sampleCount);

private:
    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    std::map<AudioClipPtr, unsigned> _buffers;
    /// Whether each channel has been released.
    std::map<unsigned, bool> _channels;
};
