/*
 * Runs one mini-game copy at a time, from the loading of a level's data to the unloading.
 * StartMiniGame makes the copy, lights it, connects its events to the static ones and activates
 * it. A finish or a restart leads to DisposeMiniGame and from there through Snapshot to Unload,
 * either at once or after a short delay. The relays have two owners: those tied to the play end
 * when disposal begins, while the end reward game's pair last until the copy has been deactivated.
 * A meta-game over the level borrows the light and closes overlays until it returns them.
 */
#include "core/managers/mini_game_system_manager.h"

#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/level_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/tutorial_manager.h"
#include "core/managers/ui_manager.h"
#include "core/recording/recording_items_controller.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "ui/overlays/mini_game_description_overlay_ui.h"

namespace Managers {
namespace {

constexpr float kLingerSeconds = 0.5f;
constexpr float kLoopFadeSeconds = 0.1f;
constexpr std::array kLevelOverlays = {OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
                                       OverlayTypes::KeySlotsRect3DOverlayUI,
                                       OverlayTypes::Floating3DRewardedKeyOverlayUI};

void CopyView(const Camera& from, Camera& to) {
    to.Object().SetPosition(from.Object().Position()).SetRotation(from.Object().Rotation());
    to.clear = from.clear;
    to.background = from.background;
    // Whatever is on the UI layer stays out of the frozen picture.
    to.cullingMask = from.cullingMask & ~Layers::Mask(Layers::kUI);
    to.orthographic = from.orthographic;
    to.orthographicSize = from.orthographicSize;
    to.fieldOfView = from.fieldOfView;
    to.keepsWidth = from.keepsWidth;
    to.nearClip = from.nearClip;
    to.farClip = from.farClip;
}

}  // namespace

void MiniGameSystemManager::Initialize() {
    _instance = this;
    _snapshotCamera->target = Texture::RenderTarget();
    _backgroundImage->texture = _snapshotCamera->target;
    _defaultRenderSettings.Capture();
    LevelManager::LevelDataLoaded.Subscribe(*this, [this](bool restarted) {
        const LevelManager::SessionData& session = *LevelManager::Session();
        StartMiniGame(session.MiniGameType(), session.MiniGameLevelIndex(), restarted);
    });
    LevelManager::LevelRestarted.Subscribe(*this, &MiniGameSystemManager::OnLevelRestarted);
    // The transition camera has covered the gap since the last unload and gives way once the
    // session starts.
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] { _transitionCamera->Object().SetActive(false); });
    RewardedKeysManager::ChestMiniGameOpening.Subscribe(
        *this, &MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable);
    RewardedKeysManager::RewardedGameClosed.Subscribe(*this, &MiniGameSystemManager::OnReturnToMinigame);
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel, bool restarted) {
    // The restart button leaves a game with a restart system of its own standing until now.
    if (CurrentMiniGameManager) {
        // Deactivation raises this event, and with the relay still attached a restart would
        // announce the end of a reward game for the abandoned play.
        CurrentMiniGameManager->EndMicroGameFinished.UnsubscribeAll(*this);
        // Not finished means instant, so the old copy is unloaded before the next one takes over
        // the handle.
        DisposeMiniGame(false, true);
    }
    MiniGameManager& game = _miniGamePrefabs.Instantiate(type, Object());
    CurrentMiniGameManager = game;
    OpenLightAndShadowSettingsOverridedPrefab(game);
    // Relays go on before activation, so events raised while the game activates are passed on too.
    RelayEventsOf(game);
    _isMultiTouchOn = game.IsMultitouchOn();
    game.ActivateMiniGame(
        miniGameLevel, [this, &game] { OpenLightAndShadowSettingsOverridedPrefab(game); }, restarted);
}

void MiniGameSystemManager::RelayEventsOf(MiniGameManager& game) {
    // Emplacing a new owner drops relays left from an earlier play.
    const Tracked& play = _playRelays.emplace();
    const MiniGameTypes kind = game.GameType();
    game.Started.Subscribe(play, [&game, kind] {
        MiniGameStarted.Raise(kind);
        if (game.HideRestartButton()) MiniGameStartedWithHideRestartOption.Raise();
    });
    game.FrontMicroGameStarted.Subscribe(play, [kind] { FrontMicroGameStarted.Raise(kind); });
    game.FrontMicroGameFinished.Subscribe(play, [kind] {
        FrontMicroGameFinished.Raise(kind);
        GameManager::RecordingItemsController().ActivateItems_RecordingStatusBased();
    });
    // These two outlast the rest, as the deactivation itself raises the second.
    game.EndMicroGameStarted.Subscribe(*this, [kind] { EndMicroGameStarted.Raise(kind); });
    game.EndMicroGameFinished.Subscribe(*this, [kind] { EndMicroGameFinished.Raise(kind); });
    game.Scored.Subscribe(play, [](int amount, FeedbackType feedback) { MiniGameScored.Raise(amount, feedback); });
    game.SecondaryScored.Subscribe(
        play, [](int amount, FeedbackType feedback) { MiniGameSecondaryScored.Raise(amount, feedback); });
    game.InGameKeyCollected.Subscribe(
        play, [](Vector3 position, Quaternion rotation) { MiniGameInGameKeyCollected.Raise(position, rotation); });
    game.Finished.Subscribe(
        play, [this](bool success, const AnalyticParameters& parameters) { OnMiniGameFinished(success, parameters); });
    game.RestartedInternally.Subscribe(play, [&game] {
        (game.HasOwnRestartSystem() ? MiniGameRestartedWithHasOwnRestartOption
                                    : MiniGameRestartedWithoutOwnRestartOption)
            .Raise();
    });
}

