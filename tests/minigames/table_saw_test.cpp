#include "core/managers/game_data_manager.h"
#include "engine/geometry/mesh_tools.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/table_saw/table_saw_minigame_manager.h"
#include "support/playtest_fixture.h"

namespace {

using namespace TableSawMinigame;
using enum LevelIDs;

class TableSawTest : public PlaytestFixture {
protected:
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

TEST_F(TableSawTest, TheHintComesBackAfterALetGoUntilTwoCutsHaveBeenMade) {
    Begin(Ja);
    const auto shown = [] { return Scenes::FindObject("TutorialHand") != nullptr; };
    RunSeconds(0.5);
    EXPECT_TRUE(shown());
    const float whole = Length();
    Drag({{600, 800}, {400, 800}, {400, 1400}}, 20);
    const float once = Length();
    EXPECT_LT(once, whole);
    EXPECT_FALSE(shown());
    RunSeconds(0.8);
    EXPECT_FALSE(shown()) << "the player gets a moment first";
    RunSeconds(0.8);
    EXPECT_TRUE(shown());

    Drag({{600, 1400}, {600, 800}, {400, 800}, {400, 1400}}, 20);
    EXPECT_LT(Length(), once);
    RunSeconds(2);
    EXPECT_FALSE(shown());
}

TEST_F(TableSawTest, CuttingThroughTheHandFailsAndEarnsAPlaster) {
    EXPECT_EQ(Outcome(Ja, BotKind::Lose), false);
    EXPECT_TRUE(RunUntil([] { return GameDataManager::CurrentHandPlasterIndex() == 0; }, 5));
}

TEST_F(TableSawTest, TheBoardGoesAsFarAsTheFenceBeforeTheBladeAndNoFurtherThanTheBladeBesideIt) {
    Begin(Ja);
    const float whole = Length();
    Drag({{900, 600}, {300, 300}}, 10);
    EXPECT_EQ(_board->Object().Position().x, -566);
    EXPECT_NEAR(Overhang(), 0.7f, 1e-3f);

    Drag({{900, 400}, {900, 1700}, {300, 1700}}, 40);
    EXPECT_EQ(_board->Object().Position().x, -561);
    EXPECT_NEAR(Length(), whole - 0.7f, 1e-3f);
    EXPECT_NEAR(Overhang(), 0, 1e-3f);
    EXPECT_EQ(_offcuts.size(), 1u);
}

TEST_F(TableSawTest, AGrazeCutsNothingAndAHundredCutsLeaveClosedMeshes) {
    for (const LevelIDs level : {Ja, Jb, Jd}) {
        _offcuts.clear();
        Begin(level);
        const float volume = MeshTools::Volume(*BoardMesh());
        for (const float overhang : {-0.05f, 0.0f, 0.01f}) CutByKey(overhang);
        EXPECT_TRUE(_offcuts.empty());

        for (int cut = 0; cut < 100; ++cut) CutByKey(0.0123f * glm::length(BoardMesh()->ComputeBounds().Size()));
        ASSERT_EQ(_offcuts.size(), 100u);
        _offcuts.push_back(BoardMesh());
        float sum = 0;
        for (const MeshPtr& mesh : _offcuts) {
            ASSERT_TRUE(MeshTools::IsClosed(*mesh)) << EnumName(level);
            sum += MeshTools::Volume(*mesh);
        }
        EXPECT_NEAR(sum, volume, volume * 0.005f);
    }
}

TEST_F(TableSawTest, AHandHitAfterTheLastCutChangesNothing) {
    Begin(Ja);
    CutByKey(Length() - 0.8f);
    _playtest->Step();
    _board->Object().SetPosition({-563.5f, 0, -0.5f});
    EXPECT_EQ(RunToOutcome(5), true);
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::Not(testing::Contains("Aaahhh")));
}

}  // namespace
