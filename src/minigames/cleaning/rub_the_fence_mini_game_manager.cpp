/*
 * Switches on one level, prepares the player for it, and on completion sends the player off before
 * reporting a win.
 */
#include "minigames/cleaning/rub_the_fence_mini_game_manager.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {
namespace {

constexpr float kFinishSeconds = 2;

}  // namespace

void RubTheFenceMiniGameManager::InitializeMiniGame(int levelIndex) {
    CurrentLevel = AtLevel(_levelsList, std::abs(levelIndex));
    CurrentLevel->Object().SetActive(true);
    _player->Initialize(std::abs(levelIndex) % static_cast<int>(_levelsList.size()));
    CurrentLevel->Initialize();
}

void RubTheFenceMiniGameManager::CompleteLevel() {
    _player->LevelCompleted();
    // The player's exit takes 0.5 + 0.6 = 1.1 seconds, which leaves the level's completion 0.9
    // seconds before the game ends.
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts
