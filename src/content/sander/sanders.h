/*
 * Declares the functions that make the sanders' mini-game entries.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::Sander {

MiniGameEntry SpinningSander();
MiniGameEntry SteeringSander();
MiniGameEntry TwoObjectSander();

}  // namespace Content::Sander
