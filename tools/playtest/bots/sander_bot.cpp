/*
 * Drives the sanding game with one held stroke: press, push up a little each frame, lift.
 * `Sanding` offers that routine while the controller is in play.
 */
#include "engine/app/screen.h"
#include "engine/time/clock.h"
#include "minigames/sander/object_controller.h"
#include "playtest/bots/bots.h"

namespace {

using MiniGame::SpinningSander_Minigame::Scripts::ObjectController;

/// Pushes steadily and lets go shortly after the bar has turned green, or else never.
Routine Sand(Bot& bot, ObjectController& controller) {
    const float pixelsPerSecond = bot.random.Range(170.0f, 260.0f);
    float safeSeconds = 0;
    co_await WaitRealSeconds(1);
    co_await bot.finger.Press({Screen::Width() * 0.6f, 200});
    // Safe time adds up and is not reset outside the zone. At 60 frames a second 0.25 s is about
    // 15 safe frames.
    while (bot.WantsToLose() || safeSeconds < 0.25f) {
        if (controller.CanvasBarBehaviour->IsSafe) safeSeconds += Clock::DeltaTime();
        bot.finger.MoveBy({0, pixelsPerSecond * Clock::DeltaTime()});
        co_await WaitFrame();
    }
    co_await bot.finger.Lift();
}

}  // namespace

Situation Sanding() {
    return When(Sand, [](ObjectController& controller) { return controller.IsInPlay(); });
}
