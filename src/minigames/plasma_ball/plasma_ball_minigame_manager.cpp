/*
 * Finishes the game as won, half a second after the bridging manager raises `OnGameFinish`, and
 * stops sound and haptics when the game closes.
 */
#include "minigames/plasma_ball/plasma_ball_minigame_manager.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"

namespace MiniGame::PlasmaBall::PlasmaBall_Scripts {
namespace {

constexpr float kFinishSeconds = 0.5f;

}  // namespace

void PlasmaBallMinigameManager::FinishGame() {
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

void PlasmaBallMinigameManager::OnJustBeforeMiniGameActivated(int, MiniGameSceneBridgingManager&) {
    Bridge<PlasmaBallBridgingManager>().OnGameFinish.Subscribe(*this, &PlasmaBallMinigameManager::FinishGame);
}

void PlasmaBallMinigameManager::OnJustBeforeMiniGameDeActivated() {
    // The game can close with a finger still on the globe, before any release has stopped the
    // crackle and the long haptic.
    VibrationManager::StopAllHaptics();
    VibrationManager::StopContinuousHaptic();
    SoundManager::StopAll();
}

}  // namespace MiniGame::PlasmaBall::PlasmaBall_Scripts
