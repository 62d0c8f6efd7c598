/*
 * Plays both editions of the shredder, where a downward drag feeds a thing to the teeth and the
 * bar tells whether it went far enough or too far. `PushUntil` does one press, drag and release,
 * stopping on a condition such as `IsSafe` or `IsTooFar`. The tests then read the thing's height,
 * its pieces, the score and the stored plaster. In levels of several stages they wait for the next
 * thing to be in play before touching again. The last two tests take their drags from the tutorial
 * hand.
 */
#include "core/framework/touch_hint.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/shredder/extended_edition.h"
#include "support/playtest_fixture.h"

namespace {

using namespace Shredder;
using enum LevelIDs;

class ShredderTest : public PlaytestFixture {
protected:
    // Goes through the level manager at each call, because `ObjectController` changes from stage
    // to stage. Between stages it may be empty, so wait for the next thing before relying on it.
    static ShreddedObjectController& Thing() { return *Scenes::Find<ShredderMachineLevelManager>()->ObjectController; }
    static ShredderMachineBridgingManager& Bridge() { return *Scenes::Find<ShredderMachineBridgingManager>(); }
    static bool IsSafe() { return Bridge().CanvasBarBehaviour->IsSafe; }
    static bool IsTooFar() { return Bridge().CanvasBarBehaviour->Finished; }

    /// Presses, drags down until `done` holds, stops and lets go.
    void PushUntil(const std::function<bool()>& done) {
        RunSeconds(0.1);
        // From 1800 down in steps of 12 gives at most 150 moves, so a condition that never holds
        // ends in a failed assertion. The first move repeats the press position.
        Vector2 finger{540, 1800};
        Input::Feed::FingerDown(0, finger);
        for (; finger.y > 0 && !done(); finger.y -= 12) {
            _playtest->Step();
            Input::Feed::FingerMove(0, finger);
        }
        ASSERT_TRUE(done());
        // Lets the last move be processed with the finger at rest, so the release does not fall
        // into the same frame.
        RunSeconds(0.05);
        Input::Feed::FingerUp(0);
        _playtest->Step();
    }
};

TEST_F(ShredderTest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Fa, Fb, Fc});
    ExpectWonByTouchAlone({Oa, Ob, Oc, Od});
}

TEST_F(ShredderTest, ADragTakesTheThingAsFarAtAnyFrameRate) {
    std::vector<float> heights;
    for (const double fps : kFrameRates) {
        StartLevel(Fa);
        Stroke({540, 1500}, {540, 1200}, 0.5, 1 / fps);
        heights.push_back(Thing().Object().Position().y);
        Input::Feed::FingerUp(0);
    }
    EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights[0], 0.01f)));
}

TEST_F(ShredderTest, PushingTooFarFailsAndOnlyTheBasicEditionCarriesTheHurtOver) {
    // The extended edition's one plaster is from its failed first stage.
    for (const LevelIDs level : {Fa, Oa}) {
        EXPECT_EQ(Outcome(level, BotKind::Lose), false) << EnumName(level);
        ASSERT_TRUE(RunUntil([] { return !GameDataManager::IsHandHurt(); }, 5));
        // Index 0 stands for a single plaster, so neither edition may have added a second one by
        // the time the hurt has cleared.
        EXPECT_EQ(GameDataManager::CurrentHandPlasterIndex(), 0);
    }
}

TEST_F(ShredderTest, AnEarlyReleaseEndsNothingAndOnlyWhatMetTheTeethIsGone) {
    StartLevel(Fa);
    PushUntil([] { return Thing().Object().Position().y < 0.7f; });
    RunSeconds(0.8);
    EXPECT_TRUE(Thing().IsInPlay());
    EXPECT_FALSE(Thing().DummyMesh->IsActive());
    const auto shredded = std::ranges::count_if(Thing().ObjectPieces, [](auto piece) { return piece->Shredded; });
    // Between 8 and 16 pieces may be shredded at this depth; the exact number is left open. The
    // next check is strict: a piece is hidden exactly when it is shredded.
    EXPECT_NEAR(shredded, 12, 4);
    for (const auto& piece : Thing().ObjectPieces) EXPECT_EQ(piece->Object().IsActive(), !piece->Shredded);
    EXPECT_EQ(Bridge().ShredderMachines[0]->ShredParticle->Rate(), 0);
}

