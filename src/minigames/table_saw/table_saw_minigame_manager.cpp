/*
 * Runs a round at the table saw: it chooses the level, then connects the hand, the part, the
 * blade's handler and the level, and ends the round by a win or an injury. Both endings go through
 * _gameFinished, so whichever comes first shuts out the other.
 */
#include "minigames/table_saw/table_saw_minigame_manager.h"

namespace TableSawMinigame {
namespace {

constexpr float kFinishSeconds = 1.2f;

}  // namespace

void TableSawMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) {
    const auto& bridge = Bridge<SliceBridge>();
    _currentLevel = bridge.CurrentLevel;
    if (!_currentLevel) _currentLevel = Instantiate(AtLevel(bridge.Levels, minigameLevelIndex), bridge.Object());
}

void TableSawMinigameManager::OnJustAfterMiniGameActivated() {
    SliceHandler& handler = *Bridge<SliceBridge>().SliceHandler;
    SliceableObject& part = *_currentLevel->_sliceableObject;
    HandBehaviour& hand = *_currentLevel->HandBehaviour;
    hand.Object().Require<HandCollider>()._sliceThePepperManager = this;
    hand.CheckForActivationNextPlaster();
    part.Initialize(*this, handler);
    handler.CrossMaterial = part.CrossSection;
    handler.Initialize(*this, part, {_currentLevel->Object().Require<BoxCollider>()});
    // Comes after the part and the handler are set up, since it works out the board's limits from
    // both.
    _currentLevel->Initialize(part, handler);
}

void TableSawMinigameManager::FinishGame() {
    // The part calls this every frame while it is short enough; without the flag each call would
    // raise the event and start another delay.
    if (std::exchange(_gameFinished, true)) return;
    BoardFinished.Raise();
    Delay(*this, kFinishSeconds, [this] { FinishMiniGame(true); });
}

void TableSawMinigameManager::HandHurt() {
    if (std::exchange(_gameFinished, true)) return;
    _currentLevel->HandHurt();
    _currentLevel->HandBehaviour->PlayHandHurtAnim();
    OpenRewardedPopup();
}

void HandCollider::OnTriggerEnter(Collider& other) {
    // The manager is unset until the level has been activated, and contacts before then are
    // ignored.
    if (_sliceThePepperManager && other.Object().Get<SliceHandler>()) _sliceThePepperManager->HandHurt();
}

}  // namespace TableSawMinigame
