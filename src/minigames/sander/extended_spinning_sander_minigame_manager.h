#pragma once

#include "minigames/sander/sander_minigame_base.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// The sander with two objects, one after the other. Failing the first ends the level.
class ExtendedSpinningSanderMinigameManager : public SanderMinigameBase {
public:
    struct DoubleLevelData {
        Template<LevelDataManager> FirstDataManager;
        Template<LevelDataManager> SecondDataManager;
    };

    // Set by the scene.
    std::vector<DoubleLevelData> _levelData;

    void HandleRewardedObject() override { ShowSelectedDisc(); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;
    void OnJustAfterMiniGameActivated() override;

private:
    void OnStageCompleted(bool isSuccess);
    void BringInSecondObject();

    Handle<LevelDataManager> _secondLevelData;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
