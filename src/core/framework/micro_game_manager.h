#pragma once

#include "core/config/micro_game_types.h"
#include "core/framework/mini_game_manager.h"

namespace GameMechBehaviours::MiniGames {

/// Base of the reward games that run before or after a mini-game. Game time stands still while one is open.
class MicroGameManager : public Component, public ILightAndShadowSettingsOverridable {
public:
    // Set by the scene.
    MicroGameTypes _microGameType{};
    /// Drawn over the mini-game, from its camera's pose.
    bool Is2DGame = false;
    /// Without a sky of its own it takes the mini-game's whole block.
    LightBlock _light;
    MiniGameManager::Switches _switches;
    Handle<Camera> _camera;
    Handle<Canvas> _canvas;

    Event<> Started;
    Event<> Finished;

    MicroGameTypes MicroGameType() const { return _microGameType; }
    Handle<Camera> MicroGameCamera() const { return _camera; }
    Handle<Canvas> MicroGameCanvas() const { return _canvas; }
    const LightBlock& Lighting() const override { return _light; }
    bool HideRestartButton() const { return _switches.HideRestartButton; }
    bool HasOwnKeyCollectionImplementation() const { return _switches.HasOwnKeyCollectionImplementation; }
    bool HasOwnRestartSystem() const { return _switches.HasOwnRestartSystem; }

    /// Asked of a copy that is never shown. By default: while the mini-game's last item is locked.
    virtual bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame,
                                           bool is2D, bool is3D, int prize, bool restarted);
    void ActivateMicroGame(MiniGameTypes type);
    void DeActivateMicroGame();

    /// For the two buttons.
    virtual void OnRewardedPressed();
    virtual void OnNoThanksClicked();

protected:
    virtual void OnJustBeforeMicroGameActivated() {}
    virtual void OnJustAfterMicroGameActivated() {}
    virtual void OnJustBeforeMicroGameDeActivated() {}
    virtual void OnJustAfterMicroGameDeActivated() {}
    /// These two send the buttons' analytics events.
    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;
    virtual void SetButtonsActive() = 0;
    virtual void SetButtonsDeactive() = 0;
    virtual void HandleMicroGameClosing(bool /*rewardedWatched*/) { DeActivateMicroGame(); }
    /// By default a reward selects the mini-game's last item and closes the game.
    virtual void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);

    /// The name under which it asks for a rewarded advertisement.
    std::string Placement() const { return EnumName(_miniGameType) + EnumName(_microGameType); }

    bool _isFinished = false;
    /// The kind of the mini-game it serves.
    MiniGameTypes _miniGameType{};
};

}  // namespace GameMechBehaviours::MiniGames

using GameMechBehaviours::MiniGames::MicroGameManager;
