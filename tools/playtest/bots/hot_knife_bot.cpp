#include "engine/app/screen.h"
#include "minigames/hot_knife/slicer_mini_game_manager.h"
#include "playtest/bots/bots.h"

namespace {

/// Lets a slice's worth pass under the blade, then holds until it is through.
Routine Chop(Bot& bot, HotKnife::SlicerMiniGameManager&) {
    co_await WaitRealSeconds(bot.random.Range(0.5f, 0.8f));
    co_await bot.finger.Press(Screen::Size() * Vector2(0.7f, 0.3f));
    co_await WaitRealSeconds(0.85f);
    co_await bot.finger.Lift();
}

}  // namespace

Situation SlicingVegetables() {
    return WhenPlaying(Chop);
}
