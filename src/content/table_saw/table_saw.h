/*
 * Gives other code the table saw game through one entry.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::TableSaw {

MiniGameEntry Game();

}  // namespace Content::TableSaw
