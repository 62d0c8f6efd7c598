#pragma once

#include "content/mini_games.h"

namespace Content::Sander {

MiniGameEntry SpinningSander();

}  // namespace Content::Sander
