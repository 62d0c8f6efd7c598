/*
 * Bursts the stars by following each in turn with one continuous press. The list of stars is taken
 * once at the start, and a star's position is read again each frame because it moves.
 */
#include "engine/render/camera.h"
#include "minigames/plasma_ball/floating_star.h"
#include "playtest/bots/bots.h"
#include "playtest/sight.h"

namespace {

using namespace MiniGame::PlasmaBall::PlasmaBall_Scripts;

/// Chases the stars one after another without lifting.
Routine Chase(Bot& bot, PlasmaBallMinigameManager& game) {
    constexpr float kChaseSpeed = 0.6f * Finger::kEasySpeed;
    const std::vector<FloatingStar*> stars = game.BridgingManager()->Object().GetAllInChildren<FloatingStar>();
    co_await bot.finger.Press(ScreenPointOf(stars.front()->Object()));
    for (const FloatingStar* star : stars) {
        while (!star->HasExploded()) {
            // The chest room has covered the level.
            if (!game.MiniGameCamera()->IsLive()) co_return;
            const Vector2 away = ScreenPointOf(star->Object()) - bot.finger.Position();
            // The step is capped at the distance left, so the finger lands on the star instead of
            // swinging past it: with 3 pixels to go and 10 allowed, it moves 3.
            bot.finger.MoveBy(Math::Normalized(away) *
                              std::min(glm::length(away), kChaseSpeed * Clock::UnscaledDeltaTime()));
            co_await WaitFrame();
        }
        co_await WaitRealSeconds(0.2f);
    }
    co_await bot.finger.Lift();
}

}  // namespace

Situation BurstingStars() {
    return WhenPlaying(Chase);
}
