/*
 * These tests tap the tool bar's buttons and compare the stored status of the three items after
 * each step. One item is paid for with money and another with a watched ad, and selecting one
 * turns the item selected before it back to Unlock.
 */
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/tool_set/tool_set_handler.h"
#include "support/side_scene_fixture.h"

namespace {

using enum ItemStatus;
using testing::ElementsAre;

using ToolSetTest = SideSceneFixture;

std::vector<ItemStatus> StoredItems() {
    std::vector<ItemStatus> items;
    for (const int item : {0, 1, 2})
        items.push_back(RewardedObjectManager::GetItemData(MiniGameTypes::JapanesePlane, item));
    return items;
}

TEST_F(ToolSetTest, OneTapChargesOnceAndTheItemIsOwnedAtOnce) {
    Open("tool-set");
    const int price = Scenes::Find<ToolSetHandler>()->_coinObjectPrice;
    Press("Tool1");
    // There is no money yet, so the tap changes nothing.
    EXPECT_THAT(StoredItems(), ElementsAre(Selected, Lock, Lock));

    // Each change of the money dresses the buttons anew.
    for (int gift = 0; gift < 3; ++gift) GameDataManager::OnBonusGameScored(price);
    Press("Tool1");
    EXPECT_THAT(StoredItems(), ElementsAre(Selected, Unlock, Lock));
    Press("Tool1");
    RunSeconds(1.1);
    EXPECT_THAT(StoredItems(), ElementsAre(Unlock, Selected, Lock));
    // Three gifts of the price less one purchase leave two, so the second tap selected the item
    // without charging again.
    EXPECT_EQ(GameDataManager::Score(), 2 * price);
}

TEST_F(ToolSetTest, TheThirdItemTakesAWholeAdAndTheFirstLevelHasNoBar) {
    Open("tool-set", {.ads = HouseAds::Behaviour::Close});
    Press("Tool2");
    SitThroughAd();
    RunSeconds(2);
    // The ad was closed early, so sitting through it earns nothing.
    EXPECT_THAT(StoredItems(), ElementsAre(Selected, Lock, Lock));

    Open("tool-set");
    Press("Tool2");
    SitThroughAd();
    RunSeconds(1.1);
    EXPECT_THAT(StoredItems(), ElementsAre(Unlock, Lock, Selected));
    Press("Tool0");
    EXPECT_THAT(StoredItems(), ElementsAre(Selected, Lock, Unlock));

    GameManager::LevelManager().LoadLevel(0, false);
    RunSeconds(0.5);
    EXPECT_FALSE(Shows("ToolBar"));
}

}  // namespace
