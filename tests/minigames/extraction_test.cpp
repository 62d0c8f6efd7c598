/*
 * Checks the extracting tool through simulated fingers, through the tutorial hand's own movements
 * and by collecting pieces directly. Finger tests press, drag and lift, and then look at where the
 * tool stands and whether its collider is on. Tests about what follows a cleared part skip the
 * stroke and hand the tool's collider to the pieces themselves.
 */
#include "core/framework/touch_hint.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "minigames/extraction/asmr_extracting_minigame_manager.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated;
using enum LevelIDs;

class ExtractionTest : public PlaytestFixture {
protected:
    static ASMR_ExtracterBehaviour& Tool() { return *Scenes::Find<ASMR_ExtracterBehaviour>(); }
    static ObjectPart& Part(int index) { return Tool().ObjectBehaviour->PartParents.at(index); }

    // Collects the part's pieces by calling their trigger handler with the tool's collider, so
    // neither physics nor a finger is involved and a part can be emptied out of order, even twice.
    static void Empty(ObjectPart& part) {
        for (const auto& piece : part.PartPieces) piece->OnTriggerEnter(Tool().Object().Require<BoxCollider>());
    }
};

TEST_F(ExtractionTest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Ma, Mb, Mc, Md});
}

TEST_F(ExtractionTest, TheToolKeepsToItsPartAndGoesHomeHarmlessly) {
    StartLevel(Md);
    RunSeconds(0.5);
    Input::Feed::FingerDown(0, {300, 500});
    RunSeconds(0.3);
    for (int frame = 0; frame < 60; ++frame) {
        Input::Feed::FingerMove(0, {300 + 12 * frame, 500 + 5 * frame});
        _playtest->Step();
    }
    // By now the finger is at x 1008, and the tool has stopped at the edge of its part instead of
    // following.
    EXPECT_NEAR(Tool().Object().Position().x, Part(0).MaxX, 0.01f);

    Input::Feed::FingerUp(0);
    RunSeconds(0.3);
    EXPECT_THAT(Tool().Object().Position(), IsNear(Tool().initTransform->Position(), 1e-3f));
    EXPECT_FALSE(Tool().Object().Require<BoxCollider>().IsEnabled());
}

TEST_F(ExtractionTest, ATapShorterThanTheLeanStillPutsTheToolAway) {
    StartLevel(Ma);
    RunSeconds(0.5);
    Input::Feed::FingerDown(0, {300, 500});
    RunSeconds(0.1);
    Input::Feed::FingerUp(0);
    RunSeconds(0.5);
    EXPECT_FALSE(Tool().Object().Require<BoxCollider>().IsEnabled());
    EXPECT_THAT(Tool().Object().EulerAngles(), IsNear(Tool().initTransform->EulerAngles(), 1e-2f));
}

TEST_F(ExtractionTest, APlayerWhoDoesWhatTheHandShowsClearsEachLevelInAFewStrokes) {
    for (const auto& [level, mostStrokes] : {std::pair{Ma, 6}, {Mb, 8}, {Mc, 6}, {Md, 3}}) {
        StartLevel(level);
        const auto left = [] {
            return std::ranges::count_if(Tool().ObjectBehaviour->PartParents, [](const ObjectPart& part) {
                return std::ranges::any_of(part.PartPieces, [](const auto& piece) { return !piece->Collected(); });
            });
        };
        int strokes = 0;
        // The loop may go past the limit, which ends it and lets the check below report the level
        // by name.
        while (left() > 0 && strokes <= mostStrokes) {
            const std::vector<HandMovement> shown = WatchHand(3);
            ASSERT_FALSE(shown.empty()) << "no hand after " << strokes << " strokes on " << EnumName(level);
            strokes += CopyHand(shown);
        }
        EXPECT_LE(strokes, mostStrokes) << EnumName(level);
        EXPECT_EQ(RunToOutcome(3), true) << EnumName(level);
    }
}

