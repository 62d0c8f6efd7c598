/*
 * Plays the pop toys through fed touch input and counts what popped. One test expects four levels
 * to be won by touch. The others start level Ga, find the first and fourth bubbles on screen
 * through the controller's `_pops`, drag between them and read `Popped()`.
 */
#include "engine/input/input.h"
#include "minigames/popit/pop_controller.h"
#include "playtest/sight.h"
#include "support/playtest_fixture.h"

namespace {

using namespace MiniGame::PopIt::PopIt_Scripts;
using enum LevelIDs;
using PopItTest = PlaytestFixture;

TEST_F(PopItTest, EveryToyIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Ga, Gb, Gc, Gd});
}

TEST_F(PopItTest, ADragPopsEachBubbleItCrossesOnce) {
    StartLevel(Ga);
    RunSeconds(0.1);
    const PopController& toy = *Scenes::Find<PopController>();
    const Vector2 first = ScreenPointOf(toy._pops[0]->Object()), fourth = ScreenPointOf(toy._pops[3]->Object());
    // The path goes out and back over the same four bubbles, so the count and the sounds stay at
    // four only if a popped bubble ignores the second crossing.
    Drag({first, fourth, first}, 20);
    EXPECT_EQ(toy.Popped(), 4);
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::ElementsAre("PopIt", "PopIt", "PopIt", "PopIt"));
}

TEST_F(PopItTest, AFastDragPopsTheSameBubblesAtAnyFrameRate) {
    std::vector<int> popped;
    for (const double fps : kFrameRates) {
        StartLevel(Ga);
        RunSeconds(0.1);
        const PopController& toy = *Scenes::Find<PopController>();
        const Vector2 first = ScreenPointOf(toy._pops[0]->Object()), fourth = ScreenPointOf(toy._pops[3]->Object());
        // Across four bubbles in a tenth of a second: at 10 frames a second the finger is seen only at the ends.
        Stroke(first, fourth, 0.1, 1 / fps);
        Input::Feed::FingerUp(0);
        RunSeconds(0.1, 1 / fps);
        popped.push_back(toy.Popped());
    }
    EXPECT_THAT(popped, testing::Each(4));
}

}  // namespace
