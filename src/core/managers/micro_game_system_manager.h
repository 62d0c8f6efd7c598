#pragma once

#include "core/framework/micro_game_manager.h"

namespace Managers {

/// Hosts the reward game that the level order names before or after a level.
class MicroGameSystemManager : public Component {
public:
    using MicroGameTypes = ::MicroGameTypes;

    // Set by the scene.
    TemplateShelf<MicroGameTypes, MicroGameManager> _microGames;

    Event<> MicroGameStarted;
    Event<> MicroGameFinished;
    /// The copy opened last.
    Handle<MicroGameManager> CurrentMicroGameManager;

    static Handle<MicroGameSystemManager> Instance() { return _instance; }
    /// What the level order names for the current level; a value of no kind when it names none.
    static MicroGameTypes MicroGameOfLevel(bool front);

    void Initialize();
    /// False for a kind without a template; otherwise the template decides.
    bool CheckMicroGameCanBeOpened(bool hasRewarded, MiniGameTypes miniType, MicroGameTypes microType,
                                   bool frontMicroGame, bool is2D, bool is3D, int prize, bool restarted);
    MicroGameManager& InstantiateMicroGame(bool front);
    void StartMicroGame(MiniGameTypes miniType);

private:
    static inline Handle<MicroGameSystemManager> _instance;
    DefaultRenderSettings _defaultRenderSettings;
};

}  // namespace Managers

using Managers::MicroGameSystemManager;