TEST_F(ShredderTest, TheFailLineEndsTheBasicEditionWithoutARelease) {
    StartLevel(Fa);
    // The hurt flag itself is the stop condition, so it has to rise while the finger is still
    // down. The height read afterwards shows that the thing stayed at the line.
    PushUntil(GameDataManager::IsHandHurt);
    EXPECT_NEAR(Thing().Object().Position().y, -0.1f, 0.02f);
}

TEST_F(ShredderTest, AFailedMiddleStageCostsAPlasterButNotTheLevel) {
    StartLevel(Oc);
    PushUntil(IsSafe);
    EXPECT_EQ(LevelManager::Session()->Score(), 90);
    // Drags straight after the first win, before the next stage has been waited for. That movement
    // must not carry over: the new thing still starts at its full height of 1.3.
    Drag({{540, 1500}, {540, 300}}, 40);
    ASSERT_TRUE(RunUntil([] { return Thing().IsInPlay(); }, 1));
    EXPECT_FLOAT_EQ(Thing().Object().Position().y, 1.3f);

    // Fails the middle stage. It costs the first plaster, index 0, and the score still reads 90
    // after the last stage's push, yet the level ends as won.
    PushUntil(IsTooFar);
    ASSERT_TRUE(RunUntil([] { return Thing().IsInPlay(); }, 1.1));
    EXPECT_EQ(GameDataManager::CurrentHandPlasterIndex(), 0);
    PushUntil(IsSafe);
    EXPECT_EQ(LevelManager::Session()->Score(), 90);
    EXPECT_EQ(RunToOutcome(5), true);
}

TEST_F(ShredderTest, EachEditionShowsTheSkinWonForIt) {
    for (const auto& [level, skin] : {std::pair{Fa, 1}, {Oa, 2}}) {
        StartLevel(level);
        // Both editions get a selection in both levels, with different items. Skin 1 in Fa and
        // skin 2 in Oa therefore show that each level reads its own edition's choice and not the
        // other's.
        RewardedObjectManager::SelectItem(MiniGameTypes::ShredderMachineASMR, 1);
        RewardedObjectManager::SelectItem(MiniGameTypes::ShredderMachineExtendedEdition, 2);
        Scenes::Find<ShredderMachineMinigameManager>()->HandleRewardedObject();
        for (int item = 0; item < 3; ++item) EXPECT_EQ(Bridge().ShredderMachines[item]->IsLive(), item == skin);
    }
}

TEST_F(ShredderTest, AnExtendedLevelOfOneStageIsRefused) {
    StartLevel(Oa);
    auto& level = *Scenes::Find<ExtendedShredder::ShredderMachineLevelManager>();
    // Cuts a working level down to one stage, so that the stage count alone is what `Initialize`
    // refuses with a `std::logic_error`.
    level._levelObjects.resize(1);
    EXPECT_THROW(level.Initialize(*Bridge().InputManager, *Bridge().ShredderMachines[0]), std::logic_error);
}

