/*
 * Checks clocks, delays, tweens, eases and routines by running the engine for set numbers of
 * frames or seconds. Callbacks and routines bump counters held by the test, which are compared
 * after each stretch of time. A second is 60 frames here, as the 30th frame completes a delay of
 * 0.5 s.
 */
#include "engine/base/enum_names.h"
#include "engine/time/tween.h"
#include "support/engine_fixture.h"

namespace {

using TimeTest = EngineFixture;

Routine CountStep(int* steps) {
    co_await WaitPhysicsStep();
    ++*steps;
}

TEST_F(TimeTest, ALongFrameIsCutShortInGameTimeOnly) {
    struct Stepper : Component {
        int steps = 0;
        // A step that saw the frame's time instead of the fixed step would not be counted.
        void PhysicsStep() override { steps += Clock::DeltaTime() == Clock::kStepSeconds; }
    };
    const Stepper& stepper = NewObject().Add<Stepper>();
    const Clock::Date before = Clock::Now();
    _engine->Frame(3);
    // The 3 s frame adds 0.1 s of game time, spent in five steps of 0.02 s, while the date moves
    // the full 3 s.
    EXPECT_NEAR(Clock::Time(), 0.1, 1e-6);
    EXPECT_EQ(stepper.steps, 5);
    EXPECT_EQ(Clock::Now() - before, std::chrono::seconds(3));
}

TEST_F(TimeTest, DelaysFollowTheirOwnTime) {
    int game = 0, unscaled = 0, repeats = 0;
    Delay(*this, 0.5f, [&] { ++game; });
    Delay(*this, 0.5f, [&] { ++unscaled; }).Unscaled();
    Every(*this, 0.1f, 0.2f, [&] { ++repeats; });
    int steps = 0;
    Clock::SetTimeScale(0);
    RunFrames(29);
    EXPECT_EQ(unscaled, 0);
    RunFrames();
    EXPECT_EQ(unscaled, 1);

    Clock::SetTimeScale(1);
    {
        const Clock::Hold hold;
        NewObject().Add<Component>().StartRoutine(CountStep(&steps));
        RunSeconds(1);
    }
    EXPECT_EQ(game + repeats + steps, 0) << "a held game takes no physics step";
    RunSeconds(0.5);
    EXPECT_EQ(game, 1);
    // Fires at 0.1, 0.3 and 0.5 s of game time; the paused and held stretches add nothing.
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(steps, 1);
}

TEST_F(TimeTest, ATweenStartsFromWhereTheObjectIsAfterItsDelayAndOutlivesHiding) {
    SceneObject& object = NewObject();
    int completions = 0;
    const Tween tween = Tween::Move(object, Axis::X, 4, 1).Delay(0.5f).PingPong(1).OnComplete([&] { ++completions; });
    object.SetPosition({2, 1, 0}).SetActive(false);
    RunSeconds(1);
    // Of the second, 0.5 s was delay, so the move is halfway from the x of 2 set during the delay
    // to 4.
    EXPECT_THAT(object.Position(), IsNear(Vector3(3, 1, 0), 1e-3f));
    tween.Pause();
    RunSeconds(5);
    tween.Resume();
    RunSeconds(0.5);
    EXPECT_EQ(object.Position().x, 4);
    RunSeconds(1);
    EXPECT_EQ(object.Position().x, 2);
    // The tween has already finished, so cancelling it now must not call OnComplete again.
    tween.Cancel(true);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimeTest, ATurnCanMakeSeveralRounds) {
    SceneObject& wheel = NewObject();
    Tween::Turn(wheel, Math::kUp, 900, 1);
    RunSeconds(0.5);
    // Half of 900 degrees is 450, one full round plus 90.
    EXPECT_NEAR(wheel.EulerAngles().y, 90, 0.1f);
}

TEST_F(TimeTest, TweensEndQuietlyWithTheirTargetOrFromTheirOwnCallback) {
    SceneObject& object = NewObject();
    Tween::Scale(object, 2, 1).OnComplete([] { FAIL() << "its object had gone"; });
    Tween self;
    int steps = 0;
    self = Tween::Value(*this, 0, 1, 0, [&](float) {
               ++steps;
               self.Cancel();
               object.Destroy();
           }).OnComplete([] { FAIL() << "it was cancelled"; });
    RunSeconds(2);
    EXPECT_EQ(steps, 1);
}

TEST(EaseTest, EasesRunWithoutJumpsFromZeroToOneAndCurvesStayBetweenTheirKeys) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (const float t : {0.0f, 0.5f, 1.0f}) {
            // Samples just either side of the ends and the middle, where a piecewise ease is
            // joined, may differ by 0.02 at most.
            EXPECT_NEAR(Eased(ease, t - 1e-5f), Eased(ease, t + 1e-5f), 0.02f) << EnumName(ease) << " at " << t;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);

    const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1}, {1, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.3f), 1);
    EXPECT_GT(curve.Evaluate(0.05f), 0.4f);
    EXPECT_EQ(curve.Evaluate(2), 0);
}

Routine Count(int& count, int times) {
    // Shows up as a leak if a stopped routine's frame is never freed.
    const auto owned = std::make_unique<int>(1);
    for (int i = 0; i < times; ++i) {
        count += *owned;
        co_await WaitSeconds(1);
    }
}

Routine CountTwice(int& count, int times) {
    co_await Count(count, times);
    co_await Count(count, times);
    // The sign flips at the very end, so a negative count marks a routine that ran to completion.
    count = -count;
}

Routine HideSelf(SceneObject& object, int& count) {
    object.SetActive(false);
    co_await WaitFrame();
    ++count;
}

TEST_F(TimeTest, RoutinesNestAndEndWithTheirOwnersActivityOrScene) {
    int finished = 0, hidden = 0, unloaded = 0, selfHidden = 0;
    Scenes::Register("Room", [](SceneObject&) {});
    Scenes::Load("Room", *this, [&](Scene& scene) {
        scene.Root().Add<Component>().StartRoutine(CountTwice(unloaded, 5));
        Scenes::Unload(scene);
    });
    const RoutineHandle routine = NewObject().Add<Component>().StartRoutine(CountTwice(finished, 2));
    SceneObject& blinking = NewObject();
    blinking.Add<Component>().StartRoutine(CountTwice(hidden, 5));
    blinking.SetActive(false).SetActive(true);
    blinking.Add<Component>().StartRoutine(HideSelf(blinking, selfHidden));

    RunSeconds(3.9);
    EXPECT_TRUE(routine.IsRunning());
    RunSeconds(0.1);
    EXPECT_FALSE(routine.IsRunning());
    // The first counts 2 + 2 and flips to -4. The hidden and unloaded ones count once before their
    // first wait and then stop; HideSelf ends at its wait, so its count stays 0.
    EXPECT_THAT((std::array{finished, hidden, unloaded, selfHidden}), testing::ElementsAre(-4, 1, 1, 0));
}

}  // namespace
