#pragma once

#include "core/framework/mini_game_manager.h"
#include "core/managers/level_completion.h"
#include "ui/screens/screen_types.h"

class RawImage;

namespace Managers {

/// Hosts the current level's mini-game: makes its copy, lights it, relays its events, and at its end freezes its last
/// picture as the background and unloads it.
class MiniGameSystemManager : public Component {
public:
    using MiniGameTypes = ::MiniGameTypes;

    // The running copy's events.
    static inline Event<MiniGameTypes> MiniGameStarted;
    static inline Event<> MiniGameStartedWithHideRestartOption;
    static inline Event<MiniGameTypes> FrontMicroGameStarted;
    static inline Event<MiniGameTypes> FrontMicroGameFinished;
    static inline Event<MiniGameTypes> EndMicroGameStarted;
    static inline Event<MiniGameTypes> EndMicroGameFinished;
    /// After the copy has been deactivated.
    static inline Event<MiniGameTypes, LevelCompletion> MiniGameFinished;
    static inline Event<> MiniGameFinishedWithHideRestartOption;
    static inline Event<> MiniGameRestartedWithoutOwnRestartOption;
    static inline Event<> MiniGameRestartedWithHasOwnRestartOption;
    static inline Event<int, FeedbackType> MiniGameScored;
    static inline Event<int, FeedbackType> MiniGameSecondaryScored;
    static inline Event<Vector3, Quaternion> MiniGameInGameKeyCollected;

    /// Empty between levels.
    static inline Handle<MiniGameManager> CurrentMiniGameManager;

    // Set by the scene.
    TemplateShelf<MiniGameTypes, MiniGameManager> _miniGamePrefabs;
    /// Shown while no mini-game is.
    Handle<Camera> _transitionCamera;
    Handle<Camera> _snapshotCamera;
    /// Disabled until there is a picture to show.
    Handle<RawImage> _backgroundImage;

    /// The switch of the mini-game started last.
    static bool IsMultiTouchOn() { return !_instance || _instance->_isMultiTouchOn; }

    void Initialize();
    void StartMiniGame(MiniGameTypes type, int miniGameLevel, bool restarted);
    /// A finished game stays on show for half a second; any other goes at once.
    void DisposeMiniGame(bool isFinished, bool isSuccessful);
    void Snapshot(Handle<Camera> targetCamera, bool isInstant, Action onComplete);
    void SendAnalyticEvent(bool isSuccessful, const AnalyticParameters& parameters);
    void OpenLightAndShadowSettingsOverridedPrefab(const ILightAndShadowSettingsOverridable& overridable);

    /// A meta-game opens over the level: the level's overlays close and the light becomes the meta-game's.
    void OnOpenLighttAndShadowSettingsOverridable(const ILightAndShadowSettingsOverridable& metaGame);
    /// The meta-game has closed: overlays and light come back.
    void OnReturnToMinigame();

private:
    void RelayEventsOf(MiniGameManager& game);
    void OnMiniGameFinished(bool isSuccessful, const AnalyticParameters& parameters);
    void OnLevelRestarted();
    void Unload(bool isFinished, bool isSuccessful);
    void ReopenOverlay(OverlayTypes overlay);

    static inline Handle<MiniGameSystemManager> _instance;
    bool _isMultiTouchOn = true;
    DefaultRenderSettings _defaultRenderSettings;
    std::vector<OverlayTypes> _toBeClosedOverlaysList;
    /// Owns the relays that end as soon as the copy's disposal begins.
    std::optional<Tracked> _playRelays;
    Tween _snapshotDelay;
};

}  // namespace Managers

using Managers::MiniGameSystemManager;
