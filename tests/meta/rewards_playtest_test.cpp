/*
 * Plays whole runs in which a bot wins the levels and the advertisements behave as the test
 * parameter says: they pay, are closed, fail or are missing. The tests boot a level, listen to the
 * signals of the reward games, chests and advertisements, and run the clock until a condition
 * holds. The expected results then follow from whether the advertisements pay. The last tests run
 * on the shipped configuration and check that its level order, bubbles and chests fit together.
 */
#include "core/config/game_config.h"
#include "core/framework/chest_room.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/micro_game_system_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "meta/chest_room/chests.h"
#include "platform/ads/consent_sdk.h"
#include "platform/views/system_view.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "support/playtest_fixture.h"

namespace {

using namespace testing;
using Ads = HouseAds::Behaviour;

/// The real services and the `win` bot; the test ends the mini-games itself, to save time.
class RewardsPlaytest : public PlaytestFixture, public WithParamInterface<Ads> {
protected:
    // Also called several times in one test. The money is stored anew each time, so a run does not
    // begin with what the last one earned.
    void Boot(LevelIDs level, int money = 0) {
        PlaytestOptions options{.game = {.level = level}, .bot = BotKind::Win};
        options.ads = GetParam();
        Start(options);
        ConsentSdk::Get().Grant();
        Settings::SetInt("__SCORESAVEKEY__", money);
    }

    bool RunUntilPlayable() {
        // There is no current game until a level has loaded, so the handle is tested before it is
        // used.
        return RunUntil([] { return Game() && Game()->IsPlayable() && Clock::TimeScale() == 1; }, 60);
    }
    // Ends the mini-game as won, then waits until the level has been measured as complete. The 90
    // seconds leave room for the reward game that follows the level.
    bool FinishLevel() {
        Game()->FinishMiniGame(true);
        return RunUntil([this] { return !_playtest->Measured().levels.empty(); }, 90);
    }

