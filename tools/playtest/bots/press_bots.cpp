/*
 * Plays the two games that are worked by pressing one spot on the screen. Squeeze makes a single
 * hold and ends, and Bot's next look starts it again, which gives the pause between holds; Crush
 * loops by itself and times its taps to the items.
 */
#include "engine/app/screen.h"
#include "minigames/crusher/crushing_things_minigame_manager.h"
#include "minigames/squeezer/squeezer_minigame_manager.h"
#include "playtest/bots/bots.h"

namespace {

using namespace MiniGame::Squeezer::Squeezer_Scripts;
using MiniGame::CrushThings::CrusherBehaviour;
using MiniGame::CrushThings::CrushingThings_Scripts::CrushedObjectBehaviour;

Vector2 ThumbRest() {
    return Screen::Size() * Vector2(0.6f, 0.3f);
}

/// Holds, with a breather now and then.
Routine Squeeze(Bot& bot, SqueezerMinigameManager&) {
    co_await bot.finger.Press(ThumbRest());
    co_await WaitRealSeconds(bot.random.Range(1.5f, 4.0f));
    co_await bot.finger.Lift();
}

bool IsAnythingNearPress(const CrushingThingsMinigameManager& game) {
    const auto* press = game.Object().GetInChildren<CrusherBehaviour>();
    // Once there are enough crushes the answer is yes whatever lies near the press, so Crush goes
    // on tapping without waiting for an item.
    return press->HasEnoughCrushes() ||
           std::ranges::any_of(game.Object().GetAllInChildren<CrushedObjectBehaviour>(), [press](const auto* item) {
               // A tap takes a moment, in which the item moves on.
               const float upstream = item->Object().Position().z - press->Object().Position().z;
               // An item 0.5 before the press counts; one level with it, past it, or 0.7 or more
               // away does not.
               return upstream > 0 && upstream < 0.7f;
           });
}

Routine Crush(Bot& bot, CrushingThingsMinigameManager& game) {
    while (true) {
        while (!IsAnythingNearPress(game)) co_await WaitFrame();
        co_await bot.finger.Tap(ThumbRest());
        co_await WaitRealSeconds(bot.random.Range(0.05f, 0.25f));
    }
}

}  // namespace

Situation Squeezing() {
    return WhenPlaying(Squeeze);
}

Situation Crushing() {
    return WhenPlaying(Crush);
}
