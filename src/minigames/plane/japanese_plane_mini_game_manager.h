#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/plane/japanese_plane_controller.h"

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

class JapanesePlaneBridger : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<JapanesePlaneController> Controller;
};

/// Plane the wood away to bring out the figure in it. It cannot be failed.
class JapanesePlaneMiniGameManager : public MiniGameManager {
public:
    void HandleRewardedObject() override;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;
    void OnJustAfterMiniGameActivated() override { _controller->Init(); }
    void OnJustBeforeMiniGameDeActivated() override;

private:
    /// The prize comes with the finish, so there is nothing to add here.
    void ScoreFromController() {}
    void FinishFromController() { FinishMiniGame(true); }

    Handle<JapanesePlaneController> _controller;
};

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
