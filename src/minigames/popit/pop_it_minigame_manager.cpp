/*
 * Builds the chosen level, connects it to the camera and input, and finishes the game as won 0.75
 * seconds after the last bubble pops.
 */
#include "minigames/popit/pop_it_minigame_manager.h"

#include "engine/render/camera.h"

namespace MiniGame::PopIt {
namespace {

constexpr float kFinishSeconds = 0.75f;

}  // namespace

void PopItMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) {
    Instance = this;
    _currentLevelData = InstantiateLevel(_levelData, minigameLevelIndex);
    // Needs the level made just above, whose controller then counts its bubbles and starts
    // listening to the finger.
    _currentLevelData->Controller->Initialize(*_camera, *Bridge<PopItBridgingManager>().InputManager);
}

void PopItMinigameManager::OnJustAfterMiniGameActivated() {
    _currentLevelData->Controller->OnAllPopped.Subscribe(*this, &PopItMinigameManager::FinishGame);
}

void PopItMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // There may be no level to let go of.
    if (_currentLevelData) _currentLevelData->Controller->OnAllPopped.UnsubscribeAll(*this);
}

void PopItMinigameManager::FinishGame() {
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::PopIt
