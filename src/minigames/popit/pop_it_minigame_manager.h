#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/popit/pop_controller.h"

namespace MiniGame::PopIt {

class PopItBridgingManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<PopIt_Scripts::PopItInputManager> InputManager;
};

/// Pop every bubble of a silicone toy. It cannot be failed.
class PopItMinigameManager : public MiniGameManager {
public:
    /// The running one.
    static inline Handle<PopItMinigameManager> Instance;

    // Set by the scene.
    std::vector<Template<PopIt_Scripts::PopItLevelData>> _levelData;

    void FinishGame();

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    Handle<PopIt_Scripts::PopItLevelData> _currentLevelData;
};

}  // namespace MiniGame::PopIt
