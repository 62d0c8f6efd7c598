/*
 * Turns the spinner's speed into a growing fill and raises the result of the level. The
 * controller's Stopped event keeps _spinnerStopped current, while Update adds to the fill and
 * judges it in the same frame, before it is shown. Nothing happens until Initialize has supplied a
 * controller.
 */
#include "minigames/fidget_spinner/angular_velocity_bar_behaviour.h"

namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts {
namespace {

constexpr float kReferenceSpeed = 50;
constexpr float kMostFill = 100;

}  // namespace

void AngularVelocityBarBehaviour::Initialize(FidgetSpinnerController& spinnerController) {
    _spinnerController = spinnerController;
    spinnerController.Stopped.Subscribe(*this, [this](bool stopped) { _spinnerStopped = stopped; });
}

void AngularVelocityBarBehaviour::Update() {
    if (_spinningFinished || !_spinnerController) return;
    const float pace = std::abs(_spinnerController->CurrentAngularVelocity()) / kReferenceSpeed;
    // At 5 radians a second, either way round, pace is 0.1, so with _speed at 1 the fill gains 0.1
    // in a second.
    _fillAmount = std::min(_fillAmount + pace * Clock::DeltaTime() * _speed, kMostFill);
    Judge();
    FidgetCanvas.Show(_fillAmount);
}

void AngularVelocityBarBehaviour::Judge() {
    if (AreaValues.WithinRange(_fillAmount) && _spinnerStopped && !_gameFinished) {
        // The flags are set before the event, so only one result goes out. A loss sets
        // _gameFinished alone, and the bar goes on moving.
        _spinningFinished = _gameFinished = true;
        _spinnerController->Dispose();
        SpinningFinish.Raise(true);
    }
    if (AreaValues.OnGreenArea(_fillAmount)) {
        ShowZone(true);
    } else if (AreaValues.OnRedArea(_fillAmount) && !_gameFinished) {
        _gameFinished = true;
        ShowZone(false);
        SpinningFinish.Raise(false);
    }
}

void AngularVelocityBarBehaviour::ShowZone(bool green) {
    FidgetCanvas.Animator->SetBool(green ? "Red" : "Green", false);
    FidgetCanvas.Animator->SetBool(green ? "Green" : "Red", true);
}

}  // namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts
