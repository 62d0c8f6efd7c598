/*
 * Offers the two shredder games as entries for the game list.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::ShredderArt {

MiniGameEntry Game();
MiniGameEntry ExtendedGame();

}  // namespace Content::ShredderArt
