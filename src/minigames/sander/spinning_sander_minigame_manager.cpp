/*
 * Runs a sander level in two steps: one before activation resets the bar and stores the new level
 * in `_currentLevelData`, and one after it dereferences that level to hand over control, hook up
 * the ending and start the tutorial. The second step therefore relies on the first. The steered
 * variant inherits the first step and replaces only the second.
 */
#include "minigames/sander/spinning_sander_minigame_manager.h"

using MiniGame::SpinningSander_Minigame::Scripts::TutorialHandler;

void SpinningSanderMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                                                  MiniGameSceneBridgingManager&) {
    SanderBridge().CanvasBarBehaviour->InitializeBar();
    _currentLevelData = Prepare(InstantiateLevel(_levelData, minigameLevelIndex));
}

void SpinningSanderMinigameManager::OnJustAfterMiniGameActivated() {
    TakeControl(*_currentLevelData, Steering::Off);
    EndWith(*_currentLevelData);
    Teach(TutorialHandler::TutorialType::Single);
}

void SpinningSanderXControlMinigameManager::OnJustAfterMiniGameActivated() {
    TakeControl(*_currentLevelData, Steering::On);
    EndWith(*_currentLevelData);
    Teach(TutorialHandler::TutorialType::Double);
}
