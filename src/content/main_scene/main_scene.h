#pragma once

#include "content/mini_games.h"

namespace Content {

inline constexpr const char* kMainScene = "Main";

/// Registers the main scene, which plays these mini-games, and their own scenes.
void RegisterMainScene(std::vector<MiniGameEntry> miniGames = MiniGames());

}  // namespace Content
