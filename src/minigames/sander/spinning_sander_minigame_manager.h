#pragma once

#include "minigames/sander/sander_minigame_base.h"

/// The plain sander: one object, pushed straight ahead.
class SpinningSanderMinigameManager : public MiniGame::SpinningSander_Minigame::Scripts::SanderMinigameBase {
public:
    // Set by the scene.
    std::vector<Template<MiniGame::SpinningSander_Minigame::Scripts::LevelDataManager>> _levelData;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;
    void OnJustAfterMiniGameActivated() override;
};

/// The sander whose object can also be steered sideways.
class SpinningSanderXControlMinigameManager : public SpinningSanderMinigameManager {
public:
    void HandleRewardedObject() override { ShowSelectedDisc(); }

protected:
    void OnJustAfterMiniGameActivated() override;
};
