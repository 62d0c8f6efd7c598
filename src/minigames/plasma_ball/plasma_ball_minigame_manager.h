#pragma once

#include "core/framework/mini_game_manager.h"

namespace MiniGame::PlasmaBall::PlasmaBall_Scripts {

class PlasmaBallBridgingManager : public MiniGameSceneBridgingManager {
public:
    Event<> OnGameFinish;

    void FinishGame() { OnGameFinish.Raise(); }
};

/// Burst every star with the arc. It cannot be failed, and all of it is in its scene.
class PlasmaBallMinigameManager : public MiniGameManager {
public:
    void FinishGame();

protected:
    void OnJustBeforeMiniGameActivated(int, MiniGameSceneBridgingManager&) override;
    void OnJustBeforeMiniGameDeActivated() override;
};

}  // namespace MiniGame::PlasmaBall::PlasmaBall_Scripts
