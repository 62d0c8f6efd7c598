#pragma once

#include "minigames/sander/sander_minigame_base.h"

namespace MiniGame::ZorbelSander_Minigame::ZorbelSander_Scripts {

/// The sander with a mouth for a disc: feed it all but your fingers.
class ZorbelSanderMinigameManager : public SpinningSander_Minigame::Scripts::SanderMinigameBase {
public:
    // Set by the scene.
    /// Each sets its `Zorbel`.
    std::vector<Template<SpinningSander_Minigame::Scripts::LevelDataManager>> _levelData;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;
    void OnJustAfterMiniGameActivated() override;

private:
    void OnMealOver(bool isSuccess);
};

}  // namespace MiniGame::ZorbelSander_Minigame::ZorbelSander_Scripts
