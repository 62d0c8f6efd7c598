#include "core/managers/game_manager.h"

#include "core/config/game_config.h"
#include "core/framework/tuned_frame.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/micro_game_system_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rate_us_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/tutorial_manager.h"
#include "core/managers/ui_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/app/application.h"
#include "engine/input/input.h"
#include "ui/popups/level_end_popup_ui.h"

namespace Managers {
namespace {

constexpr OverlayTypes kPrimaryBubble = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
constexpr OverlayTypes kSecondaryBubble = OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI;

}  // namespace

void GameManager::OnCreate() {
    _instance = this;
    Application::SetTargetFrameRate(TunedFrame::kFramesPerSecond);
    Input::SetMultiTouchEnabled(true);
    GameConfig::LevelOrderParse();
    SubscribeLevelHandlers();
    InitializeManagers();
}

// Subscribed before any manager's, so each of these is the first handler of its event.
void GameManager::SubscribeLevelHandlers() {
    LevelEndPopupUI::NextLevelClicked.Subscribe(*this, [this] { _levelManager->LoadNextLevel(); });
    // A finished level's confetti does not fall into the next one.
    LevelManager::LevelDataLoaded.Subscribe(*this, [this](bool) { _uIManager->EndParticleTransitions(); });
    LevelManager::LevelSessionCompleted.Subscribe(*this, [this](LevelCompletion parameters) {
        _uIManager->ChangeToPopup(PopupTypes::LevelEndPopup, parameters);
    });
    LevelManager::FrontMicroGameFinished.Subscribe(*this, &GameManager::OpenMoneyBubbles);
    LevelManager::EndMicroGameStarted.Subscribe(*this, &GameManager::CloseMoneyBubbles);
    LevelManager::EndMicroGameFinished.Subscribe(*this, &GameManager::CloseMoneyBubbles);
}

void GameManager::OpenMoneyBubbles() {
    if (LevelManager::Session()->IsPrimaryMoneyBubbledLevel()) _uIManager->OpenOverlay(kPrimaryBubble);
    if (LevelManager::Session()->IsSecondaryMoneyBubbledLevel()) _uIManager->OpenOverlay(kSecondaryBubble);
}

void GameManager::CloseMoneyBubbles() {
    _uIManager->CloseOverlay(kPrimaryBubble);
    _uIManager->CloseOverlay(kSecondaryBubble);
}

// The order is also the order of their handlers. The level manager loads the first level, so the saved data, the
// screens and the hosts come before it.
void GameManager::InitializeManagers() {
    _rewardedObjectManager->Initialize();
    _assetsManager->Initialize();
    _gameDataManager->Initialize();
    _uIManager->Initialize();
    _miniGameSystemManager->Initialize();
    _microGameSystemManager->Initialize();
    _rewardedKeysManager->Initialize();
    _tutorialManager->Initialize();
    _levelManager->Initialize();
    _rateUsManager->Initialize();
    _soundManager->Initialize();
}

}  // namespace Managers
