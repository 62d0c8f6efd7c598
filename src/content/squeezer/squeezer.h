/*
 * Declares the function that hands out this mini game's entry.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::Squeezer {

MiniGameEntry Game();

}  // namespace Content::Squeezer
