/*
 * Checks that three watchers report when their condition is met and then keep quiet: a countdown,
 * a painted amount and a finish line. Each test counts the reports and lets time run on
 * afterwards, so that a repeated one would show.
 */
#include "core/framework/game_items.h"
#include "core/framework/paint_counter.h"
#include "core/framework/timer.h"
#include "engine/render/drawable.h"
#include "support/engine_fixture.h"

namespace {

using CountersTest = EngineFixture;

TEST_F(CountersTest, ATimerReportsOnceUnlessItWasMadeWithNoTime) {
    // Five ticks of one second follow. A 3 s timer ends on the third, a negative one on the first,
    // and one of 0 s never reports.
    for (const auto& [seconds, expectedTicks] :
         {std::pair{3.0f, std::vector{3}}, std::pair{-1.0f, std::vector{1}}, std::pair{0.0f, std::vector<int>{}}}) {
        Timer timer(seconds);
        std::vector<int> ticks;
        int tick = 0;
        timer.OnTimerEnd.Subscribe(*this, [&] { ticks.push_back(tick); });
        while (++tick < 6) timer.Tick(1);
        EXPECT_EQ(ticks, expectedTicks);
    }
}

TEST_F(CountersTest, PaintIsReportedOnceFromEitherSideButNotBeforeItIsCounted) {
    SceneObject& plate = NewObject();
    auto& surface = plate.Add<PaintableTexture>(UnitQuad(), glm::ivec2(32));
    int reports = 0;
    for (const Trend trend : {Trend::Ascending, Trend::Descending}) {
        auto& watcher = plate.Add<ChangeCounterBehaviour>();
        watcher.Counter = plate.Add<ChangeCounter>(surface);
        // The descending watcher counts what is still unpainted, so one brush stroke takes both
        // past the threshold.
        watcher.Counter->CountsRemaining = trend == Trend::Descending;
        watcher.PaintValue = 500;
        watcher._trend = trend;
        watcher._onPaintEnd.Subscribe(*this, [&] { ++reports; });
    }
    // Nothing is painted yet. A descending watcher that took a missing count for 0 would report
    // here.
    RunFrames(5);
    EXPECT_EQ(reports, 0);
    surface.Paint({.toBrush = Math::Compose({}, {}, Vector3(2.2f))});
    RunFrames(5);
    EXPECT_EQ(reports, 2);
}

TEST_F(CountersTest, TheFinishLineIsReportedOnceAfterItIsPassed) {
    SceneObject& runner = NewObject();
    auto& checker = NewObject().Add<FinishPositionChecker>();
    checker.FollowTranform = runner;
    int reports = 0;
    checker.FinishEvent.Subscribe(*this, [&] { ++reports; });
    checker.Init();
    RunSeconds(1);
    // Being level with the line does not count as passing it.
    EXPECT_EQ(reports, 0);
    runner.SetPosition(Axis::Z, 0.1f);
    RunSeconds(1);
    EXPECT_EQ(reports, 1);
}

}  // namespace