    static Handle<MiniGameManager> Game() { return MiniGameSystemManager::CurrentMiniGameManager; }
    static bool AdsPay() { return GetParam() == Ads::Reward; }
};

TEST_P(RewardsPlaytest, EveryRewardGameOpensBeforeAndAfterALevelAndLeadsBackIntoIt) {
    for (const MicroGameTypes kind : EnumValues<MicroGameTypes>()) {
        SCOPED_TRACE(EnumName(kind));
        Boot(LevelIDs::Pa, 5000);
        // The order lists hold the kind plus one, so the kind with value 2 is written as 3. A list
        // of one entry is enough, since a single level is played.
        GameConfig::SetFrontMicroGameOrder({static_cast<int>(kind) + 1});
        GameConfig::SetEndMicroGameOrder({static_cast<int>(kind) + 1});
        // Declared inside the loop together with the counter that the handlers refer to, so each
        // kind has its own subscriptions and starts from zero.
        const Tracked owner;
        int opened = 0;
        LevelManager::FrontMicroGameStarted.Subscribe(owner, [&] { ++opened; });
        LevelManager::EndMicroGameStarted.Subscribe(owner, [&] { ++opened; });

        ASSERT_TRUE(RunUntilPlayable());
        const bool isSale = EnumName(kind).ends_with("WithMoney");
        // Checked after the front game alone. A sale gives its item for the stored 5000 whatever
        // the advertisements do; the other kinds give one only if they pay.
        EXPECT_EQ(RewardedObjectManager::GetSelectedItem(Game()->GameType()) != 0, isSale || AdsPay());
        ASSERT_TRUE(FinishLevel());
        // One reward game before the level and one after it, also when no advertisement can be
        // shown.
        EXPECT_EQ(opened, 2);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
}

TEST_P(RewardsPlaytest, AdvertisementsOpenTheMegaChestAndThreeMoreAndTheRoomAlwaysCloses) {
    Boot(LevelIDs::Pa);
    // One key short of the three that the chests use, so the run has to bring the last one itself.
    Settings::SetInt("__REWARDEDKEYKEY__", 2);
    std::vector<int> keyChests, megaChests, keysStored;
    bool hasClosed = false;
    // Empty until the event happens. Two empty values would compare equal, but the count of mega
    // chests already proves that a payout took place.
    std::optional<double> megaPaidFor, megaPaid;
    const Tracked owner;
    ChestPayouts::ChestOpened.Subscribe(owner, [&](int money, bool isMega, bool) {
        (isMega ? megaChests : keyChests).push_back(money);
        if (isMega) megaPaid = Clock::RealTime();
        // Reads the stored number from inside the payout, which is the moment that matters: the
        // key must not have been taken off yet.
        if (!isMega) keysStored.push_back(Settings::GetInt("__REWARDEDKEYKEY__"));
    });
    MX_AdUtility::OnRewardedAdWatched.Subscribe(owner, [&](const std::string&, const std::string& from, AdResult) {
        // The room has other advertisements, for more keys. This keeps the time of the one that
        // opens the mega chest.
        if (from == "RewardedChest") megaPaidFor = Clock::RealTime();
    });
    RewardedKeysManager::RewardedGameClosed.Subscribe(owner, [&] { hasClosed = true; });

    ASSERT_TRUE(RunUntil([&] { return hasClosed; }, 90));
    // Three chests for the three keys, and three more if an advertisement refills them.
    EXPECT_THAT(keyChests, SizeIs(AdsPay() ? 6 : 3));
    // Each chest finds its own key still stored as it pays, the extra ones too, so that a stop before keeps the key.
    const std::vector<int> keysLeft = AdsPay() ? std::vector<int>{3, 2, 1, 3, 2, 1} : std::vector<int>{3, 2, 1};
    EXPECT_EQ(keysStored, keysLeft);
    // The range holds trivially for the empty list, so the same line serves the runs in which
    // nothing is paid.
    EXPECT_THAT(megaChests, AllOf(SizeIs(AdsPay() ? 1 : 0), Each(AllOf(Ge(750), Le(1500)))));
    // Its money is kept as the advertisement ends, whatever stops the game before the lid is up.
    EXPECT_TRUE(!AdsPay() || megaPaid == megaPaidFor);
    // Closing the room must lead on into play, whether or not anything was won there.
    EXPECT_TRUE(RunUntilPlayable());
}

TEST_P(RewardsPlaytest, ATappedMoneyBubblePaysOnlyForAWatchedAdvertisementAndOtherwiseFloatsOn) {
    Boot(LevelIDs::Ia);
    ASSERT_TRUE(RunUntil(
        [this] { return std::ranges::count(Traced(Trace::Kind::Event), "GD_Rewarded_PrizeBalloon_Pop") > 0; }));
    // The bot has popped the bubble; from here it must not tap anything else, or the score and the
    // bubble would no longer tell about this one tap.
    _playtest->SetBot(BotKind::Idle);
    RunSeconds(1);
    // Waits for the advertisement's view to go, if there was one, before judging the result.
    ASSERT_TRUE(RunUntil([] { return !SystemView::Topmost(); }));
    RunSeconds(1);
    EXPECT_EQ(GameDataManager::Score(), AdsPay() ? 500 : 0);
    // The bubble is gone exactly when it has paid. After a closed or failed advertisement it has
    // to be there still.
    EXPECT_EQ(Scenes::FindObject("MoneyBubble") == nullptr, AdsPay());
}

// Each behaviour gives its name to the test, so a failure tells at once how the advertisements
// behaved.
INSTANTIATE_TEST_SUITE_P(, RewardsPlaytest, Values(Ads::Reward, Ads::Close, Ads::Error, Ads::None),
                         [](const auto& info) { return EnumName(info.param); });

// Takes no parameter, because these checks read the configuration and watch no advertisement.
class ShippedRewards : public PlaytestFixture {};

TEST_F(ShippedRewards, EveryRewardGameOfTheLevelOrderCanOpenWhereItIsNamed) {
    Start({});
    // Enough money for the sales, which would otherwise be refused for their price and not for a
    // wrong setting.
    Settings::SetInt("__SCORESAVEKEY__", 5000);
    ASSERT_TRUE(RunUntil(LevelManager::IsInitialized));
    const std::vector<LevelIDs> order = GameConfig::LevelOrder();
    // The reward games go by position, so one missing level would shift all that follow.
    ASSERT_EQ(GameManager::LevelManager()._levels.size(), order.size());
    MiniGameSystemManager& games = GameManager::MiniGameSystemManager();
    // Starts with all kinds and loses each one that the order names. Anything left at the end is a
    // reward game that no player would meet.
    std::vector<MicroGameTypes> unnamed = EnumValues<MicroGameTypes>();
    for (const std::vector<int>& numbers : {GameConfig::FrontMicroGameOrder(), GameConfig::EndMicroGameOrder()}) {
        for (std::size_t position = 0; position < order.size(); ++position) {
            if (numbers[position] == GameConfig::kNoMicroGame) continue;
            SCOPED_TRACE(EnumName(order[position]));
            // Undoes the offset of the lists: the number 3 stands for the kind with value 2. The
            // entry for no game is skipped above, as it names no kind.
            const auto kind = static_cast<MicroGameTypes>(numbers[position] - 1);
            const MiniGameTypes gameKind = GameManager::LevelManager()._levels[position].MiniGameType;
            // Reads the settings from a sample of the level's prefab, so no level has to be
            // played.
            const MiniGameManager& game = games._miniGamePrefabs.Sample(gameKind, games.Object());
            EXPECT_TRUE(GameManager::MicroGameSystemManager().CheckMicroGameCanBeOpened(
                game._hasRewardedObjects, gameKind, kind, true, game.RewardedObjectsShowIs2D,
                game.RewardedObjectsShowIs3D, game.ObjectPrizeForSashimiWithMoney, false));
            // Names, sprites and objects describe the same items, so the three lists must be
            // equally long: two entries each, or none for a game without rewards.
            EXPECT_THAT((std::array{game.RewardedObjectNames.size(), game.RewardedObjectSprites().size(),
                                    game.RewardedGameObjects().size()}),
                        Each(game._hasRewardedObjects ? 2 : 0));
            std::erase(unnamed, kind);
        }
    }
    EXPECT_THAT(unnamed, IsEmpty());
}

// The top bar counts only coins, and nothing shipped spends gems, so every bubble and chest pays coins.
TEST_F(ShippedRewards, EveryBubbleAndChestPaysTheMoneyThatTheTopBarCounts) {
    Start({});
    ASSERT_TRUE(RunUntil(LevelManager::IsInitialized));
    EXPECT_THAT(GameConfig::GamesHavingSecondaryMoneyBubble(), IsEmpty());
    EXPECT_THAT(GameConfig::GamesHavingPrimaryMoneyBubble(), Contains("M"));
    const auto rooms = Scenes::FindAll<ChestRoom>(true);
    ASSERT_THAT(rooms, SizeIs(1));
    const auto chests =
        rooms[0]->Object().GetAllInChildren<GameMechBehaviours::MetaMiniGames::ChestOpening::BaseChestBehaviour>(true);
    // Fails when chests are missing, as the loop below would pass on an empty list.
    ASSERT_THAT(chests, SizeIs(9));
    for (const auto* chest : chests) EXPECT_TRUE(chest->IsPrimaryScore());
}

}  // namespace
