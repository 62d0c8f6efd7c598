#pragma once

#include "content/mini_games.h"

namespace Content::Soap {

MiniGameEntry Game();

}  // namespace Content::Soap
