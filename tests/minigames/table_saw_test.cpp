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

TEST_F(TableSawTest, APlayerWhoRepeatsWhatTheHandShowsWinsOnEveryShapeOfScreen) {
    for (const glm::ivec2& window : {glm::ivec2{540, 960}, {540, 720}, {540, 1260}}) {
        Begin(Jb);
        Screen::SetWindowSize(window);
        const auto& phases = Scenes::Find<TouchHint>()->Object().Require<EasyTutorialHandler>()._tutorialPhases;
        for (int cut = 0; cut < 5 && _board; ++cut) {
            // The hand comes back after a let-go; after the first cuts the player goes on as it showed.
            RunSeconds(1.5);
            if (!_board) break;
            // Taken as the hand shows them.
            std::vector<std::pair<std::vector<Vector2>, float>> strokes;
            const bool pushedThrough = _board->Object().Position().x >= SliceObjectController::kBladeX;
            for (std::size_t stroke = pushedThrough ? 2 : 0; stroke < phases.size(); stroke += 2) {
                const Camera& camera = *phases[stroke].RenderingCamera;
                strokes.push_back({{Vector2(camera.WorldToScreenPoint(phases[stroke].FromObject->Position())),
                                    Vector2(camera.WorldToScreenPoint(phases[stroke].ToObject->Position()))},
                                   phases[stroke].Time});
            }
            for (const auto& [path, seconds] : strokes) {
                const float z = _board ? _board->Object().Position().z : 0;
                Drag(path, static_cast<int>(seconds / Playtest::kFrameSeconds));
                RunSeconds(0.3);
                // The first push moves the board along the blade only, as the hand that shows it does.
                if (cut == 0 && &path == &strokes.front().first) {
                    EXPECT_NEAR(_board->Object().Position().z, z, 0.01f);
                }
            }
        }
        EXPECT_EQ(RunToOutcome(3), true) << window.y;
    }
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
    EXPECT_NEAR(Overhang(), kFenceGap, 1e-3f);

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
