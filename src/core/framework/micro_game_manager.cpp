/*
 * Runs a reward game from opening to closing: activation stops game time and listens for
 * advertisement results, a button press asks for an advertisement or declines, and deactivation
 * undoes both. The buttons are off while a press is being dealt with and come back when the player
 * has to choose again. Finished is raised last, when game time runs again.
 */
#include "core/framework/micro_game_manager.h"

#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/render/camera.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "ui/panels/game_panel_ui.h"

namespace GameMechBehaviours::MiniGames {
namespace {

constexpr int kRewardedItem = 2;

}  // namespace

// The default looks at the kind of mini-game alone and ignores the other arguments.
bool MicroGameManager::CheckMicroGameCanBeOpened(bool, MiniGameTypes miniType, bool, bool, bool, int, bool) {
    return RewardedObjectManager::GetItemData(miniType, kRewardedItem) == ItemStatus::Lock;
}

void MicroGameManager::ActivateMicroGame(MiniGameTypes type) {
    const MiniGameManager& miniGame = *MiniGameSystemManager::CurrentMiniGameManager;
    if (!_light.CustomSkyBox) _light = miniGame.Lighting();
    if (const Handle<Camera> behind = miniGame.MiniGameCamera(); Is2DGame && behind && _camera) {
        _camera->Object().SetPosition(behind->Object().Position()).SetRotation(behind->Object().Rotation());
        _camera->fieldOfView = behind->fieldOfView;
    }
    _miniGameType = type;
    OnJustBeforeMicroGameActivated();
    Object().SetActive(true);
    Clock::SetTimeScale(0);
    SetButtonsActive();
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &MicroGameManager::OnRewardedAdWatched);
    GameManager::UIManager().GamePanel().CloseHideableObjects();
    OnJustAfterMicroGameActivated();
    Started.Raise();
}

void MicroGameManager::DeActivateMicroGame() {
    OnJustBeforeMicroGameDeActivated();
    LevelAnalytics::SendLevelComplete(EnumName(_microGameType));
    Object().SetActive(false);
    Clock::SetTimeScale(1);
    SetButtonsDeactive();
    MX_AdUtility::OnRewardedAdWatched.Unsubscribe(*this, &MicroGameManager::OnRewardedAdWatched);
    GameManager::UIManager().GamePanel().OpenHideableObjects();
    OnJustAfterMicroGameDeActivated();
    Finished.Raise();
}

void MicroGameManager::OnRewardedPressed() {
    SetButtonsDeactive();
    HandleRewardedButtonEvent();
    // While an advertisement is shown the buttons stay off; OnRewardedAdWatched turns them on
    // again, whatever the result.
    if (MX_AdUtility::HasRewardedVideo()) {
        MX_AdUtility::ShowRewardedAd(Placement());
    } else {
        GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
        SetButtonsActive();
    }
}

void MicroGameManager::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from, AdResult result) {
    SetButtonsActive();
    // The mini-game's fail screen asks under the mini-game's name alone, so comparing the full
    // placement keeps its results out. Without a reward the buttons stay on for another try.
    if (result != AdResult::REWARD || from != Placement()) return;
    SetButtonsDeactive();
    // The item is selected before closing, because the mini-game shows its selected item again
    // when a front reward game closes.
    RewardedObjectManager::SelectItem(_miniGameType, kRewardedItem);
    HandleMicroGameClosing(true);
}

void MicroGameManager::OnNoThanksClicked() {
    SetButtonsDeactive();
    HandleNoThanksButtonEvent();
    HandleMicroGameClosing(false);
}

}  // namespace GameMechBehaviours::MiniGames
