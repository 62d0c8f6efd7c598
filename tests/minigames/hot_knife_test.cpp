/*
 * Cuts vegetables on a moving belt with a simulated finger and checks slices, belt, blade and
 * outcome together. Holding the finger lowers the knife and lifting lets it rise, so the length of
 * a stroke decides how deep it cuts. A slice that is only partly cut holds the belt until a stroke
 * has gone through it; a disabled knife collider is what the tests take as the sign that cutting
 * is over. Feed and Stroke set up positions and cuts by hand, while other tests leave the playing
 * to a bot or to the tutorial hand's movements.
 */
#include "engine/geometry/mesh_tools.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/hot_knife/slicer_mini_game_manager.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

namespace {

using namespace HotKnife;
using enum LevelIDs;

class HotKnifeTest : public PlaytestFixture {
protected:
    static SlicerBehaviour& Knife() { return *Scenes::Find<SlicerBehaviour>(); }
    static bool BeltRuns() { return Knife()._processLine->Moving; }
    static SceneObject& Vegetable() { return *SlicerMiniGameManager::Instance()->CurrentSliceableObject().Main; }
    static float FrontZ() { return Vegetable().Require<MeshRenderer>().WorldBounds().min.z; }

    static std::vector<SlicerMiniGameSlicedObject*> Slices() {
        return Scenes::Find<HotKnifeBridge>()->Object().GetAllInChildren<SlicerMiniGameSlicedObject>();
    }

    /// Moves the belt on until this much of the vegetable has passed under the blade.
    static void Feed(float length) {
        SceneObject& line = Knife()._processLine->Object();
        // Subtracting the front's own z as well leaves it at minus the length: with the front at
        // 0.5 and a length of 0.3 the belt moves 0.8 and the front ends at -0.3. A negative length
        // keeps the vegetable short of the blade.
        line.SetPosition(line.Position() - Math::kForward * (FrontZ() + length));
    }

    void Stroke(double holdSeconds, double restSeconds = 0.3) {
        Input::Feed::FingerDown(0, {700, 600});
        RunSeconds(holdSeconds);
        Input::Feed::FingerUp(0);
        RunSeconds(restSeconds);
    }
};

TEST_F(HotKnifeTest, EveryVegetableIsSlicedIntoClosedPiecesThatPileUp) {
    for (const LevelIDs level : {Qa, Qb, Qc, Qd, Qe}) {
        StartLevel(level, BotKind::Win);
        ASSERT_TRUE(RunUntil([] { return !Knife().Collider->IsEnabled(); }, 40)) << EnumName(level);
        RunSeconds(0.9);
        EXPECT_GE(Slices().size(), 8u);
        for (const auto* slice : Slices()) {
            const auto& renderer = slice->Object().Require<MeshRenderer>();
            EXPECT_TRUE(MeshTools::IsClosed(*renderer.mesh));
            // Centres between -1.25 and 0 mean the pieces have dropped but have not gone on
            // falling.
            EXPECT_THAT(renderer.WorldBounds().Center().y, testing::AllOf(testing::Lt(0), testing::Gt(-1.25f)));
        }
        EXPECT_EQ(RunToOutcome(5), true);
    }
}

TEST_F(HotKnifeTest, TheVegetableWaitsUnderTheBladeForItsFirstCut) {
    EXPECT_EQ(Outcome(Qa, BotKind::Idle, 30), std::nullopt);
    const float front = FrontZ();
    EXPECT_LT(front, 0);
    EXPECT_FALSE(BeltRuns());
    Stroke(1.2);
    ASSERT_EQ(Slices().size(), 1u);
    EXPECT_TRUE(Slices()[0]->Sliced);
    RunSeconds(1);
    EXPECT_LT(FrontZ(), front);
}

TEST_F(HotKnifeTest, TheBeltWaitsAtItsEndForTheKnifeUntilTheVegetableIsCutDownToItsRoot) {
    // A tap anywhere, or one cut and no more: either way the rest waits within a slice of the blade.
    constexpr double kTap = 0.1, kCut = 1.2;
    for (const auto& [level, hold] :
         {std::pair{Qa, kTap}, {Qb, kTap}, {Qc, kTap}, {Qd, kTap}, {Qe, kTap}, {Qa, kCut}}) {
        const std::string what = std::string(EnumName(level)) + (hold == kTap ? " after a tap" : " after a cut");
        StartLevel(level);
        Stroke(hold);
        EXPECT_EQ(RunToOutcome(25), std::nullopt) << what;
        EXPECT_FALSE(BeltRuns()) << what;
        // The front may pass the knife by one longest slice at most, plus 0.01 of slack.
        EXPECT_GE(FrontZ(), Knife().Object().Position().z - Knife()._longestSlice - 0.01f) << what;
        for (int strokes = 0; Knife().Collider->IsEnabled() && strokes < 20; ++strokes) Stroke(kCut, 0.6);
        EXPECT_GE(Slices().size(), 4u) << what;
        EXPECT_EQ(RunToOutcome(5), true) << what;
    }
}

TEST_F(HotKnifeTest, APlayerWhoDoesWhatTheHandShowsEachTimeItShowsWinsEveryLevel) {
    constexpr int kMostStrokes = 12;
    for (const LevelIDs level : {Qa, Qb, Qc, Qd, Qe}) {
        StartLevel(level);
        const Handle<SlicerBehaviour> knife = Knife();
        // The handle is tested before it is followed, because the knife may be gone once the level
        // has ended.
        const auto over = [&] { return !knife || !knife->Collider->IsEnabled(); };
        int strokes = 0;
        // Between strokes the belt carries the vegetable on, and the last of it may go.
        while (RunUntil([&] { return over() || !BeltRuns(); }, 10) && !over() && strokes <= kMostStrokes) {
            const std::vector<HandMovement> shown = WatchHand(5);
            ASSERT_FALSE(shown.empty()) << "no hand after " << strokes << " strokes on " << EnumName(level);
            strokes += CopyHand(shown);
        }
        EXPECT_TRUE(over()) << EnumName(level);
        EXPECT_LE(strokes, kMostStrokes) << EnumName(level);
        EXPECT_EQ(RunToOutcome(5), true) << EnumName(level);
    }
}

TEST_F(HotKnifeTest, AHalfStrokeHoldsTheBeltUntilALaterOneDropsItsSlice) {
    StartLevel(Qa);
    Feed(0.3f);
    Stroke(0.2);
    // The half cut already makes the slice object, not yet marked as sliced. The later stroke
    // completes that same one, so the count stays at one.
    ASSERT_EQ(Slices().size(), 1u);
    EXPECT_FALSE(Slices()[0]->Sliced || BeltRuns());

    Stroke(1.2);
    ASSERT_EQ(Slices().size(), 1u);
    EXPECT_TRUE(Slices()[0]->Sliced && BeltRuns());
}

TEST_F(HotKnifeTest, AStrokeThatOnlyGrazesLetsTheBeltGoOn) {
    StartLevel(Qa);
    Feed(0.005f);
    Stroke(1.2, 0.05);
    // The sound shows that the blade did touch, so the missing slice comes from the cut being too
    // thin.
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::Contains("Slice"));
    EXPECT_TRUE(Slices().empty() && BeltRuns());
}

