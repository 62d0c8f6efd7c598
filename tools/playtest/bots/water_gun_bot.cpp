#include "minigames/water_gun/spinning_sander_cleaning_minigame_manager.h"
#include "playtest/bots/bots.h"

namespace {

using MiniGame::SpinningSander_Minigame::Scripts::SpinningSanderCleaningMinigameManager;

/// Sweeps the jet from side to side, working down from the top.
Routine Spray(Bot& bot, SpinningSanderCleaningMinigameManager&) {
    const Vector2 middle(540, 700), reach(480, 260), wholeTilt(0, 335);
    co_await WaitRealSeconds(1.2f);
    // Wherever the gun was left pointing, a drag up to its stop puts it in line with the finger.
    co_await bot.finger.Press(middle - wholeTilt);
    co_await bot.finger.SlideTo(middle + wholeTilt);
    float side = 1;
    for (float y = reach.y; y > -reach.y - 50; y -= bot.random.Range(45.0f, 60.0f), side = -side) {
        co_await bot.finger.SlideTo(middle + Vector2(-side * reach.x, y));
        co_await bot.finger.SlideTo(middle + Vector2(side * reach.x, y));
    }
    co_await bot.finger.SlideTo(middle);
    co_await bot.finger.Lift();
}

}  // namespace

Situation Spraying() {
    return WhenPlaying(Spray);
}
