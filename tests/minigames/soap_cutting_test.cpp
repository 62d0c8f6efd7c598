/*
 * Plays the soap levels by dragging a knife down the screen and compares the knife's z with that
 * of the visible cut. `Begin` must run before `Pull`, `KnifeZ` or `CutZ`, because it finds the
 * level and puts the finger down; the frame rate test does both itself.
 */
#include "engine/input/input.h"
#include "minigames/soap/soap_cutting_manager.h"
#include "support/playtest_fixture.h"

namespace {

using enum LevelIDs;

class SoapCuttingTest : public PlaytestFixture {
protected:
    void Begin() {
        StartLevel(Ha);
        _level = Scenes::Find<Soap_LevelData>();
        RunSeconds(0.1);
        Input::Feed::FingerDown(0, _finger);
        _playtest->Step();
    }

    /// One drag event in each of `frames` frames.
    void Pull(float pixels, int frames = 1) {
        for (; frames > 0; --frames) {
            Input::Feed::FingerMove(0, _finger += Vector2(0, pixels));
            _playtest->Step();
        }
    }

    float KnifeZ() const { return _level->_knife->Object().Position().z; }
    /// Where the top layer is seen to be cut.
    float CutZ() const {
        // The cut is the clip plane on the top layer's first material. `value()` throws if that
        // material has no clip.
        return _level->_soap->_layers[0]->Object().Require<MeshRenderer>().materials[0]->clip.value().position.z;
    }

    Handle<Soap_LevelData> _level;
    Vector2 _finger{540, 1500};
};

TEST_F(SoapCuttingTest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({Ha, Hb, Hc, Hd});
}

TEST_F(SoapCuttingTest, AFastDragIsCappedAndTheKnifeKeepsToItsPath) {
    Begin();
    const float start = KnifeZ();
    Pull(-100);
    EXPECT_NEAR(start - KnifeZ(), 0.015f, 1e-5f);
    // Ten pulls of 30 pixels go back further than the knife came, so it passes its start and has
    // to be held at `_maxZ`.
    Pull(30, 10);
    EXPECT_GT(KnifeZ(), start);
    EXPECT_LE(KnifeZ(), _level->_knife->_maxZ);
}

TEST_F(SoapCuttingTest, AFastDragTakesTheKnifeAsFarAtAnyFrameRate) {
    // 2000 pixels a second, beyond the cap even at 60 frames a second.
    std::vector<float> travels;
    for (const double fps : kFrameRates) {
        StartLevel(Ha);
        _level = Scenes::Find<Soap_LevelData>();
        const float start = KnifeZ();
        Stroke({540, 1500}, {540, 900}, 0.3, 1 / fps);
        travels.push_back(start - KnifeZ());
        Input::Feed::FingerUp(0);
    }
    EXPECT_THAT(travels, testing::Each(testing::FloatNear(travels[0], 1e-3f)));
}

TEST_F(SoapCuttingTest, BackingOffLeavesTheCutUntilTheKnifeReturns) {
    Begin();
    Pull(-20, 20);
    const float cut = CutZ();
    const float lead = KnifeZ() - cut;
    Pull(20, 8);
    // Five pulls forward after eight back do not yet reach the old cut, which stays exactly where
    // it was. Six more pass it, and the knife leads the cut by the same distance as before.
    Pull(-25, 5);
    EXPECT_EQ(CutZ(), cut);
    Pull(-25, 6);
    EXPECT_LT(CutZ(), cut);
    EXPECT_NEAR(KnifeZ() - CutZ(), lead, 1e-5f);
}

TEST_F(SoapCuttingTest, AShortCutPopsTwice) {
    Begin();
    Pull(-25, 20);
    RunSeconds(1.5);
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::ElementsAre("PopSoap", "PopSoap"));
}

}  // namespace
