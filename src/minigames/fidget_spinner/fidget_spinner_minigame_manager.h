#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/fidget_spinner/angular_velocity_bar_behaviour.h"

namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts {

class FidgetSpinnerBridgingManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<FidgetSpinnerInputManager> InputManager;
    Handle<FidgetSpinner_Scripts::AngularVelocityBarBehaviour> AngularVelocityBarBehaviour;

    /// True for a win.
    Event<bool> OnFinishGame;

protected:
    void Start() override;
};

/// The root of a level template.
class FidgetSpinnerLevelData : public Component {
public:
    // Set by the scene.
    Handle<FidgetSpinnerController> Controller;
};

/// Spin the spinner so that it comes to rest with the bar in its zone. Past the zone the level is failed.
class FidgetSpinnerMinigameManager : public MiniGameManager {
public:
    // Set by the scene.
    std::vector<Template<FidgetSpinnerLevelData>> _levelData;

    void FinishGame(bool value);

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
};

}  // namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts
