/*
 * Takes a mini-game from loading its scene to unloading it. Activation loads the scene, builds the
 * level hidden, and then either opens a front reward game or makes the level playable at once. A
 * finish waits a moment, lets an end reward game run if one may open, checks the keys and only
 * then raises Finished. The phase ties the steps together: it lets late callbacks see that the
 * game was disposed of, and allows a restart only while playing.
 */
#include "core/framework/mini_game_manager.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/micro_game_system_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/tutorial_manager.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/coroutine_manager.h"
#include "engine/render/camera.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "ui/popups/rewarded_option_popup_ui.h"

namespace GameMechBehaviours::MiniGames {
namespace {

constexpr float kSuccessSeconds = 1.1f;
constexpr float kFailureSeconds = 0.1f;
constexpr float kFailScreenSeconds = 1.7f;
constexpr float kNoThanksSeconds = 0.5f;
constexpr float kRestartFadeSeconds = 0.1f;

void CancelTweensBelow(const SceneObject& object) {
    Tween::CancelAll(object);
    for (const auto& child : object.Children()) CancelTweensBelow(*child);
}

}  // namespace

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex, Action onLoaded, bool restarted) {
    Scenes::Load(_miniGameSceneName, *this, [=, this, onLoaded = std::move(onLoaded)](Scene& scene) {
        // Dispose may have run while the scene was loading. It had no scene to unload then, so the
        // late arrival is hidden and unloaded here, and onLoaded is not called.
        if (_phase == Phase::Disposed) {
            scene.Root().SetActive(false);
            Scenes::Unload(scene);
        } else {
            OnSceneLoaded(scene, miniGameLevelIndex, onLoaded, restarted);
        }
    });
}

void MiniGameManager::OnSceneLoaded(Scene& scene, int miniGameLevelIndex, const Action& onLoaded, bool restarted) {
    _currentScene = scene;
    _bridgingManager = scene.Root().GetInChildren<MiniGameSceneBridgingManager>(true);
    if (!_bridgingManager) throw std::logic_error(fmt::format("the scene \"{}\" has no bridge", scene.Name()));
    _bridgingManager->Object().SetActive(false);
    if (_bridgingManager->Camera) _camera = _bridgingManager->Camera;
    if (_bridgingManager->Canvas) _canvas = _bridgingManager->Canvas;
    // The sun goes into the block before onLoaded runs, because onLoaded may apply the block;
    // Manipulator does just that.
    if (_bridgingManager->CustomSun()) _light.CustomSun = _bridgingManager->CustomSun();

    OnJustBeforeMiniGameActivated(miniGameLevelIndex, *_bridgingManager);
    _phase = Phase::Loaded;
    if (onLoaded) onLoaded();
    HandleRewardedObject();
    Object().SetActive(false);

    if (CanOpenMicroGame(true, restarted)) {
        OpenFrontMicroGame();
        return;
    }
    SetShown(true);
    _bridgingManager->Activate();
    BecomePlayable();
    OnJustAfterMiniGameActivated();
}

void MiniGameManager::SetShown(bool shown) {
    Object().SetActive(shown);
    _bridgingManager->Object().SetActive(shown);
}

void MiniGameManager::BecomePlayable() {
    _phase = Phase::Playing;
    Started.Raise();
    WireFailScreen();
    FrontMicroGameFinished.Raise();
}

bool MiniGameManager::CanOpenMicroGame(bool front, bool restarted) const {
    // This test comes first, so an uninitialised GameManager is not asked for its reward-game host
    // and the answer is no.
    return GameManager::Initialized() &&
           GameManager::MicroGameSystemManager().CheckMicroGameCanBeOpened(
               _hasRewardedObjects, _gameType, MicroGameSystemManager::MicroGameOfLevel(front), front,
               RewardedObjectsShowIs2D && !RewardedObjectSprites().empty(),
               RewardedObjectsShowIs3D && !RewardedGameObjects().empty(), ObjectPrizeForSashimiWithMoney, restarted);
}

void MiniGameManager::OpenFrontMicroGame() {
    MicroGameSystemManager& host = GameManager::MicroGameSystemManager();
    // A 2D reward game is drawn over the mini-game, which must therefore be on show before it
    // starts.
    if (host.InstantiateMicroGame(true).Is2DGame) {
        SetShown(true);
        _bridgingManager->Activate();
    }
    Started.Raise();
    // Both subscriptions precede StartMicroGame, so that an event raised during that call is not
    // lost.
    host.MicroGameStarted.SubscribeOnce(*this, [this] { FrontMicroGameStarted.Raise(); });
    host.MicroGameFinished.SubscribeOnce(*this, &MiniGameManager::OnFrontMicroGameClosed);
    host.StartMicroGame(_gameType);
}

void MiniGameManager::OnFrontMicroGameClosed() {
    SetShown(true);
    BecomePlayable();
    // The reward game may have changed the selected item.
    HandleRewardedObject();
    OnJustAfterMiniGameActivated();
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, AnalyticParameters parameters) {
    // Later calls are dropped until RestartMiniGame clears the flag, so a loss reported after a
    // win cannot turn the result.
    if (_isFinished || _phase == Phase::Disposed) return;
    OnBeginningFinished.Raise();
    _isFinished = true;
    _isFinishedSuccessfully = isSuccessful;
    _finishParams = std::move(parameters);
    TutorialManager::HideHand();
    SoundManager::StopAll();
    if (isSuccessful && _gameScore != kNoScore) GainScore(_gameScore, FeedbackType::SmallFeedback);

    // A win is held for 1.1 s and a loss for 0.1 s. A restart in this time cancels the report;
    // afterwards the phase is Reported and RestartMiniGame does nothing.
    _finishDelay = Delay(*this, isSuccessful ? kSuccessSeconds : kFailureSeconds, [this] {
        _phase = Phase::Reported;
        // Game time runs again while the chest room is still closing.
        RewardedKeysManager::WhenRoomIsClosed(*this, [this] {
            if (_phase == Phase::Disposed) return;
            CanOpenMicroGame(false, false) ? OpenEndMicroGame() : CheckKeysAndReport();
        });
    });
}

