/*
 * Drives a crusher level in game time and checks how strokes, belt, progress bar and tutorial hand
 * act on one another. The fixture starts the level with the hand enabled for its game, lets it run
 * a tenth of a second and then gathers the items. From there a test either parks the belt so that
 * repeated strokes meet one item, or changes items directly.
 */
#include "content/crusher/crusher.h"
#include "core/config/game_config.h"
#include "engine/particles/particle_system.h"
#include "minigames/crusher/conveyor.h"
#include "minigames/crusher/crusher_behaviour.h"
#include "support/game_fixture.h"
#include "support/playtest_fixture.h"

using namespace MiniGame::CrushThings;
using namespace MiniGame::CrushThings::CrushingThings_Scripts;

using CrusherPlaytest = PlaytestFixture;

TEST_F(CrusherPlaytest, EveryLevelIsWonByTouchAlone) {
    ExpectWonByTouchAlone({LevelIDs::Na, LevelIDs::Nb});
}

class CrusherTest : public GameFixture {
protected:
    CrusherTest() {
        _games = {Content::Crusher::Game()};
        GameConfig::SetTutorialHandGames({"N"});
        StartGame({"Na"});
        RunSeconds(0.1);
        _items = Scenes::FindAll<CrushedObjectBehaviour>();
    }

    /// Stops the belt with the first item under the press.
    CrushedObjectBehaviour& Park() {
        MovingLine& line = *Scenes::Find<MovingLine>();
        line.Moving = false;
        // Moving the line by minus the item's position brings that item to the origin: an item at
        // z 3 needs the line moved by -3.
        line.Object().SetPosition(line.Object().Position() - _items[0]->Object().Position());
        return *_items[0];
    }

    void Stroke() {
        Tap({540, 700});
        RunSeconds(0.2);
    }

    std::vector<CrushedObjectBehaviour*> _items;
};

TEST_F(CrusherTest, AStrokeCountsAnItemOnceHoweverTheFramesFall) {
    const CrushedObjectBehaviour& item = Park();
    // In the last, a hitch takes the press down and the frame that lifts it has no physics step.
    const std::vector<std::vector<double>> paces{{1.0 / 240}, {1.0 / 60}, {1.0 / 30}, {0.1}, {0.02, 0.1, 0.001}};
    int strokes = 0;
    for (const std::vector<double>& frames : paces) {
        CrusherBehaviour& press = *Scenes::Find<CrusherBehaviour>();
        press.OnSelected();
        for (int frame = 0; frame < 60; ++frame) {
            // The pace list is cycled, so sixty frames last 0.25 seconds at 240 a second and 2.42
            // seconds with the hitch. A stroke has to be over within the shortest of them.
            _engine->Frame(frames[frame % frames.size()]);
            if (frame == 0) press.OnSelected();
        }
        EXPECT_EQ(item.TimesCrushed(), ++strokes) << frames.front();
    }
}

TEST_F(CrusherTest, TheBarCountsInFivesAndAHandAsksForTheTapAfterTwentyCrushesWhichWins) {
    Park();
    const auto handShown = [] { return Scenes::FindObject("TutorialHand") != nullptr; };
    for (int crushes = 1; crushes <= 20; ++crushes) {
        Stroke();
        ASSERT_EQ(Scenes::Find<CrusherThingsCanvarBarBehaviour>()->_canvasBar.Amount->text,
                  fmt::format("{}%", 5 * crushes));
        if (crushes == 19) {
            RunSeconds(1);
            EXPECT_FALSE(handShown());
        }
    }
    RunSeconds(1);
    // A full bar does not end the level; the tap that follows does.
    EXPECT_TRUE(Game().IsPlayable());
    EXPECT_TRUE(handShown());
    Stroke();
    EXPECT_FALSE(handShown());
    RunSeconds(3);
    EXPECT_THAT(_completions, testing::ElementsAre(true));
}

TEST_F(CrusherTest, ItemsComeRoundUntilTheyHaveGivenEnoughCrushes) {
    // An item comes round with up to the limit on it and can then take one crush more, hence the
    // plus one.
    ASSERT_GE(_items.size() * (LinePooler::kMostCrushesToRespawn + 1), 20u);
    _items[0]->SetTimesCrushed(4);
    _items[1]->SetTimesCrushed(5);
    RunSeconds(15);
    for (const CrushedObjectBehaviour* item : _items) {
        EXPECT_EQ(item->Object().Position().z > -LinePooler::kLoopLength, item != _items[1]) << item->Object().Name();
    }
}

TEST_F(CrusherTest, StagesBeyondTheDebrisSetsExplodeWithoutDebris) {
    CrushingGroup& group = _items[0]->CrushingGroup;
    // Stages added by the resize hold no particles. The last one gets a system with playOnShow
    // off, so if it plays, a crush has reached it.
    group.Explodes.resize(8);
    auto& last = NewObject().Add<ParticleSystem>(ParticleSettings{.playOnShow = false});
    group.Explodes.back().Particle = {last};
    for (int stage = 0; stage < 7; ++stage) group.Crush();
    EXPECT_THAT(group.GetCurrentCrushedParticle().Particle, testing::IsEmpty());
    EXPECT_FALSE(last.IsPlaying());
    group.Crush();
    group.Crush();
    EXPECT_TRUE(last.IsPlaying());
}
