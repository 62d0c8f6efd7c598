/*
 * Checks planing wood with a simulated finger, and the geometry of spirals and coiled ropes. The
 * plane tests press once the level has run for 1.1 seconds, move the finger frame by frame and
 * judge the result by the count of wood left, the loose shavings and whether the tool is still in
 * play. The spiral tests build their objects without starting a level and compare points, volume
 * and height with computed numbers.
 */
#include "engine/geometry/mesh_tools.h"
#include "engine/input/input.h"
#include "engine/paint/change_counter.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/plane/japanese_plane_controller.h"
#include "minigames/plane/spiral_curve.h"
#include "minigames/plane/spiral_plot.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

namespace {

using namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts;
using enum LevelIDs;

class PlaneTest : public PlaytestFixture {
protected:
    static JapanesePlaneLevelManager& Level() { return JapanesePlaneController::Instance->CurrentLevel(); }
    static ToolController& Tool() { return *Level()._toolController; }
    static int WoodLeft() { return Level()._paintCounter->Count(); }
    // Takes a mesh collider as the mark of a shaving that has come loose, so nothing else in the
    // scene may carry one.
    static int LooseShavings() { return static_cast<int>(Scenes::FindAll<MeshCollider>().size()); }

    void StartAndPress() {
        StartLevel(Da);
        RunSeconds(1.1);
        Input::Feed::FingerDown(0, _finger);
        _playtest->Step();
    }

    void Drag(Vector2 pixelsPerFrame, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            // The finger's place is kept across calls, so a later press begins where the last drag
            // ended.
            Input::Feed::FingerMove(0, _finger += pixelsPerFrame);
            _playtest->Step();
        }
    }

    void Release() {
        Input::Feed::FingerUp(0);
        RunSeconds(0.1);
    }

    Vector2 _finger{540, 500};
};

TEST_F(PlaneTest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Da, Db, Dc, Dd, De, Df});
}

TEST_F(PlaneTest, ThePushCutsAndOnlyAClearPullLiftsTheBlade) {
    StartAndPress();
    const int whole = WoodLeft();
    Drag({8, 0}, 10);
    EXPECT_EQ(WoodLeft(), whole);
    Drag({0, 8}, 10);
    EXPECT_LT(WoodLeft(), whole);
    Drag({0, -1});
    EXPECT_TRUE(Tool()._paintSphere->IsActive());
    Drag({0, -2});
    EXPECT_FALSE(Tool()._paintSphere->IsActive());
}

TEST_F(PlaneTest, AShavingFallsWhenItIsLongOrTheFingerLiftsButAnEmptyOneLeavesNothing) {
    StartAndPress();
    Release();
    Tool()._spiralGenerator->ReleaseSpiral();
    Tool()._spiralGenerator->ReleaseSpiral();
    EXPECT_EQ(LooseShavings(), 0);

    Tool()._spiralGenerator->GenerateNewSpiral();
    Input::Feed::FingerDown(0, _finger);
    // 55 frames of 12 pixels make 660, long enough for one shaving to fall on the way; the lift
    // drops the rest as a second.
    Drag({0, 12}, 55);
    EXPECT_EQ(LooseShavings(), 1);
    Release();
    EXPECT_EQ(LooseShavings(), 2);
    EXPECT_TRUE(Tool().IsInPlay());
}

TEST_F(PlaneTest, LiftingTheFingerEndsItSoonerThanPlaningOnAndItEndsOnce) {
    StartAndPress();
    int completions = 0;
    Tool().OnComplete.Subscribe(*this, [&] { ++completions; });
    // The limit is set to the wood there is now, so the drag meets it at once and what is tested
    // is that the end waits for the lift.
    Level()._finishValue = WoodLeft();
    Drag({0, 10}, 10);
    EXPECT_TRUE(Tool().IsInPlay());
    Release();
    EXPECT_FALSE(Tool().IsInPlay());
    JapanesePlaneController::Instance->ControlFinishCondition();
    RunSeconds(1.2);
    EXPECT_EQ(completions, 1);
}

using SpiralTest = EngineFixture;

TEST_F(SpiralTest, ItIsASolidRibbonThatRisesByItsOffsetEachTurn) {
    Spiral& spiral = NewObject().Add<Spiral>();
    EXPECT_EQ(spiral.VertexCount(), 4 * 426);
    const Mesh& mesh = *spiral.Object().Require<MeshRenderer>().mesh;
    EXPECT_THAT(mesh.vertices[4 * 45].position - mesh.vertices[0].position, IsNear(Vector3(0, 2, 0), 1e-3f));
    EXPECT_TRUE(MeshTools::IsClosed(mesh));
    // Cross section 1.5 by 0.5, times the way round at radius 5, times 424 steps at 45 to a turn:
    // about 222.
    EXPECT_NEAR(MeshTools::Volume(mesh), 1.5f * 0.5f * Math::kTau * 5 * 424 / 45, 3);
    EXPECT_NEAR(spiral.GetPlacementAlongLength(1).position.y, 424 * 2 / 45.0f, 1e-3f);
}

TEST_F(SpiralTest, PlotsFollowItAndOneTooShortToMeasureKeepsThemAtItsStart) {
    SceneObject& object = NewObject();
    SceneObject& marker = NewObject();
    Spiral& spiral = object.Add<Spiral>();
    object.Add<SpiralPlotter>();
    object.Add<SpiralPlot>().plots = {{"Middle", 0.5f, marker}};
    spiral.Refresh();
    EXPECT_NEAR(marker.Position().y, 213 * 2 / 45.0f, 1e-3f);
    for (const float length : {0.02f, 0.0f, -1.0f}) {
        spiral.length = length;
        spiral.Refresh();
        EXPECT_THAT(marker.Position(), IsNear(Vector3(5, 0, 0), 1e-4f)) << length;
    }
    // The plotter's object was given no spiral, and the answer then is a placement at (1, 1, 1).
    EXPECT_EQ(NewObject().Add<SpiralPlotter>().GetSpiralPlacement(0.3f).position, Vector3(1));
}

TEST_F(SpiralTest, ARopeIsCoiledWithHandlesAlongTheCoil) {
    NewObject().Add<SpiralCurve>();
    Rope& rope = NewObject().Add<Rope>();
    rope.Object().Add<SpiralCurve>().Generate();
    ASSERT_EQ(rope.Path.size(), 30u);
    // This point lies 0.25 from the coil's axis, 0.0073 and 0.2499 being its two sides.
    EXPECT_THAT(rope.Path[2].position, IsNear(Vector3(-0.0073f, 0.08f, 0.2499f), 1e-3f));
    EXPECT_THAT(rope.Path[0].outHandle, IsNear(Vector3(0, 0.0107f, 0.0667f), 1e-3f));
}

}  // namespace
