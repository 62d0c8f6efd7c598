/*
 * Feeds finger events and window sizes and checks what a game reads from them: one touch phase a
 * frame, and positions on a screen 1080 wide.
 */
#include "engine/input/input.h"

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "support/engine_fixture.h"

namespace {

using InputTest = EngineFixture;
using Phase = Touch::Phase;

TEST_F(InputTest, QuickGesturesLoseNoPhaseAndNoMovement) {
    Input::Feed::FingerDown(0, {10, 10});
    Input::Feed::FingerMove(0, {20, 10});
    Input::Feed::FingerMove(0, {30, 15});
    Input::Feed::FingerUp(0);
    Input::Feed::FingerDown(0, {500, 500});

    // Both moves join the lift: (30, 15) less (10, 10) is (20, 5). The second press starts with no
    // movement rather than a jump to (500, 500).
    const std::pair<Phase, Vector2> expected[] = {
        {Phase::Began, {}}, {Phase::Ended, {20, 5}}, {Phase::Began, {}}, {Phase::Stationary, {}}};
    for (const auto& [phase, delta] : expected) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].delta, delta);
    }

    Application::SetPaused(true);
    Application::SetPaused(false);
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].phase, Phase::Cancelled);
}

TEST_F(InputTest, TheGameIsAlways1080WideWithBarsBeyondItsShapes) {
    // Heights stay within 1440 and 2520. The 1600 by 800 window would give 540, so 1440 is fitted
    // to its 800 pixels; the width then takes 600, between bars of 500, and ends at 1100.
    const struct {
        glm::ivec2 window;
        float height;
        Vector2 topRight;
    } cases[] = {{{540, 960}, 1920, {540, 0}}, {{1600, 800}, 1440, {1100, 0}}, {{300, 900}, 2520, {300, 100}}};
    for (const auto& [window, height, topRight] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::Height(), height);
        EXPECT_THAT(Screen::WindowToGame(topRight), IsNear(Screen::Size(), 0.01f));
    }
}

}  // namespace
