/*
 * Declares the factory for the fidget spinner's entry among the mini-games.
 */
#pragma once

#include "content/mini_games.h"

namespace Content::FidgetSpinner {

MiniGameEntry Game();

}  // namespace Content::FidgetSpinner
