/*
 * Opens the saga map and the scratch card as scenes of their own and works them by taps and drags.
 * The map must play its stage, close once and call back at once when it has nothing to show. The
 * card must deal a single winning picture, wear off just where the finger goes and start clean
 * when dealt again. The last test hands the dealer too few pictures and counts the errors.
 */
#include "content/side_scenes/scratch_pad.h"
#include "core/config/game_config.h"
#include "engine/canvas/image.h"
#include "meta/saga_map/saga_map.h"
#include "meta/scratch_card/scratch_card.h"
#include "support/engine_fixture.h"
#include "support/side_scene_fixture.h"

namespace {

using namespace Scratcher_Meta;

using SagaMapTest = SideSceneFixture;

TEST_F(SagaMapTest, PlaysItsStageThenClosesOnceForTwoTaps) {
    Open("saga-map");
    EXPECT_TRUE(Shows("Mossy Meadow") && !Shows("TapToContinue") && !Shows("RestartButton"));
    int closings = 0;
    SagaMapManager::SagaMapClosed.Subscribe(*this, [&] { ++closings; });
    ASSERT_TRUE(RunUntil([] { return Shows("TapToContinue"); }));
    // Time stands still while the map waits for its tap, and closing it must set the scale back to
    // 1.
    EXPECT_EQ(Clock::TimeScale(), 0);
    // A drag with a single point is a tap. The second one reaches a map that is already closing
    // and must not close it again.
    Drag({{540, 900}});
    Drag({{540, 900}});
    RunSeconds(1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Clock::TimeScale(), 1);

    Press("Stage3");
    EXPECT_TRUE(Shows("Frosty Peak") && !Shows("Mossy Meadow") && !Shows("TapToContinue"));
}

TEST_F(SagaMapTest, FinishesAtOnceWhenNotDueOrSwitchedOff) {
    Open("saga-map");
    for (const auto& [level, switchedOn] : {std::pair{0, true}, {7, true}, {-5, true}, {20, true}, {10, false}}) {
        GameConfig::SetCanShowSagaMap(switchedOn);
        bool finished = false;
        // No time runs between this call and the check, so the callback has to come before the
        // call returns. A caller waiting for it would otherwise hang.
        SagaMapManager::Instance()->CheckAndOpenSagaMap(level, [&] { finished = true; });
        EXPECT_TRUE(finished) << level;
    }
}

using ScratchCardTest = SideSceneFixture;

TEST_F(ScratchCardTest, OnlyThePrizeFillsThreeCells) {
    Open("scratch-card");
    std::set<std::string> prizes;
    for (int deal = 0; deal < 20; ++deal) {
        std::map<std::string, int> prize, others;
        // Counts the pictures in two maps, one for the cells marked as the prize and one for the
        // rest.
        for (const auto* cell : Scenes::FindAll<Scratcher_CellBehaviour>())
            ++(cell->isPrizeItem ? prize : others)[cell->_rewardImage->sprite];
        ASSERT_THAT(prize, testing::ElementsAre(testing::Pair(testing::_, 3)));
        // Another picture may come twice at most and must differ from the prize, or the card would
        // show a second winning set or a fourth winning cell.
        EXPECT_THAT(others, testing::Each(testing::Pair(testing::Ne(prize.begin()->first), testing::Le(2))));
        prizes.insert(prize.begin()->first);
        Press("NewCard");
    }
    EXPECT_GT(prizes.size(), 2u);
}

TEST_F(ScratchCardTest, AFingerScratchesOnlyTheCoversItCrossesUntilTheyFallOff) {
    Open("scratch-card");
    // These pointers are used again after the new card, which therefore has to reuse its cells.
    const std::vector<Scratcher_CellBehaviour*> cells = Scenes::FindAll<Scratcher_CellBehaviour>();
    ASSERT_EQ(cells.size(), 9u);
    const auto cover = [&](int cell) -> const Content::SideScenes::ScratchCover& {
        return *cells[cell]->_dirtyFace->Get<Content::SideScenes::ScratchCover>();
    };
    const Vector2 middle = ScreenPointOf(cells[4]->Object());
    Drag({ScreenPointOf(cells[3]->Object()), ScreenPointOf(cells[5]->Object())});
    // The cells lie in rows of three, so the stroke from 3 to 5 may wear 3, 4 and 5 only: 4 / 3 is
    // 1, while 2 / 3 is 0 and 6 / 3 is 2.
    for (int cell = 0; cell < 9; ++cell) EXPECT_EQ(cover(cell).WornShare() > 0, cell / 3 == 1) << cell;
    EXPECT_LT(cover(4).WornShare(), Content::SideScenes::ScratchCover::kEnough);

    std::vector<Vector2> scrub;
    // A zigzag of seven strokes over the middle cell, 90 to each side and from 84 below to 84
    // above in steps of 28.
    for (int stroke = -3; stroke <= 3; ++stroke) {
        for (const float side : {-1.0f, 1.0f}) scrub.push_back(middle + Vector2(90 * side, 28.0f * stroke));
    }
    Drag(scrub, 3);
    RunSeconds(0.5);
    EXPECT_TRUE(cover(4).IsOff());
    EXPECT_FALSE(cells[4]->_dirtyFace->IsActive());

    Press("NewCard");
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(cover(cell).WornShare(), 0) << cell;
        EXPECT_TRUE(cells[cell]->_dirtyFace->IsActive()) << cell;
    }
}

using ScratchDealerTest = EngineFixture;

TEST_F(ScratchDealerTest, APoolThatIsTooSmallIsAnError) {
    auto& dealer = NewObject().Add<Scratcher_GamePlay>();
    dealer._scratchableCells.resize(9);
    // Nine cells need four pictures: three cells show the prize, and the other six take at least
    // three more pictures at two cells each. Three are thus one too few.
    for (const auto& [items, errors] : {std::pair{0, 1u}, {3, 1u}, {4, 0u}}) {
        dealer._scriptableItems.resize(items);
        dealer.DecideItems();
        EXPECT_EQ(TakeErrors().size(), errors) << items;
    }
}

}  // namespace
