/*
 * Holds a finger on the screen to drive a press down on an object, and checks its bulge, its burst
 * and the sounds and haptics traced. `Hold` only puts the finger down; lifting it is up to the
 * test.
 */
#include "core/managers/game_data_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/squeezer/squeezer_controller.h"
#include "playtest/sight.h"
#include "support/playtest_fixture.h"

using MiniGame::Squeezer::SqueezerController;

class SqueezerTest : public PlaytestFixture {
protected:
    static void Hold() { Input::Feed::FingerDown(0, {540, 700}); }
    int Count(Trace::Kind kind, const std::string& name) const { return std::ranges::count(Traced(kind), name); }
};

TEST_F(SqueezerTest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({LevelIDs::Ia, LevelIDs::Ib, LevelIDs::Ic});
}

TEST_F(SqueezerTest, ThePressWaitsForTheFingerAndTheObjectBulgesBeforeItBurstsOnce) {
    StartLevel(LevelIDs::Ia);
    const SqueezerController& press = *Scenes::Find<SqueezerController>();
    const auto width = [&] { return press.SqueezedObject->Require<MeshRenderer>().WorldBounds().Size().x; };
    const float restWidth = width();

    Hold();
    // Lets go just above the squeeze point, less than 0.05 away. A second later the object must
    // still be over a quarter wider than at rest and must not have burst.
    ASSERT_TRUE(RunUntil([&] { return press.Object().Position().y < press.SqueezePoint + 0.05f; }));
    Input::Feed::FingerUp(0);
    RunSeconds(1);
    EXPECT_GT(width(), 1.25f * restWidth);
    EXPECT_EQ(Count(Trace::Kind::Sound, "Squish"), 0);

    Hold();
    ASSERT_TRUE(RunUntil([&] { return !press.SqueezedObject->IsActive(); }));
    const double burstTime = Clock::Time();
    ASSERT_TRUE(RunUntil([] { return !MiniGameSystemManager::CurrentMiniGameManager->IsPlayable(); }));
    // The game stays playable for about 1.25 seconds after the burst. The two holds account for
    // two drag sounds, while the burst gives one sound and one haptic pattern.
    EXPECT_NEAR(Clock::Time() - burstTime, 1.25, 0.08);
    EXPECT_FLOAT_EQ(press.Object().Position().y, press.LimitY);
    EXPECT_EQ(Count(Trace::Kind::Sound, "HidrolikDrag"), 2);
    EXPECT_EQ(Count(Trace::Kind::Sound, "Squish"), 1);
    EXPECT_EQ(Count(Trace::Kind::Haptic, "Pattern"), 1);
}

TEST_F(SqueezerTest, TheBurstIsStillWithVibrationSwitchedOff) {
    StartLevel(LevelIDs::Ia);
    const Vector2 button = ScreenPointOf(*Scenes::FindObject("VibrationButton"));
    Input::Feed::FingerDown(0, button);
    Input::Feed::FingerUp(0);
    RunSeconds(0.1);
    ASSERT_FALSE(GameDataManager::IsVibrateEnabled());
    // Calls the burst directly, so no press has to be played out and any haptic pattern traced
    // would be its own.
    Scenes::Find<SqueezerController>()->Burst();
    EXPECT_EQ(Count(Trace::Kind::Haptic, "Pattern"), 0);
}
