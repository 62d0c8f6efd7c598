/*
 * Connects the plane's controller to the mini game framework: it takes the camera and canvas from
 * the controller, has the level created and passes the controller's finish on as a win. The level
 * is created before activation because the Init that follows it depends on the level.
 */
#include "minigames/plane/japanese_plane_mini_game_manager.h"

#include "core/managers/rewarded_object_manager.h"

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

void JapanesePlaneMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                                                 MiniGameSceneBridgingManager&) {
    _controller = Bridge<JapanesePlaneBridger>().Controller;
    _camera = _controller->_miniGameCamera;
    _canvas = _controller->_miniGameCanvas;
    _controller->OnScore.Subscribe(*this, &JapanesePlaneMiniGameManager::ScoreFromController);
    _controller->OnFinish.Subscribe(*this, &JapanesePlaneMiniGameManager::FinishFromController);
    _controller->CreateLevel(minigameLevelIndex);
}

void JapanesePlaneMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _controller->OnScore.UnsubscribeAll(*this);
    _controller->OnFinish.UnsubscribeAll(*this);
}

void JapanesePlaneMiniGameManager::HandleRewardedObject() {
    const std::vector<Handle<SceneObject>>& skins = _controller->CurrentLevel().ToolObjects;
    for (const Handle<SceneObject>& skin : skins) skin->SetActive(false);
    // All skins are hidden first, so just the selected one shows. The item number is an index into
    // the level's list, and at() throws if the list has no such entry.
    skins.at(RewardedObjectManager::GetSelectedItem(MiniGameTypes::JapanesePlane))->SetActive(true);
}

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
