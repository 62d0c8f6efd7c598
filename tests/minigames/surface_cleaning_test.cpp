/*
 * Checks how cleaning levels follow one another, when a level counts as finished, and which
 * contacts take a grain. Most tests work on the current level of the game's single instance, often
 * after `StartWith` has changed its number of grains. The last one plays the eraser scene and
 * reads the paint mask.
 */
#include "engine/input/input.h"
#include "engine/paint/paintable_texture.h"
#include "engine/physics/collider.h"
#include "minigames/cleaning/rub_the_fence_mini_game_manager.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts;

class SurfaceCleaningTest : public PlaytestFixture {
protected:
    static RubTheFenceMiniGameManager& Game() { return *RubTheFenceMiniGameManager::Instance; }
    // Gives an empty name while no level is current, so that it can be polled between levels.
    static std::string LevelName() { return Game().CurrentLevel ? Game().CurrentLevel->Object().Name() : ""; }

    /// Starts on a level that has this many grains.
    void StartWith(int grains) {
        StartScene("surface-cleaning");
        RunSeconds(0.2);
        // Added entries repeat the first grain, as only the number matters. `Initialize` has to
        // run again afterwards so that the level starts from the new count.
        Game().CurrentLevel->Grains.resize(grains, Game().CurrentLevel->Grains.front());
        Game().CurrentLevel->Initialize();
    }
};

TEST_F(SurfaceCleaningTest, TheSurfacesAreScrubbedCleanOneAfterAnother) {
    StartScene("surface-cleaning", BotKind::Win);
    RunSeconds(0.2);
    // The fence is expected a second time, so the levels start over after the last one.
    for (const char* name : {"fence", "plate", "tooth", "fence"})
        ASSERT_TRUE(RunUntil([&] { return LevelName() == name; })) << name;
}

TEST_F(SurfaceCleaningTest, ALevelCompletesAtItsLastGrainOrAWhileAfterNearlyAll) {
    struct Case {
        int grains;
        int scrubbed;
        std::optional<double> secondsToFinish;
    };
    // 19 of 20 grains, 95 percent, never finish within the time watched, while 96 of 100 do after
    // 4.5 seconds. With all grains scrubbed it takes 2 seconds, whatever their number.
    for (const Case& c : {Case{20, 19, {}}, {20, 20, 2}, {100, 96, 4.5}, {100, 100, 2}}) {
        SCOPED_TRACE(testing::Message() << c.scrubbed << " of " << c.grains);
        StartWith(c.grains);
        for (int grain = 0; grain < c.scrubbed; ++grain) Game().CurrentLevel->UpdateProgress();
        // Looks a tenth of a second before and after the expected moment: for 2 seconds, still
        // playable at 1.9 and over at 2.1.
        RunSeconds(c.secondsToFinish.value_or(5) - 0.1);
        EXPECT_TRUE(Game().IsPlayable());
        RunSeconds(0.2);
        EXPECT_EQ(Game().IsPlayable(), !c.secondsToFinish);
    }
}

TEST_F(SurfaceCleaningTest, OnlyTheRunningToolTakesAGrain) {
    StartWith(20);
    RubTheFenceGrain& grain = *Game().CurrentLevel->Grains.front();
    // Calls the contact handler directly, so the same touch is tried with the tool stopped and
    // then running.
    grain.OnTriggerEnter(*Game()._player->_collider);
    EXPECT_FALSE(grain.Collected());
    Game()._player->SetIsRunning(true);
    grain.OnTriggerEnter(*Game()._player->_collider);
    EXPECT_TRUE(grain.Collected());
}

TEST_F(SurfaceCleaningTest, APressAfterCompletionDoesNotBringTheToolBack) {
    StartWith(1);
    Game().CurrentLevel->UpdateProgress();
    RunSeconds(0.2);
    Input::Feed::FingerDown(0, {540, 900});
    RunSeconds(1.5);
    EXPECT_THAT(Game()._player->Object().Position(), IsNear(Game()._player->_levelEndTransform->Position(), 1e-3f));
}

TEST_F(SurfaceCleaningTest, TheEraserRubsOnlyWhileItIsHeldAndNothingEndsTheGame) {
    const auto rubbedShare = [] {
        const auto& mask = Scenes::Find<PaintableTexture>()->Mask();
        // A mask value of 0 counts as untouched, so this is the share of all other values.
        return 1 - std::ranges::count(mask, 0) / static_cast<double>(mask.size());
    };
    StartScene("surface-cleaning-rubber", BotKind::Win);
    RunSeconds(0.8);
    EXPECT_EQ(rubbedShare(), 0);
    EXPECT_TRUE(RunUntil([&] { return rubbedShare() > 0.5; }, 12));
    EXPECT_TRUE(RubTheFenceMiniGame::Instance->IsPlayable());
}

}  // namespace
