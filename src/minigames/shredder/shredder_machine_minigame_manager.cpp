/*
 * Runs one round of the shredder. The level is created and its completion subscribed first;
 * `HandleRewardedObject` picks the machine, and the step after activation joins the two, so a
 * machine must have been chosen by then. The level then reports a single bool, which leads either
 * to a delayed win or to the rewarded popup.
 */
#include "minigames/shredder/shredder_machine_minigame_manager.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/vibration_manager.h"

namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts {
namespace {

constexpr float kFinishSeconds = 0.7f;

}  // namespace

void ShredderMachineMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                                                   MiniGameSceneBridgingManager&) {
    const auto& bridge = Bridge<ShredderMachineBridgingManager>();
    _currentLevel = Instantiate(AtLevel(bridge._levelPrefabs, minigameLevelIndex), bridge.Object());
    _currentLevel->CanvasBarBehaviour = bridge.CanvasBarBehaviour;
    _currentLevel->OnLevelComplete.SubscribeOnce(*this, &ShredderMachineMinigameManager::OnLevelCompleted);
}

void ShredderMachineMinigameManager::HandleRewardedObject() {
    const auto& machines = Bridge<ShredderMachineBridgingManager>().ShredderMachines;
    // `at` throws when the selected index has no machine in the scene's list, so that list must
    // cover each index that can be selected.
    _shredderMachineBehaviour = machines.at(RewardedObjectManager::GetSelectedItem(_gameType));
    for (const auto& machine : machines) machine->Object().SetActive(machine == _shredderMachineBehaviour);
}

void ShredderMachineMinigameManager::OnJustAfterMiniGameActivated() {
    _shredderMachineBehaviour->LevelController = _currentLevel;
    _currentLevel->Initialize(*Bridge<ShredderMachineBridgingManager>().InputManager, *_shredderMachineBehaviour);
}

// A failure does not finish the game here; it only plays the hurt hand and opens the popup. A
// success clears the hurt flag at once but ends the game 0.7 seconds later.
void ShredderMachineMinigameManager::OnLevelCompleted(bool isSuccess) {
    _currentLevel->Shake(false);
    if (!isSuccess) {
        _currentLevel->HandBehaviour->PlayHandHurtAnim();
        OpenRewardedPopup();
        return;
    }
    GameDataManager::SetIsHandHurt(false);
    VibrationManager::Vibrate(HapticTypes::Success);
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts
