#pragma once

#include "core/framework/touch_hint.h"
#include "minigames/crusher/crusher_behaviour.h"
#include "minigames/squeezer/press_minigame_manager.h"

namespace MiniGame::Squeezer::Squeezer_Scripts {

class CrushingThingsBridgingManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<SqueezerInputManager> InputManager;
    Handle<CrushThings::CrushingThings_Scripts::CrusherThingsCanvarBarBehaviour> BarBehaviour;
    /// On an inactive object: shown once the bar is full, since nothing else says that one more tap ends the level.
    Handle<TouchHint> LastTapHint;
};

/// The root of a level template.
class CrushingThingsLevelData : public Component {
public:
    // Set by the scene.
    Handle<CrushThings::CrusherBehaviour> Controller;
};

/// Tap to crush what the conveyor brings, twenty times. It cannot be failed.
class CrushingThingsMinigameManager : public PressMinigameManager<CrushingThingsLevelData> {
public:
    CrushingThingsMinigameManager() : PressMinigameManager(kFinishSeconds) {}

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override {
        const auto& bridge = Bridge<CrushingThingsBridgingManager>();
        _currentLevelData = InstantiateLevel(_levelData, minigameLevelIndex);
        _currentLevelData->Controller->Initialize(*bridge.InputManager, *bridge.Camera, *bridge.BarBehaviour);
        if (const Handle<TouchHint> hint = bridge.LastTapHint) {
            _currentLevelData->Controller->OnLastTapDue.Subscribe(*hint, [hint] { hint->Object().SetActive(true); });
        }
    }
    Event<>& PressFinished() override { return _currentLevelData->Controller->OnFinished; }

private:
    static constexpr float kFinishSeconds = 0.5f;
};

}  // namespace MiniGame::Squeezer::Squeezer_Scripts
