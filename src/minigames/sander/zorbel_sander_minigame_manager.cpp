/*
 * Runs a feeding level with an ending of its own in place of `EndWith`. The level made before
 * activation is kept in `_currentLevelData`, and its controller's `OnFinished` leads to
 * `OnMealOver`.
 */
#include "minigames/sander/zorbel_sander_minigame_manager.h"

#include "minigames/sander/zorbel_animator.h"

namespace MiniGame::ZorbelSander_Minigame::ZorbelSander_Scripts {
namespace {

constexpr float kFinishSeconds = 2;

}  // namespace

void ZorbelSanderMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) {
    _currentLevelData = Prepare(InstantiateLevel(_levelData, minigameLevelIndex));
}

void ZorbelSanderMinigameManager::OnJustAfterMiniGameActivated() {
    TakeControl(*_currentLevelData, Steering::Off);
    // Subscribed for one call, so a second finish cannot schedule a second `FinishMiniGame`.
    _currentLevelData->Controller->OnFinished.SubscribeOnce(*this, &ZorbelSanderMinigameManager::OnMealOver);
}

void ZorbelSanderMinigameManager::OnMealOver(bool isSuccess) {
    NoteResult(isSuccess);
    _currentLevelData->Zorbel->End();
    // A failure is passed on at once; only a success waits two seconds after the `End` call.
    if (!isSuccess) return Fail(*_currentLevelData);
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::ZorbelSander_Minigame::ZorbelSander_Scripts
