/*
 * Checks how the game adapts to its device: the render scale to the frame rate, the camera's view
 * to the screen's shape. The last test works the debug aids of a side scene through their labels,
 * buttons and mouse input.
 */
#include "core/adaptation/screen_ratio_fixer.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "support/game_fixture.h"
#include "support/side_scene_fixture.h"

namespace {

class AdaptationTest : public GameFixture {
protected:
    /// Plays three seconds at this rate and restarts the level.
    float ScaleAfterPlayingAt(int framesPerSecond) {
        // At a rate of 0 the loop body never runs, so nothing is divided by zero and the restart
        // comes without a sample.
        for (int frame = 0; frame < 3 * framesPerSecond; ++frame) _engine->Frame(1.0 / framesPerSecond);
        Press("RestartButton");
        RunFrames(5);
        return Screen::RenderScale();
    }
};

TEST_F(AdaptationTest, TheResolutionFollowsTheFrameRateDownToHalfAndNeverRises) {
    StartGame();
    EXPECT_EQ(ScaleAfterPlayingAt(60), 1);
    const float lowered = ScaleAfterPlayingAt(42);
    EXPECT_NEAR(lowered, 0.75f, 0.06f);
    EXPECT_EQ(ScaleAfterPlayingAt(120), lowered);
    // The first slow round may still be on its way down; the second shows that the scale stops at
    // half.
    ScaleAfterPlayingAt(10);
    EXPECT_EQ(ScaleAfterPlayingAt(10), 0.5f);
}

TEST_F(AdaptationTest, WithoutASampleTheResolutionStays) {
    StartGame();
    EXPECT_EQ(ScaleAfterPlayingAt(0), 1);
}

TEST_F(AdaptationTest, AScreenWithoutAnEntryGetsTheDefaultCamera) {
    Camera& camera = NewObject().Add<Camera>();
    auto& fixer = camera.Object().Add<ScreenRatioFixer>();
    fixer.DeviceScreenConfigures = {{IphoneAspectRatios::Default, {}, 30}, {IphoneAspectRatios::AllIpads, {}, 50}};
    // 1536 / 2048 is 0.75, an iPad's shape. The two phones, at about 0.46, have no entry and fall
    // back to the default view of 30.
    for (const auto& [width, height, view] : {std::tuple{1536, 2048, 50}, {1170, 2532, 30}, {828, 1792, 30}}) {
        Screen::SetWindowSize({width, height});
        fixer.Run();
        EXPECT_EQ(camera.fieldOfView, view) << width;
    }
}

using DebugAidsTest = SideSceneFixture;

TEST_F(DebugAidsTest, TheLabelsButtonsAndOrbitWork) {
    Open("debug-aids");
    EXPECT_THAT(TextOf("FrameRate"), testing::HasSubstr("16.7 ms (60 fps)\nRESOLUTION : 540 x 960"));
    EXPECT_THAT(TextOf("GameName"), testing::EndsWith("GAME :  PopIt  Ga"));
    Press("WiderView");
    RunSeconds(0.3);
    EXPECT_NEAR(Camera::Main()->orthographicSize, 9.7f, 0.01f);
    Press("SlowMotion");
    EXPECT_EQ(Clock::TimeScale(), 0.25f);

    Input::Feed::SecondaryButton(true);
    // Far more than a quarter turn, yet the camera ends looking straight up instead of tipping
    // over.
    Input::Feed::MouseMove(Input::MousePosition() + Vector2(0, 5000));
    RunSeconds(0.05);
    EXPECT_THAT(Camera::Main()->Object().Forward(), IsNear(Math::kUp, 0.01f));
}

}  // namespace
