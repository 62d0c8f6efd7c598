/*
 * Plays the sander levels by feeding drags, and checks how far the object moves, how a level ends
 * and what the tutorial hand shows. `Press` comes first, `Push` and `PushUntil` then move the one
 * finger whose position the fixture keeps, and `Release` lifts it. `Depth()`, the object's z, and
 * the bar's `IsSafe` and `Finished` tell how far the push got. Some tests replay the tutorial
 * hand's own movements instead. The last test needs only the engine fixture and walks a section
 * activator through chosen depths.
 */
#include "core/managers/game_data_manager.h"
#include "core/managers/level_manager.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/settings.h"
#include "minigames/sander/depth_effects.h"
#include "minigames/sander/sander_minigame_base.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

namespace {

using namespace MiniGame::SpinningSander_Minigame::Scripts;
using enum LevelIDs;
using testing::Contains;

class SanderTest : public PlaytestFixture {
protected:
    // Looked up anew at each call, because a level can go on to a second controller and a kept
    // reference would still mean the first.
    static ObjectController& Controller() { return *Scenes::Find<ObjectController>(); }
    static float Depth() { return Controller()._object->Position().z; }
    static const CanvasBarBehaviour& Bar() { return *Controller().CanvasBarBehaviour; }

    void Press() {
        RunSeconds(0.1);
        Input::Feed::FingerDown(0, _finger);
        _playtest->Step();
    }

    /// One drag event; returns how far the object went.
    float Push(float pixels) {
        const float before = Depth();
        // The finger position is kept between calls, so pushes add up. The step has to come before
        // `Depth()` is read again, as the fed move takes effect there.
        Input::Feed::FingerMove(0, _finger += Vector2(0, pixels));
        _playtest->Step();
        return Depth() - before;
    }

    void PushUntil(const std::function<bool()>& done) {
        // Gives up after 200 pushes of 10 pixels, so a condition that never comes fails instead of
        // hanging. The failed assertion leaves only this helper; the calling test goes on.
        for (int pushes = 0; pushes < 200 && !done(); ++pushes) Push(10);
        ASSERT_TRUE(done());
    }

    void Release() {
        Input::Feed::FingerUp(0);
        _playtest->Step();
    }

    static int PlastersShown() {
        return std::ranges::count_if(Scenes::Find<HandBehaviour>()->Plasters,
                                     [](auto plaster) { return plaster->IsActive(); });
    }

    Vector2 _finger{540, 300};
};

TEST_F(SanderTest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Aa, Ab, Ac});
    ExpectWonByTouchAlone({Ca, Cb, Cc});
    ExpectWonByTouchAlone({Pa, Pb, Pc, Pd, Pe, Pf, Pg, Ph, Pi, Pj});
}

TEST_F(SanderTest, PushingOnFailsAndEarnsOnePlaster) {
    for (const LevelIDs level : {Aa, Ca, Pa}) {
        EXPECT_EQ(Outcome(level, BotKind::Lose), false) << EnumName(level);
        EXPECT_THAT(Traced(Trace::Kind::Screen), Contains("HeavenRewardedOptionPopup"));
        ASSERT_TRUE(RunUntil([] { return Scenes::Find<HandBehaviour>(); }));
        EXPECT_EQ(PlastersShown(), 1);
    }
}

TEST_F(SanderTest, TheStepIsSlowInContactAndQuickAfterIt) {
    StartLevel(Aa);
    Press();
    EXPECT_NEAR(Push(10), 0.01f, 1e-5f);
    // Four times the pixels give only one and a half times the step, 0.015 against 0.01, because
    // the step of a single frame is capped.
    EXPECT_NEAR(Push(40), 0.015f, 1e-5f);
    PushUntil([] { return Depth() > 0.6f; });
    // Beyond 0.6 the same 10 pixels move the object 0.005, half of what they did at the start. The
    // first pull back is not measured; the second moves it 0.025.
    EXPECT_NEAR(Push(10), 0.005f, 1e-5f);
    Push(-10);
    EXPECT_NEAR(Push(-10), -0.025f, 1e-5f);
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::ElementsAre("SanderMidObject"));

    Release();
    EXPECT_TRUE(Controller().IsInPlay());
}

TEST_F(SanderTest, AFastPushTakesTheObjectAsFarAtAnyFrameRate) {
    // 1500 pixels a second, beyond the cap even at 60 frames a second.
    std::vector<float> depths;
    for (const double fps : kFrameRates) {
        StartLevel(Aa);
        const float start = Depth();
        Stroke({540, 300}, {540, 1500}, 0.8, 1 / fps);
        depths.push_back(Depth() - start);
        Input::Feed::FingerUp(0);
    }
    // No absolute depth is expected, only that each frame rate agrees with the first within 0.001.
    EXPECT_THAT(depths, testing::Each(testing::FloatNear(depths[0], 1e-3f)));
}

TEST_F(SanderTest, GoingRedFailsAtTheReleaseEvenAfterPullingBack) {
    StartLevel(Aa);
    Press();
    PushUntil([] { return Bar().Finished; });
    // Ten pulls of 15 pixels take the object back, yet the failure is already settled: play goes
    // on while the finger is down, and the hand is hurt at the release.
    for (int pulls = 0; pulls < 10; ++pulls) Push(-15);
    EXPECT_TRUE(Controller().IsInPlay());
    Release();
    EXPECT_TRUE(GameDataManager::IsHandHurt());
}

