#pragma once

#include "core/framework/bar_elements.h"
#include "minigames/fidget_spinner/fidget_spinner_controller.h"

namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts {

/// Fills as the spinner turns, and judges where it comes to rest.
class AngularVelocityBarBehaviour : public Component {
public:
    /// The target zone, in the fill's unit, in which 1 is a full bar; judged as the bar reads.
    struct BetweenValues {
        float Min = 0;
        float Max = 0;

        bool WithinRange(float value) const { return Zone().IsReached(value); }
        bool OnGreenArea(float value) const { return Zone().Contains(value); }
        bool OnRedArea(float value) const { return Zone().IsPassed(value); }
        BarReading::Zone Zone() const { return {Min, Max}; }
    };

    /// Its animator has the bool parameters "Green" and "Red".
    using CanvasElements = BarElements;

    // Set by the scene.
    /// The fill gained in a second at 50 radians a second.
    float _speed = 1;
    BetweenValues AreaValues;
    CanvasElements FidgetCanvas;

    /// Raised once: true for a win.
    Event<bool> SpinningFinish;

    void Initialize(FidgetSpinnerController& spinnerController);
    float FillAmount() const { return _fillAmount; }

protected:
    void Update() override;

private:
    void Judge();
    void ShowZone(bool green);

    Handle<FidgetSpinnerController> _spinnerController;
    float _fillAmount = 0;
    bool _spinnerStopped = false;
    /// Won: the bar stands still.
    bool _spinningFinished = false;
    /// The result has been sent.
    bool _gameFinished = false;
};

}  // namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts
