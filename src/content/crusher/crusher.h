#pragma once

#include "content/mini_games.h"

namespace Content {

MiniGame CrusherGame();

}  // namespace Content
