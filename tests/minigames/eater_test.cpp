/*
 * Plays levels through bots and reads the monster's animation states and the sound trace to check
 * how a meal runs and ends.
 */
#include <gmock/gmock.h>

#include "core/managers/game_data_manager.h"
#include "engine/animation/animator.h"
#include "minigames/sander/zorbel_animator.h"
#include "support/playtest_fixture.h"

namespace {

using MiniGame::SpinningSander_Minigame::Scripts::ZorbelAnimator;
using enum LevelIDs;

using EaterTest = PlaytestFixture;

TEST_F(EaterTest, EveryMealIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Ka, Kb, Kc});
}

TEST_F(EaterTest, FeedingItTooFarHurtsTheHandAndLoses) {
    EXPECT_EQ(Outcome(Ka, BotKind::Lose), false);
    EXPECT_TRUE(GameDataManager::IsHandHurt());
}

TEST_F(EaterTest, ItWaitsThenChewsAndTheLastBiteDoesNotUndoItsEnding) {
    StartLevel(Ka, BotKind::Win);
    const Animator& monster = *Scenes::Find<ZorbelAnimator>()->_animator;
    EXPECT_EQ(monster.CurrentState(), "Idle");
    ASSERT_TRUE(RunUntil([&] { return monster.CurrentState() == "Eat"; }));
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::Contains("EatSound3"));
    ASSERT_TRUE(RunUntil([&] { return monster.CurrentState() != "Eat"; }));
    // The state is read a while after the eating has stopped, since a bite that went back to idle
    // late would replace the ending.
    RunSeconds(1.5);
    EXPECT_EQ(monster.CurrentState(), "End");
}

}  // namespace
