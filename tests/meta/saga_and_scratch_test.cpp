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
    EXPECT_EQ(Clock::TimeScale(), 0);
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
        for (const auto* cell : Scenes::FindAll<Scratcher_CellBehaviour>())
            ++(cell->isPrizeItem ? prize : others)[cell->_rewardImage->sprite];
        ASSERT_THAT(prize, testing::ElementsAre(testing::Pair(testing::_, 3)));
        EXPECT_THAT(others, testing::Each(testing::Pair(testing::Ne(prize.begin()->first), testing::Le(2))));
        prizes.insert(prize.begin()->first);
        Press("NewCard");
    }
    EXPECT_GT(prizes.size(), 2u);
}

using ScratchDealerTest = EngineFixture;

TEST_F(ScratchDealerTest, APoolThatIsTooSmallIsAnError) {
    auto& dealer = NewObject().Add<Scratcher_GamePlay>();
    dealer._scratchableCells.resize(9);
    for (const auto& [items, errors] : {std::pair{0, 1u}, {3, 1u}, {4, 0u}}) {
        dealer._scriptableItems.resize(items);
        dealer.DecideItems();
        EXPECT_EQ(TakeErrors().size(), errors) << items;
    }
}

}  // namespace
