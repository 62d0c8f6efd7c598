#pragma once

#include "core/framework/mini_game_manager.h"
#include "core/managers/vibration_manager.h"

namespace MiniGame::Squeezer::Squeezer_Scripts {

/// What the squeezer and the crusher share: one level at a time, won a moment after its press says so.
template <class LevelData>
class PressMinigameManager : public MiniGameManager {
public:
    // Set by the scene.
    std::vector<Template<LevelData>> _levelData;

    void FinishGame() {
        VibrationManager::StopAllHaptics();
        VibrationManager::StopContinuousHaptic();
        Delay(*this, _finishSeconds, [this] { FinishMiniGame(true); });
    }

protected:
    explicit PressMinigameManager(float finishSeconds) : _finishSeconds(finishSeconds) {}

    /// The event by which the present level's press ends the game.
    virtual Event<>& PressFinished() = 0;

    void OnJustAfterMiniGameActivated() override {
        PressFinished().Subscribe(*this, &PressMinigameManager::FinishGame);
    }
    void OnJustBeforeMiniGameDeActivated() override { PressFinished().UnsubscribeAll(*this); }

    Handle<LevelData> _currentLevelData;

private:
    float _finishSeconds;
};

}  // namespace MiniGame::Squeezer::Squeezer_Scripts
