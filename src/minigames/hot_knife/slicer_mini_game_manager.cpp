/*
 * Shows the chosen level's vegetable before activation, hands it to the slicing components once
 * the scene is active, and turns the fall of the last piece into a win. The instance is set first
 * because the pieces reach the level number and the container for fallen ones through it.
 */
#include "minigames/hot_knife/slicer_mini_game_manager.h"

#include "core/managers/vibration_manager.h"

namespace HotKnife {
namespace {

constexpr float kFinishSeconds = 1;

}  // namespace

void SlicerMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) {
    _instance = this;
    _bridge = Bridge<HotKnifeBridge>();
    _levelIndex = minigameLevelIndex;
    _currentSliceableObject = AtLevel(_bridge->Sliceables, minigameLevelIndex);
    _currentSliceableObject.Base->SetActive(true);
}

void SlicerMiniGameManager::OnJustAfterMiniGameActivated() {
    _bridge->SliceManager->OnInstaller(*_currentSliceableObject.Main);
    _bridge->Slicer->OnInstaller();
}

void SlicerMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    VibrationManager::StopContinuousHaptic();
}

void SlicerMiniGameManager::OnJustAfterMiniGameDeActivated() {
    VibrationManager::StopAllHaptics();
}

void SlicerMiniGameManager::OnRootSliced() {
    // With its collider off, the knife sets off no more triggers in the second before the win.
    _bridge->Slicer->Collider->SetEnabled(false);
    RootFell.Raise();
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

}  // namespace HotKnife
