/*
 * Declares the function that hands out the hand plane mini-game's entry.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::HandPlane {

MiniGameEntry Game();

}  // namespace Content::HandPlane
