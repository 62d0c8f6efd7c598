#pragma once

#include <limits>

#include "ui/screens/base_ui.h"

class Animator;
class Button;

namespace UI::Overlays {

class AndroidRateUsPopUpAnimatorEvents : public Component {
public:
    bool EndingAnimFinished() const { return _endingAnimFinished; }
    void SetEndingAnimFinished(bool finished) { _endingAnimFinished = finished; }
    void OnEndingAnimFinishedAnimEvent() { _endingAnimFinished = true; }

private:
    bool _endingAnimFinished = false;
};

}  // namespace UI::Overlays

/// A prompt to rate the game. It grants only every so many requests, and none once the player has rated.
class AndroidRateUs : public OverlayUI {
public:
    // Set by the scene.
    /// States "Rate_Us_Opening" and "Rate_Us_Ending".
    Handle<Animator> _animator;
    Handle<Button> _noThanksButton;
    Handle<Button> _rateButton;
    Handle<UI::Overlays::AndroidRateUsPopUpAnimatorEvents> _animEvents;
    int _maxShowCount = std::numeric_limits<int>::max();

    /// A request to show it.
    void Enable();
    void Disable();
    void OnRateUsClicked();
    void OnNoThanksClicked() { Disable(); }

    /// Calls `action` when the ending animation reports, or at once if the animator lacks the state.
    void PlayAnimationNamed(const std::string& name, Animator& animator, Action action, float speed = 1);
    Routine WaitUntilAnimFinish(Action action);
    static Routine WaitUntilPercentageReached(std::string name, Handle<Animator> animator, float percentage,
                                              Action action);

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;

private:
    /// Requests made while it could still show, and the times it has shown; both stored.
    static int _showAttempts();
    static void Set_showAttempts(int attempts);
    static int _showCount();
    static void Set_showCount(int count);
};
