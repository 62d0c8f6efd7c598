/*
 * Moves a brush over a board and measures the painted area through a counter on the same surface,
 * first for strokes that follow the brush and then for a ray cast from it.
 */
#include "engine/geometry/model.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paint_brush.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace {

/// A board of 2 by 2 metres with its top at y = 0, modelled at half that width.
class PaintTest : public EngineFixture {
protected:
    PaintTest() {
        Mesh mesh = Shape::RoundedBox({1, 1, 2}, 0);
        MeshTools::PlanarUvs(mesh, Axis::Y);
        SceneObject& board = NewObject("Board", {0, -0.5f, 0}).SetLocalScale({2, 1, 1});
        board.Add<BoxCollider>(mesh.ComputeBounds());
        _counter = board.Add<ChangeCounter>(board.Add<PaintableTexture>(Share(mesh)));
        _brush = NewObject("Brush").Add<PaintBrush>();
        _brush->Softness = 0;
    }

    float PaintedArea() {
        RunFrames(2);
        // The top measures 2 by 2, so the painted share times 4 is an area.
        return 4.0f * _counter->Count() / _counter->Total();
    }

    Handle<ChangeCounter> _counter;
    Handle<PaintBrush> _brush;
};

TEST_F(PaintTest, AStrokeIsJoinedBetweenFramesButNotAcrossALift) {
    // The brush marks a disc of radius 0.1. Moving it by 0.8 sweeps 0.8 by 0.2, the 0.16 below,
    // between two half discs.
    constexpr float kDot = Math::kPi * 0.01f;
    EXPECT_NEAR(PaintedArea(), kDot, 0.002f);
    _brush->Object().SetPosition({0.8f, 0, 0});
    EXPECT_NEAR(PaintedArea(), kDot + 0.16f, 0.006f);
    _brush->Object().SetActive(false).SetPosition({0, 0, 0.5f});
    const float lifted = PaintedArea();
    // Were the strokes joined, the line to this place would add far more than one dot.
    _brush->Object().SetPosition({0, 0, -0.5f}).SetActive(true);
    EXPECT_NEAR(PaintedArea(), lifted + kDot, 0.002f);
}

TEST_F(PaintTest, ARayPaintsWhereItHitsAndACounterKeepsToItsRegion) {
    auto& remaining = NewObject().Add<ChangeCounter>(*_counter->Surface);
    remaining.CountsRemaining = true;
    remaining.Region = [](Vector3 point) { return point.x > 0; };
    EXPECT_EQ(remaining.Count(), 0);
    _brush->Shape = BrushShape::Box;
    _brush->Reach = Vector3(0.5f);
    _brush->RayLength = 10;
    // Level, the ray passes over the board; turned by 90 degrees it points down and paints a
    // square 1 wide. Half of that lies at x > 0, which is 0.5 of 2, so 0.75 of the region remains.
    _brush->Object().SetPosition({0, 3, 0});
    EXPECT_EQ(PaintedArea(), 0);
    EXPECT_EQ(remaining.Count(), _counter->Total() / 2);
    _brush->Object().SetEulerAngles({90, 0, 0});
    EXPECT_NEAR(PaintedArea(), 1, 0.02f);
    EXPECT_NEAR(remaining.Count(), 0.75 * remaining.Total(), 200);
}

}  // namespace
