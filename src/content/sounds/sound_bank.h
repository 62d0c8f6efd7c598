#pragma once

#include "core/managers/sound_types.h"
#include "engine/audio/audio_clip.h"

namespace Content {

/// The clip of a kind, synthesised the first time it is asked for.
AudioClipPtr SoundClip(SoundTypes kind);

}  // namespace Content
