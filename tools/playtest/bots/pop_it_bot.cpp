/*
 * Pops bubbles one at a time, going to whichever is nearest to the finger. Play asks NearestBubble
 * again after each reach, so the path follows what is really popped: a bubble that was missed is
 * still a candidate, and the loop ends when none is whole.
 */
#include "minigames/popit/pop_it_minigame_manager.h"
#include "playtest/bots/bots.h"
#include "playtest/sight.h"

namespace {

using namespace MiniGame::PopIt;
using PopIt_Scripts::PopBehaviour;

/// Where the whole bubble nearest to `from` shows; nothing when all are popped.
std::optional<Vector2> NearestBubble(const PopItMinigameManager& game, Vector2 from) {
    std::optional<Vector2> nearest;
    for (const PopBehaviour* bubble : game.Object().GetAllInChildren<PopBehaviour>()) {
        const Vector2 point = ScreenPointOf(bubble->Object());
        if (!bubble->Popped() && (!nearest || glm::distance(point, from) < glm::distance(*nearest, from)))
            nearest = point;
    }
    return nearest;
}

/// Taps some bubbles and slides over others.
Routine Play(Bot& bot, PopItMinigameManager& game) {
    co_await WaitRealSeconds(1);
    std::optional<Vector2> next = NearestBubble(game, bot.finger.Position());
    while (next) {
        // The first reach is a press, as the finger is still up. Later ones slide about six times
        // in ten while it is down.
        const bool slides = bot.finger.IsDown() && bot.random.Value() < 0.6f;
        Routine reach = slides ? bot.finger.SlideTo(*next) : bot.finger.Press(*next);
        co_await std::move(reach);
        co_await WaitRealSeconds(0.1f);
        next = NearestBubble(game, bot.finger.Position());
    }
    bot.finger.Up();
}

}  // namespace

Situation PlayingPopIt() {
    return WhenPlaying(Play);
}
