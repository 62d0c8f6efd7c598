/*
 * Wires up one level of the spinner and carries its result back to the framework. The bar's
 * SpinningFinish is passed on by the bridge as OnFinishGame, and FinishGame then ends the level
 * after a pause or opens the popup. The subscription made after activation is removed before
 * deactivation.
 */
#include "minigames/fidget_spinner/fidget_spinner_minigame_manager.h"

#include "core/managers/vibration_manager.h"

namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts {
namespace {

constexpr float kWinSeconds = 2;

}  // namespace

void FidgetSpinnerBridgingManager::Start() {
    AngularVelocityBarBehaviour->SpinningFinish.Subscribe(*this, [this](bool won) { OnFinishGame.Raise(won); });
}

void FidgetSpinnerMinigameManager::FinishGame(bool value) {
    if (value) {
        Delay(*this, kWinSeconds, [this] { FinishMiniGame(true); });
    } else {
        OpenRewardedPopup();
    }
}

void FidgetSpinnerMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                                                 MiniGameSceneBridgingManager&) {
    const auto& bridge = Bridge<FidgetSpinnerBridgingManager>();
    FidgetSpinnerController& controller = *InstantiateLevel(_levelData, minigameLevelIndex).Controller;
    controller.Initialize(*bridge.InputManager);
    // The bar belongs to the bridge and the controller to the level just instantiated, so the bar
    // has to be handed the new one.
    bridge.AngularVelocityBarBehaviour->Initialize(controller);
}

void FidgetSpinnerMinigameManager::OnJustAfterMiniGameActivated() {
    Bridge<FidgetSpinnerBridgingManager>().OnFinishGame.Subscribe(*this, &FidgetSpinnerMinigameManager::FinishGame);
}

void FidgetSpinnerMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // The controller starts its haptic for 999 seconds, so it would outlast the level if it were
    // not stopped here.
    VibrationManager::StopContinuousHaptic();
    VibrationManager::StopAllHaptics();
    Bridge<FidgetSpinnerBridgingManager>().OnFinishGame.UnsubscribeAll(*this);
}

}  // namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts
