#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/time/tween.h"
#include "minigames/cleaning/loose_piece.h"

class Animator;

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts {

/// A bit of dirt that pops off when the running tool meets it.
class RubTheFenceGrain : public LoosePiece {
public:
    Event<> Popped;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts

namespace CleanSurfaceMinigame {

/// One dirty surface. It is done at its last grain, or a little after nearly all are off.
class RubTheFenceLevelData : public Component {
public:
    // Set by the scene.
    std::vector<Handle<MiniGame::CleanSurface_Minigame::CleanSurface_Scripts::RubTheFenceGrain>> Grains;
    /// Has the trigger "LevelCompleted".
    Handle<Animator> _levelAnimator;

    void Initialize();
    /// Counts one more grain as off.
    void UpdateProgress();
    /// Hides the grains and shows the clean surface off.
    void CompleteLevel();

private:
    void ReportCompletion();

    int grainCount = 0;
    int currentCollectedGrain = 0;
    bool isLevelReallyCompleted = false;
    Tween _nearlyDoneDelay;
};

}  // namespace CleanSurfaceMinigame