TEST_F(ExtractionTest, TheToolRestsAtTheFootOfTheNextLaneWithoutTheHand) {
    for (const LevelIDs level : {Ma, Mc}) {
        StartLevel(level);
        // With the hand gone, a change of the tool's resting place cannot be the hand's doing.
        Scenes::Find<TouchHint>()->Object().SetActive(false).Destroy();
        // All but the rightmost seed of the first part.
        std::vector<Handle<ASMR_ExtractingPieceBehaviour>> seeds = Part(0).PartPieces;
        // This list is a copy, so sorting and shortening it leaves the part's own order alone.
        std::ranges::sort(seeds, {}, [](const auto& seed) { return seed->Object().Position().x; });
        const float last = seeds.back()->Object().Position().x;
        // Were the last seed nearer than this, the tolerance of 0.1 below could pass without the
        // tool's home having moved.
        ASSERT_GT(last - Tool().initTransform->Position().x, 0.2f) << EnumName(level);
        seeds.pop_back();
        for (const auto& seed : seeds) seed->OnTriggerEnter(Tool().Object().Require<BoxCollider>());
        RunSeconds(0.1);
        EXPECT_NEAR(Tool().initTransform->Position().x, last, 0.1f) << EnumName(level);
    }
}

TEST_F(ExtractionTest, TheHandsStrokeTakesTheToolAsFarAtAnyFrameRate) {
    std::vector<float> reaches;
    for (const double fps : kFrameRates) {
        StartLevel(Ma);
        // Its press, its drag and its lift.
        const std::vector<HandMovement> shown = WatchHand(2);
        ASSERT_THAT(shown, testing::SizeIs(3));
        CopyHand(std::span(shown).first(1), 1 / fps);
        // Measured from after the press to the end of the drag, so the tool's approach and its
        // return stay out of the distance.
        const Vector3 start = Tool().Object().Position();
        CopyHand(std::span(shown).subspan(1, 1), 1 / fps);
        reaches.push_back(glm::distance(start, Tool().Object().Position()));
        CopyHand(std::span(shown).last(1), 1 / fps);
    }
    // The tool moves only as the finger does, so it ends a little nearer the finger when the steps are coarse.
    EXPECT_THAT(reaches, testing::Each(testing::FloatNear(reaches[0], 0.04f * reaches[0])));
}

TEST_F(ExtractionTest, TheLastSeedPutsAToolStillHeldAway) {
    StartLevel(Mc);
    Input::Feed::FingerDown(0, {540, 900});
    RunSeconds(0.3);
    for (int part = 0; part < 2; ++part) Empty(Part(part));
    // The finger is still down here; clearing the last part has to put the tool away by itself.
    RunSeconds(0.28);
    EXPECT_FALSE(Tool().Object().Require<BoxCollider>().IsEnabled());
    EXPECT_THAT(Tool().Object().EulerAngles(), IsNear(Tool().initTransform->EulerAngles(), 1e-2f));
    Input::Feed::FingerUp(0);
}

TEST_F(ExtractionTest, APartEmptiedOutOfTurnCountsOnceAndLeavesTheRestInReach) {
    StartLevel(Md);
    bool finished = false;
    Scenes::Find<ASMR_ExtractingLevelManager>()->OnLevelFinish.Subscribe(*this, [&] { finished = true; });
    Empty(Part(2));
    // If the second emptying counted again, the parts would add up to three once Part(1) is done,
    // and the level would finish with Part(0) still full.
    Empty(Part(2));
    // The reach shrinks on the right to the next full part and still covers the first one on the
    // left.
    EXPECT_EQ(Tool().MaxX, Part(1).MaxX);
    EXPECT_LE(Tool().MinX, Part(0).MinX);
    Empty(Part(1));
    EXPECT_FALSE(finished);
    Empty(Part(0));
    EXPECT_TRUE(finished);
}

}  // namespace
