/*
 * Plays two rubbing games with the same spiral. Wipe ignores the game object it is given, so one
 * template serves both managers.
 */
#include "minigames/cleaning/rub_the_fence_mini_game_manager.h"
#include "playtest/bots/bots.h"

namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts;

/// Goes round and round from the middle of the screen outwards.
template <class Cleaner>
Routine Wipe(Bot& bot, Cleaner&) {
    const Vector2 middle = Screen::Size() / 2.0f;
    const float widening = bot.random.Range(16.0f, 19.0f);
    co_await WaitRealSeconds(1);
    co_await bot.finger.Press(middle);
    // The angle times widening is the radius, so the loop ends 650 pixels out: at 16 that is about
    // 40 radians, or six and a half turns roughly 100 pixels apart.
    for (float radians = 0; radians * widening < 650; radians += 0.3f) {
        const Vector2 place = middle + Vector2(std::cos(radians), std::sin(radians)) * radians * widening;
        co_await bot.finger.SlideTo(place, 1200);
    }
    co_await bot.finger.Lift();
}

}  // namespace

Situation Scrubbing() {
    return WhenPlaying(Wipe<RubTheFenceMiniGameManager>);
}

Situation Erasing() {
    return WhenPlaying(Wipe<RubTheFenceMiniGame>);
}
