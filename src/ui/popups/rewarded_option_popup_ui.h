#pragma once

#include "engine/scene/template.h"
#include "ui/screens/base_ui.h"

class AnimEventTriggerDetector;
class Animator;
class Button;

namespace UI::Popups {

/// The content of the second-chance fail screen: a rewarded button, a plain one, and a countdown that takes the plain.
class RewardedOptionPopupVariantUI : public Component {
public:
    // Set by the scene.
    /// Triggers "WithDelay", "WithoutDelay" and "Close"; events "OnEnableFinished" and "CountdownEnded".
    Handle<Animator> _animator;
    Handle<AnimEventTriggerDetector> _animEventTriggerDetector;
    /// The rewarded one.
    Handle<Button> _retryButton;
    Handle<Button> _noThanksButton;

    Event<> RetryButtonClicked;
    Event<> NoThanksButtonClicked;

protected:
    void OnCreate() override;
    virtual void SendRewButtonEvent();
    virtual void SendNoThanksButtonEvent();

private:
    void EnableButtons(bool enabled);
    void OnAnimEventOccured(const std::string& key);
    void OnRetryButtonClicked();
    void OnNoThanksClicked();
};

/// The content of the fail screen whose rewarded button skips the level and whose plain one retries it.
class RewardedOptionSkipUI : public RewardedOptionPopupVariantUI {
protected:
    void SendRewButtonEvent() override;
    void SendNoThanksButtonEvent() override;
};

/// A fail screen. Each opening makes fresh content, from the template it is opened with or else its own.
class RewardedOptionPopupUI : public PopupUI {
public:
    using Content = Template<RewardedOptionPopupVariantUI>;

    /// Only when an advertisement is ready.
    static inline Event<> WatchRewardedButtonClicked;
    static inline Event<> NoThanksClicked;

    // Set by the scene.
    Content _defaultPrefab;

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override;

private:
    Handle<RewardedOptionPopupVariantUI> _currentPopupObject;
};

}  // namespace UI::Popups

using UI::Popups::RewardedOptionPopupUI;
using UI::Popups::RewardedOptionPopupVariantUI;
using UI::Popups::RewardedOptionSkipUI;
