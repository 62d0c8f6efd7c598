/*
 * Offers the crushing game's entry, with its manager and scene builders.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::Crusher {

MiniGameEntry Game();

}  // namespace Content::Crusher