void MiniGameManager::OpenEndMicroGame() {
    MicroGameSystemManager& host = GameManager::MicroGameSystemManager();
    host.InstantiateMicroGame(false);
    host.MicroGameStarted.SubscribeOnce(*this, [this] { EndMicroGameStarted.Raise(); });
    host.MicroGameFinished.SubscribeOnce(*this, &MiniGameManager::OnEndMicroGameClosed);
    host.StartMicroGame(_gameType);
}

void MiniGameManager::OnEndMicroGameClosed() {
    EndMicroGameFinished.Raise();
    CheckKeysAndReport();
}

void MiniGameManager::CheckKeysAndReport() {
    // The key check may call back late, so it holds a handle and raises nothing if the game has
    // gone by then.
    RewardedKeysManager::CheckKeysAndDo([game = Handle(this)] {
        if (game) game->Finished.Raise(game->_isFinishedSuccessfully, game->_finishParams);
    });
}

void MiniGameManager::CollectKey(const SceneObject& keyTransform) {
    InGameKeyCollected.Raise(MiniGameCamera()->WorldToScreenPoint(keyTransform.Position()), keyTransform.Rotation());
}

void MiniGameManager::OpenRewardedPopup() {
    if (_phase == Phase::Disposed) return;
    GainScore(0, FeedbackType::SmallFeedback);
    // A second failure does not restart a running wait: after failures at 0 s and 1 s the popup
    // comes at 1.7 s. Without an initialised GameManager no popup follows.
    if (!GameManager::Initialized() || _failScreenDelay.IsRunning()) return;
    _failScreenDelay = Delay(*this, kFailScreenSeconds, [this] {
        // Neither choice could change a level whose finish has begun in the meantime.
        if (_isFinished) return;
        GameManager::UIManager().ChangeToPopup(_useSkipFailScreen ? PopupTypes::HellRewardedOptionPopup
                                                                  : PopupTypes::HeavenRewardedOptionPopup);
    });
}

void MiniGameManager::WireFailScreen() {
    if (!_hasFailScreen) return;
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &MiniGameManager::OnRewardedAdWatched);
    RewardedOptionPopupUI::WatchRewardedButtonClicked.Subscribe(*this, &MiniGameManager::OnRewardedPressed);
    RewardedOptionPopupUI::NoThanksClicked.Subscribe(*this, &MiniGameManager::OnNoThanksPressed);
    _useSkipFailScreen = GameConfig::UseSkipFailScreen();
}

void MiniGameManager::UnwireFailScreen() {
    MX_AdUtility::OnRewardedAdWatched.Unsubscribe(*this, &MiniGameManager::OnRewardedAdWatched);
    RewardedOptionPopupUI::WatchRewardedButtonClicked.Unsubscribe(*this, &MiniGameManager::OnRewardedPressed);
    RewardedOptionPopupUI::NoThanksClicked.Unsubscribe(*this, &MiniGameManager::OnNoThanksPressed);
}

void MiniGameManager::OnRewardedPressed() {
    MX_AdUtility::ShowRewardedAd(EnumName(_gameType));
}

void MiniGameManager::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from, AdResult result) {
    // Reward games ask under a longer name, ending in their own kind, and handle their own
    // results.
    if (from != EnumName(_gameType)) return;
    const bool rewarded = result == AdResult::REWARD;
    // With the skip screen a watched advertisement wins the level and anything else restarts it;
    // with the other screen it buys a restart and anything else loses.
    if (_useSkipFailScreen) {
        rewarded ? FinishMiniGame(true) : RestartMiniGame();
    } else {
        rewarded ? RestartMiniGame() : FinishMiniGame(false);
    }
}

void MiniGameManager::OnNoThanksPressed() {
    if (_useSkipFailScreen) {
        RestartMiniGame();
    } else {
        // The loss is reported no sooner than 0.6 s after the click: 0.5 s here and 0.1 s in
        // FinishMiniGame.
        StartRoutine(CoroutineManager::RunDelayedCoroutine(kNoThanksSeconds, [this] { FinishMiniGame(false); }));
    }
}

void MiniGameManager::RestartMiniGame() {
    if (_phase != Phase::Playing) return;
    _isFinished = false;
    // Both waits belong to the old run; left alone, they would end the new one or open a fail
    // screen over it.
    _finishDelay.Cancel();
    _failScreenDelay.Cancel();
    RestartedInternally.Raise();
    SoundManager::StopAll(true, kRestartFadeSeconds);
}

void MiniGameManager::DeActivateMiniGame() {
    // While loading there is no bridge to hide, and SetShown would reach through an empty handle.
    if (_phase == Phase::Loading) return;
    OnJustBeforeMiniGameDeActivated();
    UnwireFailScreen();
    EndMicroGameFinished.Raise();
    SetShown(false);
    _bridgingManager->DeActivate();
    OnJustAfterMiniGameDeActivated();
}

void MiniGameManager::Dispose(Action onUnloaded) {
    _phase = Phase::Disposed;
    // The copy lives until its scene has gone, which is long enough for a delay to fall due.
    CancelTweensBelow(Object());
    // The callback is passed on to the unloading, or called at once if no scene has arrived yet.
    if (_currentScene) {
        Scenes::Unload(*_currentScene, *this, std::move(onUnloaded));
    } else if (onUnloaded) {
        onUnloaded();
    }
}

}  // namespace GameMechBehaviours::MiniGames
