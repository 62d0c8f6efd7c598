#pragma once

#include <string>

#include "core/config/mini_game_types.h"
#include "core/framework/easy_tutorial_handler.h"
#include "core/utilities/tween_wrapper.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// Shows the tutorial hand the first time that a kind of sander is played.
class TutorialHandler : public Component {
public:
    enum class TutorialType {
        None,
        /// Hand phase 0.
        Single,
        /// Hand phases 1 and 2 in turn.
        Double
    };

    // Set by the scene.
    Handle<EasyTutorialHandler> _easyTutorialHandler;

    /// Raised as a tutorial starts, and as it is stopped, for a scene that acts along with the hand.
    Event<> Started;
    Event<> Stopped;

    void ShowTutorial(int index, Camera& cam, MiniGameTypes type, TutorialType tutorialType);
    void StopTutorial();
    /// Marks the tutorial last asked for as shown, and saves that at once.
    void SetPassed();

private:
    void Alternate(int phase, int nextPhase);

    Handle<Camera> _camera;
    std::string _prefName;
    TweenWrapper _delayTween;
    bool _tutoPlaying = false;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
