/*
 * Declares the function that returns the plasma ball's manager and scene builders.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::PlasmaBall {

MiniGameEntry Game();

}  // namespace Content::PlasmaBall
