#pragma once

#include <optional>
#include <string>

#include "core/config/mini_game_types.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "services/maravex/ads/ad_result.h"

class AnimEventTriggerDetector;
class Animator;
class Button;

/// Stops the game to offer a mini-game's third item for an advertisement. Its object is inactive while it is hidden.
class RewardedPopupBase : public Component {
public:
    enum class RewardedPopupType { Sashimi, Mystery };

    // Set by the scene.
    RewardedPopupType _popupType{};
    Handle<Button> _rewardedButton;
    Handle<Button> _noThanksButton;

    Event<> PopupOpened;
    Event<> PopupClosed;

    virtual bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) const = 0;
    virtual bool CheckEndMicroGameCanBeOpened(MiniGameTypes type) const = 0;

    void ShowPopup(MiniGameTypes type);
    void HidePopup();
    void OnRewardedPressed();
    void OnNoThanksClicked();

protected:
    virtual void HandleOpenPopup() = 0;
    virtual void HandleClosePopup(bool /*rewardedWatched*/) { HidePopup(); }
    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;

private:
    void EnableButtons(bool enabled);
    std::string Placement() const;
    void OnRewardedAdWatched(const std::string& from, AdResult result);

    MiniGameTypes _miniGameTypes{};
    std::optional<Tracked> _wiring;
};

/// What the two item popups share: all but the names of their analytics events.
class AnimatedRewardedPopup : public RewardedPopupBase {
public:
    // Set by the scene.
    /// Triggers "Start", "Open" and "Close"; event "Finish".
    Handle<Animator> _animator;
    Handle<AnimEventTriggerDetector> _animEventTrigger;

    bool CheckFrontMicroGameCanBeOpened(MiniGameTypes type) const override;
    bool CheckEndMicroGameCanBeOpened(MiniGameTypes) const override { return false; }

protected:
    void HandleOpenPopup() override;
    void HandleClosePopup(bool rewardedWatched) override;
};

class RegularRewardedPopup : public AnimatedRewardedPopup {
protected:
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
};

class MysteryRewardedPopup : public AnimatedRewardedPopup {
protected:
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
};

/// Marks the particles inside a popup.
class InnerPopupParticleHandler : public Component {};