TEST_F(ShredderTest, OneStraightDragFromTheHandWinsEveryStageOnEveryShapeOfScreen) {
    // Above the banner.
    constexpr float kLowestFinger = 150;
    for (const glm::ivec2& window : {glm::ivec2{540, 960}, {540, 720}, {540, 1260}}) {
        for (const LevelIDs level : {Fa, Fb, Fc, Oa, Ob, Oc, Od}) {
            StartLevel(level);
            Screen::SetWindowSize(window);
            const std::string where = std::string(EnumName(level)) + " at " + std::to_string(window.y);
            // The hand shows the first stage: its press, its drag and its lift, which a player copies, at its pace.
            const std::vector<HandMovement> shown = WatchHand(2);
            ASSERT_THAT(shown, testing::SizeIs(3)) << where;
            ASSERT_GT(shown[1].to.y, kLowestFinger) << where;
            // The press and the drag are copied first and the lift only after the check, because
            // the bar has to be green while the finger is still down.
            CopyHand(std::span(shown).first(2));
            ASSERT_TRUE(IsSafe()) << where << ", as the hand shows";
            CopyHand(std::span(shown).last(1));
            // Later stages start nearer the teeth, so a player drags those until the bar turns green, from where the
            // hint lays the hand for each.
            const auto& hand = Scenes::Find<TouchHint>()->Object().Require<EasyTutorialHandler>()._tutorialPhases[0];
            // The last stage's thing goes with the level.
            const auto inPlay = [] {
                const auto* stage = Scenes::Find<ShredderMachineLevelManager>();
                return stage && stage->ObjectController && Thing().IsInPlay();
            };
            // One round for each later stage; the loop ends when no thing comes into play within
            // the limit, after the last stage.
            while (RunUntil(inPlay, 2)) {
                RunSeconds(0.2);
                Vector2 finger(Bridge().Camera->WorldToScreenPoint(hand.FromObject->Position()));
                const Vector2 to(Bridge().Camera->WorldToScreenPoint(hand.ToObject->Position()));
                ASSERT_GT(to.y, kLowestFinger) << where;
                Input::Feed::FingerDown(0, finger);
                for (; finger.y > kLowestFinger && !IsSafe(); finger.y -= 10) {
                    _playtest->Step();
                    Input::Feed::FingerMove(0, finger);
                }
                // The loop leaves its last move unprocessed, since it steps before it moves.
                // Without this step the bar would be read one move too early.
                _playtest->Step();
                ASSERT_TRUE(IsSafe()) << where;
                Input::Feed::FingerUp(0);
            }
            EXPECT_EQ(RunToOutcome(5), true) << where;
        }
    }
}

TEST_F(ShredderTest, AScriptThatDoesWhatTheTracedHandShowsWinsAtEverySmoothing) {
    for (const int smoothness : {10, 15, 20, 30}) {
        for (const auto& [level, window] : {std::pair{Fa, glm::ivec2{540, 960}}, {Oa, {540, 720}}, {Fa, {540, 1260}}}) {
            // The smoothness reaches the game through a config file made for this case, which is
            // removed at the end of the round. Tracing and replaying share these options, so both
            // run with the same smoothness and window.
            const Options game{
                .config = ConfigWith({{"ShredderSmoothness", smoothness}}), .size = window, .level = level};
            const std::vector<HandMovement> hand = TraceHand(game);
            SCOPED_TRACE(fmt::format("{} at {}, smoothness {}", EnumName(level), window.y, smoothness));
            ASSERT_THAT(hand, testing::SizeIs(3));
            EXPECT_EQ(hand[0].action, "press");
            EXPECT_EQ(hand[1].action, "drag");
            EXPECT_EQ(hand[2].action, "lift");
            EXPECT_TRUE(hand[2].loop);
            StartScript(game, CopyGesture(hand));
            // The hand shows the extended edition's first stage, which scores when it is won.
            if (level == Oa) {
                // Winning one stage does not end the extended level, so a score above 0 is the
                // sign of success here instead of an outcome.
                EXPECT_TRUE(RunUntil([] { return LevelManager::Session()->Score() > 0; }, 10));
            } else {
                EXPECT_EQ(RunToOutcome(10), true) << CopyGesture(hand);
            }
            std::filesystem::remove(game.config);
        }
    }
}

}  // namespace
