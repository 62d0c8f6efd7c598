#include "engine/app/screen.h"
#include "engine/canvas/image.h"
#include "minigames/shredder/extended_edition.h"
#include "playtest/bots/bots.h"

namespace {

/// Pushes steadily and lets go shortly after the bar has turned green, or once it is green beyond the zone's middle
/// (on a slow device a frame's push is long); or else red.
template <class Controller>
Routine Push(Bot& bot, Controller& controller) {
    const float pixelsPerSecond = bot.random.Range(200.0f, 280.0f);
    const CanvasBarBehaviour& bar = *controller.CanvasBarBehaviour;
    const float middle = (bar._correctStartPercentage + bar._correctEndPercentage) / 2;
    float dueSeconds = 0;
    co_await WaitRealSeconds(0.6f);
    co_await bot.finger.Press(Screen::Size() * Vector2(0.6f, 0.8f));
    const auto aimed = [&] { return !bot.WantsToLose() && bar.IsSafe && bar.FillBar->fillAmount >= middle; };
    while (dueSeconds < 0.3f && !aimed() && bot.finger.Position().y > Screen::Height() * 0.12f) {
        if (bot.WantsToLose() ? bar.Finished : bar.IsSafe) dueSeconds += Clock::DeltaTime();
        bot.finger.MoveBy({0, -pixelsPerSecond * Clock::DeltaTime()});
        // To lose it must not run out of screen, and so let go, inside the safe zone.
        if (bot.WantsToLose() && bot.finger.Position().y < Screen::Height() * 0.5f && bar.FillBar->fillAmount < 0.5f)
            break;
        co_await WaitFrame();
    }
    co_await bot.finger.Lift();
}

template <class Controller>
Situation Pushing() {
    return When(Push<Controller>, [](Controller& controller) { return controller.IsInPlay(); });
}

}  // namespace

Situation Shredding() {
    return Pushing<Shredder::ShreddedObjectController>();
}

Situation ShreddingInStages() {
    return Pushing<ExtendedShredder::ShreddedObjectController>();
}
