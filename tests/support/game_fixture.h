#pragma once

#include "content/mini_games.h"
#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/ui_manager.h"
#include "support/engine_fixture.h"

/// The real main scene without the services, so no advertisement is ever ready.
class GameFixture : public EngineFixture {
public:
    /// What a win of a blank game pays.
    static constexpr int kPrize = 30;

    /// A game with only a camera and a fail screen, which the test itself wins or loses.
    static Content::MiniGameEntry BlankGame(MiniGameTypes kind, MiniGameManager::Switches switches = {});

protected:
    GameFixture();

    /// Loads the main scene with an order such as {"Ga", "2Aa"}; the first mini-game's scene is still to load.
    void LoadMainScene(const std::vector<std::string>& order);
    /// As `LoadMainScene`, and runs until the first mini-game's scene has loaded.
    void StartGame(const std::vector<std::string>& order = {"Ga", "Ab"});

    static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
    /// Taps the middle of the active canvas element with this name.
    void Press(const std::string& name);
    /// What the active label with this name says; empty when there is none.
    static std::string TextOf(const std::string& name);
    /// Runs until `done` holds and returns the real seconds that took.
    double SecondsUntil(const std::function<bool()>& done);

    /// Blank games for the letters A and G, unless a test names others.
    std::vector<Content::MiniGameEntry> _games;
    /// Whether each completed level was won.
    std::vector<bool> _completions;
};
