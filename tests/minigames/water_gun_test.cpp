/*
 * Drives the water gun level with simulated touches and checks the jet, the mud, the bar and the
 * movement of the gun. A press starts the water; once it lands, the brush paints the mud's mask,
 * the counter counts the change and the bar shows that count as a share of the paint value. The
 * gun itself follows an unsmoothed target, which the tests read to measure its lag and its limits.
 * The bar is also tried by itself, without a level.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paint_brush.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "minigames/water_gun/cleaning_sander_canvas_bar.h"
#include "minigames/water_gun/water_gun_controller.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

namespace {

using namespace MiniGame::SpinningSanderCleaning_Minigame;
using Scripts::CleaningSanderCanvasBar;

using WaterGunTest = PlaytestFixture;

TEST_F(WaterGunTest, ItIsWonByTouchAlone) {
    ExpectWonByTouchAlone({LevelIDs::Ba});
}

TEST_F(WaterGunTest, OnlyWhatTheJetStrikesComesCleanAndTheBarFollows) {
    StartLevel(LevelIDs::Ba);
    RunSeconds(1);
    const CleaningSanderCanvasBar& bar = *Scenes::Find<CleaningSanderCanvasBar>();
    ChangeCounter& counter = *bar._counterBehaviour->Counter;
    Input::Feed::FingerDown(0, {540, 700});
    RunSeconds(0.25);
    EXPECT_EQ(counter.Count(), 0) << "the water is still on its way";
    // The first paint has to land between 0.25 and 0.45 s after the press.
    RunSeconds(0.2);
    ASSERT_GT(counter.Count(), 0);
    // A count of 300 against a PaintValue of 1200 would fill the bar to 0.25.
    EXPECT_FLOAT_EQ(bar._canvasElements.Bar->fillAmount, counter.Count() / bar._counterBehaviour->PaintValue);

    PaintableTexture& mud = *counter.Surface;
    // Has to be looked up while the finger is down: once it has lifted, no brush is found.
    const PaintBrush& brush = *Scenes::Find<PaintBrush>();
    const Vector3 struck = mud.Object().InverseTransformPoint(brush.Tip().value());
    // The longest of the three reaches serves as the radius around the struck point. A reach of
    // (0.2, 0.3, 0.1) gives 0.3, so a texel 0.25 away along x is left out of the check and one
    // 0.35 away must be untouched.
    const float reach = std::max({brush.Reach.x, brush.Reach.y, brush.Reach.z});
    const auto elsewhere = mud.TexelsWhere([&](Vector3 point) { return glm::distance(point, struck) > reach; });
    EXPECT_TRUE(std::ranges::none_of(elsewhere, [&](auto texel) { return mud.Mask()[texel] > 0; }));

    Input::Feed::FingerUp(0);
    RunSeconds(0.1);
    EXPECT_EQ(Scenes::Find<PaintBrush>(), nullptr);
}

TEST_F(WaterGunTest, TheWaterStopsWhenTheFingerLiftsHoweverShortTheTap) {
    StartLevel(LevelIDs::Ba);
    RunSeconds(1);
    const WaterGunController& gun = *Scenes::Find<WaterGunController>();
    const ChangeCounter& counter = *Scenes::Find<CleaningSanderCanvasBar>()->_counterBehaviour->Counter;
    Input::Feed::FingerDown(0, {540, 700});
    // Shorter than the water's flight, which takes more than 0.25 s, so the finger lifts before
    // anything has landed. The 0.5 s that follow are long enough for a jet that had not been
    // stopped to reach the mud.
    RunSeconds(0.1);
    Input::Feed::FingerUp(0);
    RunSeconds(0.5);
    EXPECT_FALSE(gun._painter->IsActive());
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(gun._waterParticle->Rate(), 0);
    for (const LineRenderer* stream : gun._object->GetAllInChildren<LineRenderer>()) EXPECT_FALSE(stream->IsEnabled());
}

TEST_F(WaterGunTest, ADragRightAndUpMovesAndTiltsTheGunWithinItsLimits) {
    StartLevel(LevelIDs::Ba);
    const WaterGunController& gun = *Scenes::Find<WaterGunController>();
    // Read before the drag, because the gun's X must come out unchanged.
    const float x = gun._object->Position().x;
    RunSeconds(0.1);
    Input::Feed::FingerDown(0, {200, 500});
    // Gives the press a frame of its own before the finger moves.
    _playtest->Step();
    Input::Feed::FingerMove(0, {1000, 1300});
    RunSeconds(1);
    // The _x limits bound the gun's height and the _y limits its Z: the drag up ends at _xMax, the
    // drag to the right at _yMin.
    EXPECT_THAT(gun._object->Position(), IsNear(Vector3(x, gun._xMax, gun._yMin), 1e-2f));
    EXPECT_THAT(Vector2(gun._object->EulerAngles().y, gun._object->EulerAngles().z), IsNear(Vector2(7.5f, 20), 1e-2f));
}

TEST_F(WaterGunTest, TheGunTrailsTheFingerNoFurtherAtAnyFrameRate) {
    std::vector<float> trails;
    for (const double fps : kFrameRates) {
        StartLevel(LevelIDs::Ba);
        RunSeconds(1);
        const WaterGunController& gun = *Scenes::Find<WaterGunController>();
        Stroke({300, 700}, {800, 700}, 0.5, 1 / fps);
        // Measured before the finger lifts, at the end of the stroke, while the gun still lags
        // behind its target.
        trails.push_back(glm::distance(gun._object->Position(), gun._targetPosWithoutLerp->Position()));
        Input::Feed::FingerUp(0);
    }
    // The first frame rate sets the measure. If the gun trails by 0.5 there, it may trail by up to
    // 0.55 at the others; a smaller lag passes as well.
    EXPECT_THAT(trails, testing::Each(testing::Le(trails[0] * 1.1f)));
}

TEST_F(WaterGunTest, PlainSeparateSweepsFinishTheDuck) {
    StartLevel(LevelIDs::Ba);
    RunSeconds(1);
    const WaterGunController& gun = *Scenes::Find<WaterGunController>();
    const Image& bar = *Scenes::Find<CleaningSanderCanvasBar>()->_canvasElements.Bar;
    // Each drag is one stroke at a person's pace, a row lower (or higher) than the last. The person sweeps one way
    // until the gun stops, then back; likewise down and up.
    constexpr int kStrokeFrames = 36, kRow = 50, kPlentyOfDrags = 25;
    float side = -1, rise = 1;
    int drags = 0;
    for (; drags < kPlentyOfDrags && bar.fillAmount < 1; ++drags) {
        // The lengths go round 300, 360, 420 and 480, each centred on x = 540. The first drag
        // heads left, from (690, 600) to (390, 650).
        const float length = 300 + 60.0f * static_cast<float>(drags % 4);
        const Vector2 from(540 - side * length / 2, 600);
        Drag({from, from + Vector2(side * length / 2, rise * kRow / 2), from + Vector2(side * length, rise * kRow)},
             kStrokeFrames / 2);
        RunSeconds(0.3);
        const Vector3 heading = gun._targetPosWithoutLerp->Position();
        // Reads the target rather than the gun, which arrives later. Dragging left raises Z, so a
        // left sweep turns at _yMax and a right sweep at _yMin. Height turns independently of this
        // on the next line.
        if (side < 0 ? heading.z >= gun._yMax : heading.z <= gun._yMin) side = -side;
        if (rise > 0 ? heading.y >= gun._xMax : heading.y <= gun._xMin) rise = -rise;
    }
    EXPECT_EQ(bar.fillAmount, 1) << "after " << drags << " drags";
}

using WaterGunBarTest = EngineFixture;

TEST_F(WaterGunBarTest, ItReadsItsFillAndAFullBarStaysFull) {
    const CleaningSanderCanvasBar::CanvasElements bar{
        {.Amount = NewObject().Add<Text>(), .Bar = NewObject().Add<Image>()}};
    bar.Bar->fillAmount = 0;
    // The order matters: 1.025 is cut to 100%, and the 0.5 after it must not bring the full bar
    // down.
    for (const auto& [value, text] : {std::pair{0.45f, "45%"}, {1.025f, "100%"}, {0.5f, "100%"}}) {
        bar.Show(value);
        EXPECT_EQ(bar.Amount->text, text);
    }
    EXPECT_EQ(bar.Bar->fillAmount, 1);
}

}  // namespace
