#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/shredder/shredder_machine.h"

namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts {

class ShredderMachineBridgingManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    std::vector<Template<ShredderMachineLevelManager>> _levelPrefabs;
    Handle<ShredderMachineInputManager> InputManager;
    /// One for each unlockable item.
    std::vector<Handle<ShredderMachineBehaviour>> ShredderMachines;
    Handle<::CanvasBarBehaviour> CanvasBarBehaviour;
};

/// The shredder: the player pushes an object into the machine and must let go while the bar is in its safe zone.
class ShredderMachineMinigameManager : public MiniGameManager {
public:
    bool IsMultitouchOn() const override { return true; }
    /// Shows the machine that is selected for this game's own kind.
    void HandleRewardedObject() override;

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override;
    void OnJustAfterMiniGameActivated() override;

    Handle<ShredderMachineLevelManager> _currentLevel;

private:
    void OnLevelCompleted(bool isSuccess);

    Handle<ShredderMachineBehaviour> _shredderMachineBehaviour;
};

}  // namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts
