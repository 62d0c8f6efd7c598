#pragma once

#include "content/mini_games.h"

namespace Content::Extraction {

// Gives the entry that describes the extraction mini game.
MiniGameEntry Game();

}  // namespace Content::Extraction
