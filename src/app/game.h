#pragma once

#include "app/options.h"
#include "app/scene_list.h"

/// Puts the game together in the running engine and asks for its first scene: one of `scenes` if the options name it.
void StartGame(const Options& options, const std::vector<ListedScene>& scenes);