void MiniGameSystemManager::OnMiniGameFinished(bool isSuccessful, const AnalyticParameters& parameters) {
    // Sent at once and not after the delay, so a restart within the half second does not lose it.
    SendAnalyticEvent(isSuccessful, parameters);
    DisposeMiniGame(true, isSuccessful);
}

void MiniGameSystemManager::SendAnalyticEvent(bool /*isSuccessful*/, const AnalyticParameters& parameters) {
    LevelAnalytics::SendLevelComplete("Game", parameters);
}

void MiniGameSystemManager::OnLevelRestarted() {
    if (CurrentMiniGameManager && !CurrentMiniGameManager->HasOwnRestartSystem()) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccessful) {
    if (!CurrentMiniGameManager) return;
    // From here on the game can no longer score, hand over a key or finish a second time through
    // the relays, even though a finished one stays visible during the delay.
    _playRelays.reset();
    Snapshot(CurrentMiniGameManager->MiniGameCamera(), !isFinished, [=, this] { Unload(isFinished, isSuccessful); });
}

void MiniGameSystemManager::Snapshot(Handle<Camera> targetCamera, bool isInstant, Action onComplete) {
    // A restart may arrive within the half second after a finish. Cancelling drops the waiting
    // unload, which would otherwise run against the next copy, and with it the MiniGameFinished
    // event of that play.
    _snapshotDelay.Cancel();
    // The picture is only seen once the game has gone, so one taken at the last moment serves.
    const Action freeze = [this, targetCamera, onComplete = std::move(onComplete)] {
        // Without a camera the old picture stays as it is, but onComplete still runs, because the
        // unload depends on it.
        if (targetCamera) {
            CopyView(*targetCamera, *_snapshotCamera);
            _snapshotCamera->Render();
            _backgroundImage->SetEnabled(true);
        }
        if (onComplete) onComplete();
    };
    if (isInstant) {
        freeze();
    } else {
        _snapshotDelay = Delay(*this, kLingerSeconds, freeze);
    }
}

void MiniGameSystemManager::Unload(bool isFinished, bool isSuccessful) {
    MiniGameManager& game = *CurrentMiniGameManager;
    // Switched on before the game goes, so that the screen is not left without a camera between
    // levels.
    _transitionCamera->Object().SetActive(true);
    game.DeActivateMiniGame();
    // Nothing is left that could end a hum or a grind which is still going.
    SoundManager::StopLoops(kLoopFadeSeconds);
    game.EndMicroGameStarted.UnsubscribeAll(*this);
    game.EndMicroGameFinished.UnsubscribeAll(*this);
    _defaultRenderSettings.Restore();
    game.Dispose([&game] { game.Object().Destroy(); });
    // Cleared before the finish event, so a listener that starts the next level finds no game left
    // to dispose of.
    CurrentMiniGameManager = nullptr;

    // A play that was cut short ends here, without a finish event.
    if (!isFinished) return;
    MiniGameFinished.Raise(game.GameType(), {isSuccessful, false});
    if (game.HideRestartButton()) MiniGameFinishedWithHideRestartOption.Raise();
}

void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(
    const ILightAndShadowSettingsOverridable& overridable) {
    _defaultRenderSettings.Override(overridable.Lighting());
}

void MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable(
    const ILightAndShadowSettingsOverridable& metaGame) {
    UIManager& screens = GameManager::UIManager();
    // Remembers just those overlays that are open now, so the return does not open one that the
    // level had closed. The list is complete before the first overlay is closed.
    _toBeClosedOverlaysList.clear();
    for (const OverlayTypes overlay : kLevelOverlays) {
        if (screens.IsOverlayOpen(overlay)) _toBeClosedOverlaysList.push_back(overlay);
    }
    for (const OverlayTypes overlay : _toBeClosedOverlaysList) screens.CloseOverlay(overlay);
    OpenLightAndShadowSettingsOverridedPrefab(metaGame);
}

void MiniGameSystemManager::OnReturnToMinigame() {
    // The list is emptied before any overlay reopens, so a second close with no opening in between
    // reopens nothing.
    for (const OverlayTypes overlay : std::exchange(_toBeClosedOverlaysList, {})) ReopenOverlay(overlay);
    if (CurrentMiniGameManager) OpenLightAndShadowSettingsOverridedPrefab(*CurrentMiniGameManager);
}

void MiniGameSystemManager::ReopenOverlay(OverlayTypes overlay) {
    // The key layer goes through a check that a key is still on offer, so a key collected in the
    // meantime does not come back.
    if (overlay == OverlayTypes::Floating3DRewardedKeyOverlayUI) return RewardedKeysManager::ReopenKeyLayer();
    GameManager::UIManager().OpenOverlay(overlay);
    if (overlay == OverlayTypes::MiniGameDescriptionOverlayUI) MiniGameDescriptionOverlayUI::RestartDescription();
    if (overlay == OverlayTypes::TutorialHandOverlayUI) TutorialManager::RestartTutorialHand();
}

}  // namespace Managers
