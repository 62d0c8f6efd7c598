#pragma once

#include "core/framework/micro_game_manager.h"

class AnimEventTriggerDetector;
class Animator;
class Button;
class Image;
class Text;

namespace GameMechBehaviours::MiniGames {

/// Offers one locked item of the mini-game for a rewarded advertisement.
class Sashimi : public MicroGameManager {
public:
    // Set by the scene.
    /// Triggers "Start", "Open" (the item is won) and "Close"; the last two end with the event "Finish".
    Handle<Animator> _animator;
    Handle<AnimEventTriggerDetector> _animEventTrigger;
    Handle<Button> _rewardedButton;
    Handle<Button> _noThanksButton;
    Handle<Image> _changeableShowRewardedObjectImage;
    Handle<Text> _changeableShowRewardedObjectName;
    /// Where the item's model goes; only a 3D template has one.
    Handle<SceneObject> _showcase;

    Sashimi() { _switches.HideRestartButton = true; }

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) override;

protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override { _wiring.reset(); }
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
    void SetButtonsActive() override { EnableButtons(true); }
    void SetButtonsDeactive() override { EnableButtons(false); }
    void HandleMicroGameClosing(bool rewardedWatched) override;
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result) override;

    void GrantItem();

private:
    void EnableButtons(bool enabled);

    int _itemToChange = 0;
    std::optional<Tracked> _wiring;
};

/// Sells the item for primary money, at the mini-game's price.
class SashimiWithMoney : public Sashimi {
public:
    // Set by the scene.
    Handle<Text> _moneyText;

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) override;
    void OnRewardedPressed() override;

protected:
    void OnJustBeforeMicroGameActivated() override;
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;

private:
    int _prize = 0;
};

/// The gift box: the same offer, wrapped.
class MysteryBox : public Sashimi {
protected:
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
};

/// An empty reward game, to start a new kind from.
class MicroGameTemplate : public MicroGameManager {
public:
    MicroGameTemplate() { _switches.HideRestartButton = true; }

protected:
    void HandleRewardedButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void SetButtonsActive() override {}
    void SetButtonsDeactive() override {}
};

}  // namespace GameMechBehaviours::MiniGames

using GameMechBehaviours::MiniGames::MicroGameTemplate;
using GameMechBehaviours::MiniGames::MysteryBox;
using GameMechBehaviours::MiniGames::Sashimi;
using GameMechBehaviours::MiniGames::SashimiWithMoney;
