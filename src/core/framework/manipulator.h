#pragma once

#include "core/framework/mini_game_manager.h"

namespace GameMechBehaviours::MiniGames {

/// The least a mini-game can be: the starting point for a new one.
class TemplateMiniGameManager : public MiniGameManager {
protected:
    void OnJustBeforeMiniGameActivated(int, MiniGameSceneBridgingManager&) override {}
};

/// Runs one mini-game without the main scene: no screens, reward games or saved progress.
class Manipulator : public Component {
public:
    // Set by the scene.
    Handle<MiniGameManager> _manager;
    int _miniGameLevelIndex = 0;

protected:
    void OnCreate() override {
        _manager->ActivateMiniGame(
            _miniGameLevelIndex, [game = _manager] { game->Lighting().Apply(); }, false);
    }
};

}  // namespace GameMechBehaviours::MiniGames

using GameMechBehaviours::MiniGames::Manipulator;
using GameMechBehaviours::MiniGames::TemplateMiniGameManager;
