/*
 * Leads a cleaning round from its opening to its end. The tutorial waits for the opening's
 * animation event and goes away at the next press, while the bridge's OnGameFinish or the done
 * button leads to OnGameFinished, which plays the ending and completes the game after a delay.
 */
#include "minigames/water_gun/spinning_sander_cleaning_minigame_manager.h"

#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

using Manager = SpinningSanderCleaningMinigameManager;

constexpr float kFinishSeconds = 2;

}  // namespace

void Manager::OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) {
    _sanderBridgingManager = Bridge<SpinningSanderBridgingCleaningManager>();
    _currentLevelData = InstantiateLevel(_levelData, minigameLevelIndex);
    _sanderBridgingManager->AnimEventTriggerDetector->AnimEventOccuredNonParam.SubscribeOnce(
        *this, &Manager::OnAnimEventOccuredNonParam);
}

void Manager::OnAnimEventOccuredNonParam() {
    _sanderBridgingManager->TutorialHandler->ShowTutorial(0, *_camera, GameType(),
                                                          TutorialHandler::TutorialType::Double);
    // Subscribed only now, so that a press during the opening does not use up the single call.
    _sanderBridgingManager->InputManager->OnSelected.SubscribeOnce(*this, &Manager::InputManager_OnSelected);
}

void Manager::OnJustAfterMiniGameActivated() {
    _currentLevelData->Controller->Initialize(*_sanderBridgingManager->InputManager);
    _sanderBridgingManager->OnGameFinish.Subscribe(*this, &Manager::OnGameFinished);
}

void Manager::OnGameFinished() {
    _sanderBridgingManager->OnGameFinish.UnsubscribeAll(*this);
    // A finger held down since before the tutorial began has never stopped it.
    _sanderBridgingManager->TutorialHandler->StopTutorial();
    _sanderBridgingManager->Animator->SetTrigger("End");
    // The button can call this again during the delay. The wait then starts afresh instead of
    // finishing twice: calls at 0 and 1 seconds finish at 3.
    _delayedGame.Cancel();
    _delayedGame = Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

void Manager::OnJustAfterMiniGameDeActivated() {
    // The round can end with the finger still down, and then the gun's long rumble has had no
    // release to stop it.
    VibrationManager::StopAllHaptics();
    VibrationManager::StopContinuousHaptic();
}

void Manager::SetDoneButton() {
    // Needs _doneButton to be set, although the field is optional.
    _doneButton->Require<Button>().Clicked.Subscribe(*this, &Manager::OnGameFinished);
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
