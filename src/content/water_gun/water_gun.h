/*
 * Gives other code the water gun game through one entry.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::WaterGun {

MiniGameEntry Game();

}  // namespace Content::WaterGun
