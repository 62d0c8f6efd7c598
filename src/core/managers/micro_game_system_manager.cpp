/*
 * Makes a copy of the reward game that the level order names for the current level, forwards its
 * start and finish, and gives it its own light. InstantiateMicroGame has to come first, since
 * StartMicroGame works on the handle it stores. The copy's finish event both passes on the news
 * and destroys the copy.
 */
#include "core/managers/micro_game_system_manager.h"

#include "core/config/game_config.h"
#include "core/managers/level_manager.h"

namespace Managers {

void MicroGameSystemManager::Initialize() {
    _instance = this;
    // Fills a missing order with the no-game entry, one per level; an order that already has
    // entries is kept.
    const std::vector<int> none(GameConfig::LevelOrder().size(), GameConfig::kNoMicroGame);
    if (GameConfig::FrontMicroGameOrder().empty()) GameConfig::SetFrontMicroGameOrder(none);
    if (GameConfig::EndMicroGameOrder().empty()) GameConfig::SetEndMicroGameOrder(none);
    _defaultRenderSettings.Capture();
}

MicroGameTypes MicroGameSystemManager::MicroGameOfLevel(bool front) {
    // Entries sit one above the enum's values: an entry of 3 becomes the kind with value 2.
    const std::vector<int> order = front ? GameConfig::FrontMicroGameOrder() : GameConfig::EndMicroGameOrder();
    const int position = LevelManager::Session()->ModdedLevelIndex();
    // A shorter order may have arrived since the play list was built.
    return static_cast<MicroGameTypes>((position < std::ssize(order) ? order[position] : GameConfig::kNoMicroGame) - 1);
}

bool MicroGameSystemManager::CheckMicroGameCanBeOpened(bool hasRewarded, MiniGameTypes miniType,
                                                       MicroGameTypes microType, bool frontMicroGame, bool is2D,
                                                       bool is3D, int prize, bool restarted) {
    return _microGames.Has(microType) &&
           _microGames.Sample(microType, Object())
               .CheckMicroGameCanBeOpened(hasRewarded, miniType, frontMicroGame, is2D, is3D, prize, restarted);
}

MicroGameManager& MicroGameSystemManager::InstantiateMicroGame(bool front) {
    MicroGameManager& game = _microGames.Instantiate(MicroGameOfLevel(front), Object());
    CurrentMicroGameManager = game;
    game.Started.SubscribeOnce(*this, [this] { MicroGameStarted.Raise(); });
    game.Finished.SubscribeOnce(*this, [this, &game] {
        // Listeners hear of the finish while the copy still exists.
        MicroGameFinished.Raise();
        game.Object().Destroy();
    });
    return game;
}

void MicroGameSystemManager::StartMicroGame(MiniGameTypes miniType) {
    CurrentMicroGameManager->ActivateMicroGame(miniType);
    _defaultRenderSettings.Override(CurrentMicroGameManager->Lighting());
    RenderSettings::Current().fog = false;
}

}  // namespace Managers
