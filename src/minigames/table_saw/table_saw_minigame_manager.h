#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/table_saw/slice_object_controller.h"

namespace TableSawMinigame {

class SliceBridge : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<TableSawMinigame::SliceHandler> SliceHandler;
    std::vector<Template<SliceObjectController>> Levels;
    /// A level that is already in the scene is played in place of the list's.
    Handle<SliceObjectController> CurrentLevel;
};

/// The table saw: the player cuts a board down to its guide line, and must keep the hand out of the blade.
class TableSawMinigameManager : public MiniGameManager {
public:
    /// The board has been cut to length.
    Event<> BoardFinished;

    bool IsMultitouchOn() const override { return true; }

    /// Of these two, only the first call counts.
    void FinishGame();
    void HandHurt();
    void RecalculateMinZ(SliceableObject& part) { _currentLevel->RecalculateMinZ(part); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override;
    void OnJustAfterMiniGameActivated() override;

private:
    Handle<SliceObjectController> _currentLevel;
    bool _gameFinished = false;
};

/// The trigger on the hand.
class HandCollider : public Component {
public:
    Handle<TableSawMinigameManager> _sliceThePepperManager;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace TableSawMinigame
