#pragma once

#include "core/framework/mini_game_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "minigames/sander/tutorial_handler.h"
#include "minigames/water_gun/water_gun_controller.h"

class Animator;
class PaintableTexture;

namespace MiniGame::SpinningSander_Minigame::Scripts {

class SpinningSanderBridgingCleaningManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<SpinningSanderCleaning_Minigame::SpinningSanderCleaningInputManager> InputManager;
    Handle<::PaintableTexture> PaintableTexture;
    /// Has the trigger "End".
    Handle<::Animator> Animator;
    Handle<Scripts::TutorialHandler> TutorialHandler;
    /// Reports that the scene's opening has played.
    Handle<::AnimEventTriggerDetector> AnimEventTriggerDetector;

    Event<> OnGameFinish;

    /// For the scene to call when the cleaning is done.
    void FinishGame() { OnGameFinish.Raise(); }
};

/// The root of a level template: one gun.
class CleaningLevelDataManager : public Component {
public:
    // Set by the scene.
    Handle<SpinningSanderCleaning_Minigame::WaterGunController> Controller;
};

/// Wash the dirt off with a water gun. The scene says when it is done, and it cannot be failed.
class SpinningSanderCleaningMinigameManager : public MiniGameManager {
public:
    // Set by the scene.
    std::vector<Template<CleaningLevelDataManager>> _levelData;
    /// Optional: an object with a button, for a scene that lets the player say when it is done.
    Handle<SceneObject> _doneButton;

    void SetDoneButton();
    void ShowDoneButton() { _doneButton->SetActive(true); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager& bridgingManager) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustAfterMiniGameDeActivated() override;

private:
    void OnAnimEventOccuredNonParam();
    void InputManager_OnSelected() { _sanderBridgingManager->TutorialHandler->StopTutorial(); }
    void OnGameFinished();

    Handle<SpinningSanderBridgingCleaningManager> _sanderBridgingManager;
    Handle<CleaningLevelDataManager> _currentLevelData;
    Tween _delayedGame;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
