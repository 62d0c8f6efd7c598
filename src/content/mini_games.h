#pragma once

#include <vector>

#include "core/config/mini_game_types.h"
#include "core/framework/mini_game_manager.h"
#include "engine/scene/scene.h"

namespace Content {

/// All that the main scene needs to play a kind of mini-game.
struct MiniGameEntry {
    MiniGameTypes kind;
    /// Builds the manager. Its kind and scene name are filled in afterwards.
    Template<MiniGameManager> manager;
    /// Builds the scene with the bridge; it is registered under the kind's name.
    Scenes::Builder scene;
};

std::vector<MiniGameEntry> MiniGames();

}  // namespace Content
