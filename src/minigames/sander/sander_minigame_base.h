#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/sander/hand_behaviour.h"
#include "minigames/sander/object_controller.h"
#include "minigames/sander/tutorial_handler.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

class ZorbelAnimator;

/// The bridge of every sander's scene.
class SpinningSanderBridgingManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<SpinningSanderInputManager> InputManager;
    Handle<Scripts::TutorialHandler> TutorialHandler;
    Handle<::CanvasBarBehaviour> CanvasBarBehaviour;
    /// The disc's skins, one for each unlockable item.
    std::vector<Handle<SceneObject>> _spinners;
};

/// The root of a level template: one object to sand.
class LevelDataManager : public Component {
public:
    // Set by the scene.
    /// May be left out.
    Handle<Scripts::HandBehaviour> HandBehaviour;
    Handle<ObjectController> Controller;
    /// Only where a character takes the disc's place.
    Handle<ZorbelAnimator> Zorbel;
};

/// The sanders have no settings beyond their templates.
struct SpinningSanderLevelData {};

/// The steps that all the sanders share. Push the object into the disc and let go while the bar is green.
class SanderMinigameBase : public MiniGameManager {
public:
    /// One finger steers the object; a second one only takes over when the first lifts.
    bool IsMultitouchOn() const override { return false; }

protected:
    enum class Steering { Off, On };

    SpinningSanderBridgingManager& SanderBridge() const { return Bridge<SpinningSanderBridgingManager>(); }

    /// Gives a fresh copy of a level its hand's plasters and the bar.
    LevelDataManager& Prepare(LevelDataManager& level);
    /// Hands the joystick to a level's object.
    void TakeControl(LevelDataManager& level, Steering steering);
    /// Shows the tutorial, if this kind is new to the player, until the first press.
    void Teach(TutorialHandler::TutorialType type);
    void ShowSelectedDisc();

    /// Stills the haptics and remembers whether the hand was hurt.
    void NoteResult(bool isSuccess);
    void Fail(LevelDataManager& level);
    /// Ends the level as its object's result says.
    void EndWith(LevelDataManager& level);

    Handle<LevelDataManager> _currentLevelData;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
