/*
 * Both objects are created up front with the second hidden, and each result then drives the next
 * step. Success on the first scores, slides it out, slides the second in and hands over the
 * joystick; the second's result ends the level.
 */
#include "minigames/sander/extended_spinning_sander_minigame_manager.h"

#include "core/managers/vibration_manager.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {
namespace {

constexpr int kStageScore = 70;

}  // namespace

void ExtendedSpinningSanderMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                                                          MiniGameSceneBridgingManager&) {
    const DoubleLevelData& pair = AtLevel(_levelData, minigameLevelIndex);
    _currentLevelData = Prepare(Instantiate(pair.FirstDataManager, Object()));
    // The first `Prepare` has already cleared the hurt flag, so this one shows the same plasters
    // without earning another.
    _secondLevelData = Prepare(Instantiate(pair.SecondDataManager, Object()));
    _secondLevelData->Object().SetActive(false);
}

void ExtendedSpinningSanderMinigameManager::OnJustAfterMiniGameActivated() {
    TakeControl(*_currentLevelData, Steering::On);
    _currentLevelData->Controller->OnFinished.SubscribeOnce(*this,
                                                            &ExtendedSpinningSanderMinigameManager::OnStageCompleted);
    // Can be subscribed this early because the second controller raises nothing until
    // `TakeControl` connects it to the input.
    EndWith(*_secondLevelData);
    Teach(TutorialHandler::TutorialType::Double);
}

void ExtendedSpinningSanderMinigameManager::OnStageCompleted(bool isSuccess) {
    NoteResult(isSuccess);
    if (!isSuccess) return Fail(*_currentLevelData);
    GainScore(kStageScore, FeedbackType::SmallFeedback);
    VibrationManager::Vibrate(HapticTypes::Success);
    _currentLevelData->Controller->Exit([this] { BringInSecondObject(); });
}

void ExtendedSpinningSanderMinigameManager::BringInSecondObject() {
    _secondLevelData->Object().SetActive(true);
    _secondLevelData->Controller->Enter([this] {
        // Waits for the slide to end because `Initialize` takes the bar's start from the object's
        // current depth, which is still changing on the way in.
        TakeControl(*_secondLevelData, Steering::On);
        SanderBridge().CanvasBarBehaviour->InitializeBar();
        _currentLevelData->Controller->Object().SetActive(false);
    });
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
