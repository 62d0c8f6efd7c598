/*
 * Plays the saw levels and checks how the board, the blade and the guiding hand answer to touches
 * and to the blade's key. Begin starts a level, finds the live controllers and gathers the mesh of
 * each offcut the blade reports, so it has to run before a helper that reads _board or _blade.
 * Some tests drag the board or copy the strokes the hand shows; CutByKey places the board directly
 * instead. The results are read back from the scene as lengths, positions, volumes and outcomes.
 */
#include "content/table_saw/saw_models.h"
#include "core/framework/touch_hint.h"
#include "core/managers/game_data_manager.h"
#include "engine/app/screen.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/table_saw/table_saw_minigame_manager.h"
#include "support/playtest_fixture.h"

namespace {

using namespace TableSawMinigame;
using Content::TableSaw::kFenceGap;
using enum LevelIDs;

class TableSawTest : public PlaytestFixture {
protected:
    // Can be called again within a test to go on to another level: both handles are found anew,
    // but _offcuts keeps what earlier levels left in it, so a test that counts per level clears it
    // first.
    void Begin(LevelIDs level) {
        StartLevel(level);
        RunSeconds(0.1);
        _board = Scenes::Find<SliceObjectController>();
        _blade = Scenes::Find<SliceHandler>();
        _blade->OffcutMade.Subscribe(*this, [this](SceneObject& offcut) { _offcuts.push_back(MeshOf(offcut)); });
    }

    static MeshPtr MeshOf(const SceneObject& object) { return object.Require<MeshRenderer>().mesh; }
    MeshPtr BoardMesh() const { return MeshOf(_board->_sliceableObject->Object()); }
    float Length() const { return _board->_sliceableObject->GetColliderSize(); }
    /// How far the board's end sticks out beyond the blade's line.
    float Overhang() const { return _board->Object().Position().z + Length(); }

    // Solves Overhang() == overhang for the board's Z. A board 2 long that should stick out by 0.3
    // goes to Z = -1.7; its X stays as it was.
    void CutByKey(float overhang) {
        _board->Object().SetPosition(Axis::Z, overhang - Length());
        Input::Feed::KeyPress(*_blade->KeyCode);
        _playtest->Step();
    }

    Handle<SliceObjectController> _board;
    Handle<SliceHandler> _blade;
    std::vector<MeshPtr> _offcuts;
};

TEST_F(TableSawTest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Ja, Jb, Jc, Jd, Je});
}

TEST_F(TableSawTest, APlayerWhoDoesWhatTheHandShowsEachTimeItShowsWinsEverySawLevelOnEveryShape) {
    // A board wants a trim and three cuts against the fence: a push, then a draw back, a slide and a push for each.
    constexpr int kMostStrokes = 12;
    for (const glm::ivec2& window : {glm::ivec2{540, 960}, {720, 960}, {540, 1260}, {1080, 2400}}) {
        for (const LevelIDs level : {Jb, Ja, Jc, Jd, Je}) {
            Begin(level);
            Screen::SetWindowSize(window);
            const std::string where =
                std::string(EnumName(level)) + " at " + std::to_string(window.x) + "x" + std::to_string(window.y);
            int strokes = 0;
            // The handle is tested first because Length reads through it. A trim and three cuts
            // come to 1 + 3 * 3 = 10 strokes, so the limit of 12 leaves two spare. The count may
            // pass the limit by the last strokes copied, which ends the loop and fails the check
            // after it.
            while (_board && Length() > _board->_sliceableObject->FinishLine && strokes <= kMostStrokes) {
                const std::vector<HandMovement> shown = WatchHand(5);
                // With nothing to copy the stroke count would stand still, so the test has to stop
                // here rather than go round again.
                ASSERT_FALSE(shown.empty()) << "no hand after " << strokes << " strokes on " << where;
                strokes += CopyHand(shown);
            }
            EXPECT_LE(strokes, kMostStrokes) << where;
            EXPECT_EQ(RunToOutcome(3), true) << where;
        }
    }
}

