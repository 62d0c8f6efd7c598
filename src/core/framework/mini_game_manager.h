#pragma once

#include <string>

#include "core/config/mini_game_types.h"
#include "core/framework/light_block.h"
#include "core/framework/mini_game_scene_bridging_manager.h"
#include "core/framework/template_shelf.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "platform/analytics/parameters.h"
#include "services/maravex/ads/ad_result.h"
#include "ui/panels/feedback_type.h"

/// The pictures of a mini-game's unlockable items, as asset names.
struct HideableSpriteList {
    std::vector<std::string> Object;
};

/// The models of a mini-game's unlockable items.
struct HideableGameObjectList {
    std::vector<Template<SceneObject>> Object;
};

namespace GameMechBehaviours::MiniGames {

/// Base of every mini-game. It loads the game's scene, runs the reward games around it and carries out the finish
/// and the fail screen. A game fills in the hooks, and calls `FinishMiniGame` or `OpenRewardedPopup` when it is over.
class MiniGameManager : public Component, public ILightAndShadowSettingsOverridable {
public:
    static constexpr int kNoScore = -1;

    struct Switches {
        bool IsMultitouchOn = false;
        bool HideRestartButton = false;
        /// The key check at the end leaves such a game alone.
        bool HasOwnKeyCollectionImplementation = false;
        /// `RestartMiniGame` keeps such a game's copy and scene.
        bool HasOwnRestartSystem = false;
    };

    // Set by the scene.
    std::string _miniGameSceneName;
    MiniGameTypes _gameType{};
    LightBlock _light;
    Switches _switches;
    /// The money for a win.
    int _gameScore = kNoScore;
    bool _hasFailScreen = false;
    bool _hasRewardedObjects = false;
    int ObjectPrizeForSashimiWithMoney = 0;
    bool RewardedObjectsShowIs2D = false;
    bool RewardedObjectsShowIs3D = false;
    /// These three lists begin with item 1: the free item is never offered.
    std::vector<std::string> RewardedObjectNames;
    HideableSpriteList RewardedObjectSpritesHideable;
    HideableGameObjectList RewardedGameObjectsHideable;

    /// Raised a second time when a front reward game closes.
    Event<> Started;
    Event<> FrontMicroGameStarted;
    /// The game has become playable, whether or not a reward game ran.
    Event<> FrontMicroGameFinished;
    Event<int, FeedbackType> Scored;
    Event<int, FeedbackType> SecondaryScored;
    /// The key's screen position and rotation.
    Event<Vector3, Quaternion> InGameKeyCollected;
    Event<> OnBeginningFinished;
    Event<> EndMicroGameStarted;
    /// Also raised by every deactivation.
    Event<> EndMicroGameFinished;
    Event<bool, const AnalyticParameters&> Finished;
    Event<> RestartedInternally;

    MiniGameTypes GameType() const { return _gameType; }
    const LightBlock& Lighting() const override { return _light; }
    virtual Handle<Camera> MiniGameCamera() const { return _camera; }
    virtual Handle<Canvas> MiniGameCanvas() const { return _canvas; }
    virtual bool IsMultitouchOn() const { return _switches.IsMultitouchOn; }
    virtual bool HideRestartButton() const { return _switches.HideRestartButton; }
    virtual bool HasOwnKeyCollectionImplementation() const { return _switches.HasOwnKeyCollectionImplementation; }
    virtual bool HasOwnRestartSystem() const { return _switches.HasOwnRestartSystem; }
    const std::vector<std::string>& RewardedObjectSprites() const { return RewardedObjectSpritesHideable.Object; }
    const std::vector<Template<SceneObject>>& RewardedGameObjects() const { return RewardedGameObjectsHideable.Object; }
    Handle<MiniGameSceneBridgingManager> BridgingManager() const { return _bridgingManager; }
    /// From the moment the player may play until the finish begins.
    bool IsPlayable() const { return _phase == Phase::Playing && !_isFinished; }

    // For the host.
    void ActivateMiniGame(int miniGameLevelIndex, Action onLoaded, bool restarted);
    void DeActivateMiniGame();
    void Dispose(Action onUnloaded);

    // For the game.
    void GainScore(int scoreAmount, FeedbackType feedbackList) { Scored.Raise(scoreAmount, feedbackList); }
    /// Ends the level; only the first call of a run counts. The parameters join the level's analytics event.
    void FinishMiniGame(bool isSuccessful, AnalyticParameters parameters = {});
    /// The player has failed: the fail screen follows, and its outcome restarts or finishes the game.
    virtual void OpenRewardedPopup();
    void RestartMiniGame();
    void StartMiniGame() { Started.Raise(); }
    void CollectKey(const SceneObject& keyTransform);
    /// Shows the selected unlockable item.
    virtual void HandleRewardedObject() {}

protected:
    /// The scene is loaded but hidden, and its camera, canvas and sun have been taken over: build the level.
    virtual void OnJustBeforeMiniGameActivated(int minigameLevelIndex,
                                               MiniGameSceneBridgingManager& bridgingManager) = 0;
    /// The game is playable.
    virtual void OnJustAfterMiniGameActivated() {}
    virtual void OnJustBeforeMiniGameDeActivated() {}
    virtual void OnJustAfterMiniGameDeActivated() {}

    virtual void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);
    virtual void OnNoThanksPressed();
    virtual void OnRewardedPressed();

    /// The scene's bridge as this game's own kind; another kind is an error.
    template <class T>
    T& Bridge() const {
        return _bridgingManager->Object().Require<T>();
    }

    /// A copy of the template for this level number, below the manager.
    template <class T>
    T& InstantiateLevel(const std::vector<Template<T>>& levels, int levelIndex) {
        return Instantiate(AtLevel(levels, levelIndex), Object());
    }

    Handle<Camera> _camera;
    Handle<Canvas> _canvas;
    /// A finish has begun.
    bool _isFinished = false;

private:
    enum class Phase { Loading, Loaded, Playing, Reported, Disposed };

    void OnSceneLoaded(Scene& scene, int miniGameLevelIndex, const Action& onLoaded, bool restarted);
    void SetShown(bool shown);
    bool CanOpenMicroGame(bool front, bool restarted) const;
    void OpenFrontMicroGame();
    void OpenEndMicroGame();
    void OnFrontMicroGameClosed();
    void OnEndMicroGameClosed();
    void BecomePlayable();
    void WireFailScreen();
    void UnwireFailScreen();
    void CheckKeysAndReport();

    Phase _phase = Phase::Loading;
    Handle<Scene> _currentScene;
    Handle<MiniGameSceneBridgingManager> _bridgingManager;
    bool _useSkipFailScreen = false;
    bool _isFinishedSuccessfully = false;
    AnalyticParameters _finishParams;
    Tween _finishDelay;
    Tween _failScreenDelay;
};

}  // namespace GameMechBehaviours::MiniGames

using GameMechBehaviours::MiniGames::MiniGameManager;
