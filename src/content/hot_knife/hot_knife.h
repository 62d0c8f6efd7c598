/*
 * Declares the factory for the hot knife game's mini-game entry.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::HotKnifeArt {

MiniGameEntry Game();

}  // namespace Content::HotKnifeArt