TEST_F(HotKnifeTest, ACutOnTheWayUpStopsTheBelt) {
    StartLevel(Qa);
    Feed(0.3f);
    // Nothing is pressed, as when the blade is still low after a release.
    Knife().Object().SetPosition(Axis::Y, 0.12f);
    RunSeconds(0.3);
    ASSERT_EQ(Slices().size(), 1u);
    EXPECT_FALSE(BeltRuns());
}

TEST_F(HotKnifeTest, TheBladeCoolsWhileHeldAndGlowsAgain) {
    StartLevel(Qa);
    RunSeconds(0.1);
    // A reference to the live colour, while the next line keeps a copy of how it began.
    const Color& shown = Knife()._changeableMaterial->color;
    const Color hot = shown;
    // No rest after the lift, so the colour is read before it warms again.
    Stroke(1.1, 0);
    EXPECT_NEAR(shown.b, Knife()._originalMaterial->color.b, 0.05f);
    RunSeconds(1.1);
    EXPECT_EQ(shown, hot);
}

TEST_F(HotKnifeTest, TheKnifeSinksAndRisesAsFarInATenthOfASecondAtAnyFrameRate) {
    std::vector<float> sunk, risen;
    for (const double fps : kFrameRates) {
        StartLevel(Qa);
        // Nothing under the blade, which goes down and up the whole way.
        Feed(-1);
        const float top = Knife().Object().Position().y;
        Input::Feed::FingerDown(0, {700, 600});
        RunSeconds(0.1, 1 / fps);
        sunk.push_back(top - Knife().Object().Position().y);
        // Lets the knife reach its lowest point at the default pace, so the rise starts from the
        // same height for each rate.
        RunSeconds(2);
        const float bottom = Knife().Object().Position().y;
        Input::Feed::FingerUp(0);
        RunSeconds(0.1, 1 / fps);
        risen.push_back(Knife().Object().Position().y - bottom);
    }
    EXPECT_THAT(sunk, testing::Each(testing::FloatNear(sunk[0], 1e-3f)));
    EXPECT_THAT(risen, testing::Each(testing::FloatNear(risen[0], 1e-3f)));
    // Had the knife reached the top, the rises would agree whatever the frame rate.
    EXPECT_LT(risen[0], 0.99f * SlicerBehaviour::kStroke);
}

using SliceManagerTest = EngineFixture;

TEST_F(SliceManagerTest, ACutBeforeItHasAnObjectIsHarmless) {
    auto& slicer = NewObject().Add<SliceManager>();
    slicer.StartPos = slicer.EndPos = slicer.Object();
    // The slicer has its start and end points but no object to cut, so it must report that nothing
    // was cut.
    EXPECT_FALSE(slicer.OnKnifeTouchVegetable());
}

}  // namespace