TEST_F(TableSawTest, AfterALetGoTheHandComesBackWithTheStrokeTheBoardNeedsAndThatStrokeDoesIt) {
    enum class Needs { Push, DrawBack, Slide };
    struct Case {
        const char* board;
        std::vector<Vector2> drag;
        Needs needs;
    };
    // A growing screen y pushes the board towards the blade, a falling y draws it back and a
    // falling x slides it to the fence. Each drag leaves the board in the state its text names.
    for (const auto& [board, drag, needs] : {
             Case{"whole, drawn right back", {{600, 1000}, {600, 600}}, Needs::Push},
             Case{"pushed through as far as it goes", {{600, 600}, {600, 1600}}, Needs::DrawBack},
             Case{"cut and drawn back", {{600, 600}, {600, 1000}, {600, 600}}, Needs::Slide},
             Case{"cut and at the fence", {{600, 600}, {600, 1000}, {600, 600}, {400, 600}}, Needs::Push},
         }) {
        Begin(Ja);
        Drag(drag);
        // Taken after the drag, so that a shorter board later on is the work of the copied stroke
        // alone.
        const float length = Length();
        RunSeconds(0.8);
        EXPECT_EQ(Scenes::FindObject("TutorialHand"), nullptr) << "the player gets a moment first";
        const std::vector<HandMovement> shown = WatchHand(1);
        // Its first stroke: a press, a drag and a lift.
        ASSERT_GE(shown.size(), 3u) << board;
        ASSERT_EQ(shown[1].action, "drag") << board;
        const Vector2 way = shown[1].to - shown[1].from;
        // Copies the first stroke only; a second one, if shown, could otherwise do what the first
        // was meant to do.
        CopyHand(std::span(shown).first(3));
        switch (needs) {
            case Needs::Push:
                EXPECT_GT(way.y, 100) << board;
                EXPECT_LT(Length(), length - 0.1f) << board;
                break;
            case Needs::DrawBack:
                EXPECT_LT(way.y, -100) << board;
                // From where it can slide to the fence.
                EXPECT_LT(_board->Object().Position().x, SliceObjectController::kBladeX) << board;
                break;
            case Needs::Slide:
                EXPECT_LT(way.x, -50) << board;
                EXPECT_LT(_board->RoomToFence(), 0.01f) << board;
                break;
        }
    }
}

TEST_F(TableSawTest, CuttingThroughTheHandFailsAndEarnsAPlaster) {
    EXPECT_EQ(Outcome(Ja, BotKind::Lose), false);
    // The plaster index is polled, as it need not be set yet when the outcome is known.
    EXPECT_TRUE(RunUntil([] { return GameDataManager::CurrentHandPlasterIndex() == 0; }, 5));
}

TEST_F(TableSawTest, TheBoardGoesAsFarAsTheFenceBeforeTheBladeAndNoFurtherThanTheBladeBesideIt) {
    Begin(Ja);
    const float whole = Length();
    Drag({{900, 600}, {300, 300}}, 10);
    EXPECT_EQ(_board->Object().Position().x, -566);
    EXPECT_NEAR(Overhang(), kFenceGap, 1e-3f);

    // The push at x = 900 takes off just the kFenceGap that stuck out, so the new end lies on the
    // blade's line and the overhang is 0. The leg to the left then halts at -561, short of the
    // -566 reached in front of the blade.
    Drag({{900, 400}, {900, 1700}, {300, 1700}}, 40);
    EXPECT_EQ(_board->Object().Position().x, -561);
    EXPECT_NEAR(Length(), whole - kFenceGap, 1e-3f);
    EXPECT_NEAR(Overhang(), 0, 1e-3f);
    EXPECT_EQ(_offcuts.size(), 1u);
}

TEST_F(TableSawTest, AGrazeCutsNothingAndAHundredCutsLeaveClosedMeshes) {
    for (const LevelIDs level : {Ja, Jb, Jd}) {
        _offcuts.clear();
        Begin(level);
        const float volume = MeshTools::Volume(*BoardMesh());
        // None of these may cut: the end lies short of the blade, on its line, or a mere 0.01
        // beyond it.
        for (const float overhang : {-0.05f, 0.0f, 0.01f}) CutByKey(overhang);
        EXPECT_TRUE(_offcuts.empty());

        // The slice is 1.23% of the diagonal of the board's present bounds, worked out again for
        // each cut, so it gets thinner as the board gets shorter.
        for (int cut = 0; cut < 100; ++cut) CutByKey(0.0123f * glm::length(BoardMesh()->ComputeBounds().Size()));
        ASSERT_EQ(_offcuts.size(), 100u);
        // What is left of the board joins the offcuts, so that the volumes add up to the whole
        // board measured before the first cut.
        _offcuts.push_back(BoardMesh());
        float sum = 0;
        for (const MeshPtr& mesh : _offcuts) {
            // Checked before the volume is added, since a mesh with holes has no meaningful
            // volume.
            ASSERT_TRUE(MeshTools::IsClosed(*mesh)) << EnumName(level);
            sum += MeshTools::Volume(*mesh);
        }
        EXPECT_NEAR(sum, volume, volume * 0.005f);
    }
}

TEST_F(TableSawTest, AHandHitAfterTheLastCutChangesNothing) {
    Begin(Ja);
    // Leaves a board 0.8 long: one of length 3 would stick out by 2.2 and lose that much.
    CutByKey(Length() - 0.8f);
    _playtest->Step();
    _board->Object().SetPosition({-563.5f, 0, -0.5f});
    EXPECT_EQ(RunToOutcome(5), true);
    // The win alone would not show that the hit went unnoticed, so the cry must be missing from
    // the traced sounds too.
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::Not(testing::Contains("Aaahhh")));
}

}  // namespace
