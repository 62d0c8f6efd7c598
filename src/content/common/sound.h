#pragma once

#include "content/sounds/sound_bank.h"
#include "core/managers/sound_manager.h"

namespace Content {

/// The sound manager with the game's clips, not yet initialised.
inline SoundManager& AddSound(SceneObject& root) {
    constexpr int kVoices = 8;
    constexpr float kMasterVolume = 0.8f;
    auto& sound = root.AddChild("Sound").Add<SoundManager>();
    sound.maxSoundPlaySimultaneously = kVoices;
    sound._defaultMasterVolume = kMasterVolume;
    sound._audioClips = SoundClip;
    return sound;
}

}  // namespace Content