TEST_F(SanderTest, TheDustStopsWhileTheObjectIsHeldStill) {
    StartLevel(Aa);
    Press();
    PushUntil([] { return Depth() > 0.6f; });
    const ParticleSystem& dust = *Controller()._crossSectionController->_particleController->_particles[0];
    // The dust still streams 0.25 seconds after the last push and has stopped by 0.45, so a short
    // pause between two drag events does not cut it off.
    RunSeconds(0.25);
    EXPECT_GT(dust.Rate(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(dust.Rate(), 0);
    Push(5);
    Push(5);
    EXPECT_GT(dust.Rate(), 0);
}

TEST_F(SanderTest, TheSecondObjectFollowsAStageScoreWithAnEmptyBar) {
    StartLevel(Pa);
    // Kept only to be compared with the later controller and never followed, so it does not matter
    // whether the first one still exists by then.
    const ObjectController* first = &Controller();
    Press();
    PushUntil([] { return Bar().IsSafe; });
    Release();
    EXPECT_EQ(LevelManager::Session()->Score(), 70);
    RunSeconds(1.1);
    EXPECT_NE(&Controller(), first);
    EXPECT_TRUE(Controller().IsInPlay());
    EXPECT_FALSE(Bar().IsSafe || Bar().Finished);
}

TEST_F(SanderTest, OnePushAsTheHandShowsItWinsOnEveryShapeOfScreen) {
    for (const glm::ivec2& window : {glm::ivec2{540, 960}, {540, 720}, {540, 1260}}) {
        for (const LevelIDs level : {Aa, Pg, Ca}) {
            StartLevel(level);
            Screen::SetWindowSize(window);
            const std::string where = std::string(EnumName(level)) + " at " + std::to_string(window.y);
            std::vector<HandMovement> push = WatchHand(2);
            ASSERT_FALSE(push.empty()) << where;
            // The forward-only sander's hand drags; a steering one glides along the two halves of the push that it
            // alternates, which a player does as one drag.
            if (push.front().action == "hover") {
                ASSERT_THAT(push, testing::SizeIs(2)) << where;
                // A glide has no press or lift of its own, so both are added here. The finger goes
                // down where the first half starts, passes its end and goes on to the end of the
                // second half, each part at the pace shown.
                push = {{.action = "press", .from = push[0].from},
                        {.action = "drag", .to = push[0].to, .seconds = push[0].seconds},
                        {.action = "drag", .to = push[1].to, .seconds = push[1].seconds},
                        {.action = "lift"}};
            }
            // A player who has seen the hand once does the same push for every object of the level.
            const auto inPlay = [] {
                const auto* controller = Scenes::Find<ObjectController>();
                return controller && controller->IsInPlay();
            };
            // Each round waits for an object to be in play, and the loop ends when none turns up
            // within the limit, which is the case after the last object.
            while (RunUntil(inPlay, 2)) {
                RunSeconds(0.2);
                CopyHand(push);
            }
            EXPECT_EQ(RunToOutcome(5), true) << where;
        }
    }
}

TEST_F(SanderTest, OneCopyOfTheTracedHandWinsTheForwardSandersAndTheEater) {
    for (const glm::ivec2& window : {glm::ivec2{540, 720}, {540, 1260}}) {
        for (const LevelIDs level : {Aa, Ka}) {
            const Options game{.size = window, .level = level};
            // The same options go to the trace and to the replay, because the traced finger
            // positions belong to that window and level.
            StartScript(game, CopyGesture(TraceHand(game)));
            EXPECT_EQ(RunToOutcome(8), true) << EnumName(level) << " at " << window.y;
        }
    }
}

TEST_F(SanderTest, AnyStoredPlasterIndexStaysOnTheHand) {
    StartLevel(Aa);
    HandBehaviour& hand = *Scenes::Find<HandBehaviour>();
    // A negative index has to count as the first plaster and a huge one as the last: -7 shows one
    // plaster, the largest int shows all of them.
    const std::pair<int, int> cases[] = {{-7, 1}, {std::numeric_limits<int>::max(), std::ssize(hand.Plasters)}};
    for (const auto& [stored, shown] : cases) {
        GameDataManager::SetCurrentHandPlasterIndex(stored);
        GameDataManager::SetIsHandHurt(true);
        hand.CheckForActivationNextPlaster();
        EXPECT_EQ(PlastersShown(), shown);
    }
    EXPECT_EQ(Settings::GetInt("__SPINNINGSANDERTUTORIALSHOW__SpinningSander"), 1);
}

using SectionActivatorTest = EngineFixture;

TEST_F(SectionActivatorTest, FiresEachSectionOnceInOrderAndThenGoes) {
    SceneObject& object = NewObject();
    const Handle<SectionActivator> sections = object.Add<SectionActivator>();
    sections->_objectBehaviour = object.Add<ObjectBehaviour>();
    sections->_sections = {0.5f, 0.6f, 0.7f};
    for (int i = 0; i < 2; ++i)
        sections->_particleSystems.push_back(NewObject().Add<ParticleSystem>(ParticleSettings()));
    std::vector<float> firedAt;
    sections->CustomEvent.Subscribe(*this, [&] { firedAt.push_back(object.Position().z); });
    // Three depths bound two sections, 0.5 to 0.6 and 0.6 to 0.7. At 0.65 the first is still
    // waiting, so nothing fires; 0.55 fires it, 0.56 does not fire it again, and 0.62 fires the
    // second. The component is then gone, so its handle turns false.
    for (const float depth : {0.4f, 0.65f, 0.55f, 0.56f, 0.62f, 0.63f}) {
        object.SetPosition(Axis::Z, depth);
        RunFrames();
    }
    EXPECT_THAT(firedAt, testing::ElementsAre(0.55f, 0.62f));
    EXPECT_FALSE(sections);
}

}  // namespace
