/*
 * Declares the function that returns the bubble popping game's builders.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::PopIt {

MiniGameEntry Game();

}  // namespace Content::PopIt
