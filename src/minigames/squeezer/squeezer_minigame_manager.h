#pragma once

#include "minigames/squeezer/press_minigame_manager.h"
#include "minigames/squeezer/squeezer_controller.h"

namespace MiniGame::Squeezer::Squeezer_Scripts {

class SqueezerBridgingManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<SqueezerInputManager> InputManager;
};

/// The root of a level template.
class SqueezerLevelData : public Component {
public:
    // Set by the scene.
    Handle<SqueezerController> Controller;
};

/// Hold a finger down until the press bursts the object. It cannot be failed.
class SqueezerMinigameManager : public PressMinigameManager<SqueezerLevelData> {
public:
    SqueezerMinigameManager() : PressMinigameManager(kFinishSeconds) {}

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override {
        _currentLevelData = InstantiateLevel(_levelData, minigameLevelIndex);
        _currentLevelData->Controller->Initialize(*Bridge<SqueezerBridgingManager>().InputManager);
    }
    Event<>& PressFinished() override { return _currentLevelData->Controller->SqueezeFinished; }

private:
    static constexpr float kFinishSeconds = 0.75f;
};

}  // namespace MiniGame::Squeezer::Squeezer_Scripts
