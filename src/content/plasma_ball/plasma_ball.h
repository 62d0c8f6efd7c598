#pragma once

#include "content/mini_games.h"

namespace Content {

MiniGame PlasmaBallGame();

}  // namespace Content
