#pragma once

#include <string>

#include "core/utilities/tween_wrapper.h"
#include "engine/scene/component.h"
#include "services/maravex/ads/ad_result.h"

class AnimEventTriggerDetector;
class Animator;
class Button;
class Image;
class Text;

/// What the level-complete popup shows first: the reward bar, and the offer to double its step.
class LevelCompletePopupVariantUI : public Component {
public:
    // Set by the scene.
    /// Float "Speed", bool "ReadyToClose", trigger "Close"; events "OnEnableFinished" and "ClosingFinished".
    Handle<Animator> _animator;
    Handle<AnimEventTriggerDetector> _animEventTriggerDetector;
    Handle<Button> _doubleRewardButton;
    Handle<Button> _noThanksButton;
    Handle<Text> _percentageText;
    Handle<Image> _bar;

    Event<> DoubleButtonClicked;
    Event<> NoThanksButtonClicked;
    Event<> OnDisableFinish;

    void Initialize();
    void EnableButtons(bool doubleReward, bool noThanks);
    /// A fill that is still running ends first, with its `OnFinish`.
    void StartFillingProcess(int from, int to, int requiredAmount, Action OnFinish, bool closeAfterwards,
                             std::function<void(float)> OnUpdate, float time);
    void FinishFilling() { _fillTween.Cancel(true); }
    /// Stops and hides it, to make way for the item.
    void Hide();

private:
    void OnDoubleClicked();
    void OnNoThanksClicked();
    void ShowFill(float amount, int requiredAmount);

    TweenWrapper _fillTween;
    /// A button has been pressed, and its outcome decides when the buttons come back.
    bool _hasChosen = false;
};

/// The level-complete popup's second step: the item at the top of the bar, for an advertisement.
class ItemAcquiredPopupUI : public Component {
public:
    // Set by the scene.
    /// Trigger "Close"; events "OnEnableFinished" and "ClosingFinished".
    Handle<Animator> _animator;
    Handle<AnimEventTriggerDetector> _animEventTriggerDetector;
    Handle<Button> _getRewardButton;
    Handle<Button> _noThanksButton;

    Event<> GetRewardButtonClicked;
    Event<> NoThanksButtonClicked;
    Event<> PopupClosed;

    void Initialize(int rewardLevel);
    /// Removes its listeners and hides it.
    void Close();

private:
    void EnableButtons(bool getReward, bool noThanks);
    void OnGetRewardClicked();
    void OnNoThanksClicked();
    void OnRewardedAdWatched(const std::string& from, AdResult result);

    int _rewardLevel = 0;
    std::optional<Tracked> _wiring;
};
