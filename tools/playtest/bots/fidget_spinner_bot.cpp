/*
 * Plays the spinner by leading the finger round a circle about the middle of the screen. Spin has
 * no end of its own: it runs until Bot stops it, which also lifts the finger.
 */
#include "engine/app/screen.h"
#include "minigames/fidget_spinner/fidget_spinner_minigame_manager.h"
#include "playtest/bots/bots.h"

namespace {

using namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts;

constexpr float kCircleRadius = 300;

Vector2 OnCircle(float radians) {
    return Screen::Size() / 2.0f + Vector2(std::cos(radians), std::sin(radians)) * kCircleRadius;
}

/// Circles until the bar is in its zone and then holds still, which brakes. To lose, it never stops circling.
Routine Spin(Bot& bot, FidgetSpinnerMinigameManager& game) {
    const auto& bar = *game.BridgingManager()->Object().GetInChildren<AngularVelocityBarBehaviour>();
    // Speed along the circle divided by its radius gives the turning rate, so the finger travels
    // at 0.9 to 1.4 times kEasySpeed whatever the radius.
    const float radiansPerSecond = bot.random.Range(0.9f, 1.4f) * Finger::kEasySpeed / kCircleRadius;
    float angle = bot.random.Range(0.0f, Math::kTau);
    co_await bot.finger.Press(OnCircle(angle));
    while (true) {
        if (bot.WantsToLose() || !bar.AreaValues.WithinRange(bar.FillAmount())) {
            angle += radiansPerSecond * Clock::UnscaledDeltaTime();
            bot.finger.MoveTo(OnCircle(angle));
        }
        co_await WaitFrame();
    }
}

}  // namespace

Situation SpinningFidget() {
    return WhenPlaying(Spin);
}
