/*
 * Offers the eating game's entry, with its manager and scene builders.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::Eater {

MiniGameEntry Game();

}  // namespace Content::Eater
