/*
 * Runs a game at a chosen level and plays the reward games around it: the offer of an item, its
 * sale, and the wheel with its golden second spin. A test stores the money and item states first,
 * starts the game, then moves the clock by fixed times between taps. Advertisements are ended by
 * hand with a placement name, so a test decides which one pays. Results are read back from the
 * stored score, the item states and the screen positions. The times matter, because a tap that
 * comes too early or too late meets another phase of the wheel.
 */
#include <set>

#include "core/managers/micro_game_system_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "engine/app/screen.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "meta/wheel/wheel_of_fortune_manager.h"
#include "support/rewards_fixture.h"

namespace {

using namespace testing;
using namespace WheelOfFortune;
using enum MicroGameTypes;

class RewardGamesTest : public RewardsFixture {
protected:
    // The money is stored before the game starts, so the offers see it when they decide whether to
    // open. The second afterwards lets the opening reward game come up.
    void Open(const std::string& level, int money = 0) {
        Settings::SetInt("__SCORESAVEKEY__", money);
        StartGame({level});
        RunSeconds(1);
    }

    // One tap and 5.7 seconds carry the first wheel through its spin and payout to the golden
    // wheel. The score on return therefore already holds the first prize.
    void ReachGoldenWheel(const std::string& level) {
        Open(level);
        TapObject("TurnButton");
        RunSeconds(5.7);
    }

    // Both halves are needed: a game that calls itself playable while time is stopped or slowed
    // does not count as resumed.
    static bool IsPlayable() { return Game().IsPlayable() && Clock::TimeScale() == 1; }
    static std::vector<ItemStatus> Items() {
        return {RewardedObjectManager::GetItemData(kItemGame, 0), RewardedObjectManager::GetItemData(kItemGame, 1),
                RewardedObjectManager::GetItemData(kItemGame, 2)};
    }
};

TEST_F(RewardGamesTest, EachKindOpensOnlyForAGameThatCanServeIt) {
    Open("Ga", kPrice);
    struct Case {
        bool hasItems, is2D, is3D;
        int price;
        bool restarted;
        std::vector<MicroGameTypes> opens;
    };
    // Tries each kind against the manager and drops the refused ones. What is left keeps the order
    // of the enum, so the lists below must be written in that order too.
    const auto opening = [](const Case& given) {
        std::vector<MicroGameTypes> kinds = EnumValues<MicroGameTypes>();
        std::erase_if(kinds, [&](MicroGameTypes kind) {
            return !GameManager::MicroGameSystemManager().CheckMicroGameCanBeOpened(
                given.hasItems, kItemGame, kind, true, given.is2D, given.is3D, given.price, given.restarted);
        });
        return kinds;
    };
    // The score is kPrice throughout. A price equal to it allows the sale, kPrice + 1 does not,
    // and neither does a price of 0. Flat items bring the item kinds, solid ones the character
    // kinds and the mystery box. Without items just the spinner is left, and after a restart
    // nothing opens.
    const std::vector<Case> cases = {
        {true, true, false, kPrice, false, {Spinner, SashimiItemWithMoney, SashimiItemRW}},
        {true, false, true, kPrice, false, {SashimiCharacterRW, MysteryBox, Spinner, SashimiCharacterWithMoney}},
        {true, true, true, kPrice + 1, false, {SashimiCharacterRW, MysteryBox, Spinner, SashimiItemRW}},
        {true, true, false, 0, false, {Spinner, SashimiItemRW}},
        {false, true, true, kPrice, false, {Spinner}},
        {true, true, true, kPrice, true, {}}};
    // The cases are walked by reference, so the distance from the start of the vector is the index
    // of the failing one.
    for (const Case& given : cases) EXPECT_EQ(opening(given), given.opens) << "case " << &given - cases.data();

    // With items 1 and 2 taken as well there is nothing left to win. The same game that passes on
    // shape and price then opens the spinner alone.
    for (const int item : {1, 2}) RewardedObjectManager::SelectItem(kItemGame, item);
    EXPECT_THAT(opening({true, true, true, kPrice, false}), ElementsAre(Spinner));
}

TEST_F(RewardGamesTest, AnOfferGrantsTheItemItShowsOnlyForItsOwnAdvertisement) {
    Settings::SetString("__RODI__", "True");
    RewardedObjectManager::GetSelectedItem(kItemGame);
    // Taking item 2 leaves item 1 as the single locked one, so the offer has no other choice and
    // its name can be checked.
    RewardedObjectManager::SelectItem(kItemGame, 2);
    Open("6Da");
    EXPECT_EQ(TextOf("ItemName"), "Item 1");
    Press("ClaimButton");
    // Neither an advertisement paid for another placement nor the right one closed early may
    // unlock the item.
    EndAd("JapanesePlaneMysteryBox");
    EndAd("JapanesePlaneSashimiItemRW", AdResult::CLOSE);
    EXPECT_EQ(Items()[1], ItemStatus::Lock);

    EndAd("JapanesePlaneSashimiItemRW");
    EXPECT_TRUE(RunUntil(IsPlayable, 3));
    // The states are read after a restart, which shows that the grant was stored and not just held
    // by the running game.
    Restart();
    EXPECT_THAT(Items(), ElementsAre(ItemStatus::Unlock, ItemStatus::Selected, ItemStatus::Unlock));
}

TEST_F(RewardGamesTest, ASaleChargesOnceAndLeavesTheLevelItsOwnLight) {
    // Wraps the factory of the second game to give its level a sky of its own. The old factory is
    // copied into the capture before the assignment replaces it, so the wrapper calls that one and
    // not itself.
    _games[1].manager = [items = _games[1].manager](SceneObject& root) -> MiniGameManager& {
        MiniGameManager& game = items(root);
        game._light.CustomSkyBox = std::make_shared<Sky>();
        return game;
    };
    // Money for two purchases, so a second charge would show: one sale leaves kPrice, two would
    // leave 0.
    Open("5Da", 2 * kPrice);
    const std::string offered = TextOf("ItemName");
    Press("BuyButton");
    Press("BuyButton");
    EXPECT_TRUE(RunUntil(IsPlayable, 3));
    EXPECT_EQ(GameDataManager::Score(), kPrice);
    EXPECT_EQ(fmt::format("Item {}", RewardedObjectManager::GetSelectedItem(kItemGame)), offered);
    // The offer may light the scene its own way while it is up, but the level's sky has to be back
    // once play resumes.
    EXPECT_EQ(RenderSettings::Current().sky, Game().Lighting().CustomSkyBox);
}

TEST_F(RewardGamesTest, AnOffersCardStaysBetweenTheMoneyAndTheBannerOnEveryShapeOfScreen) {
    constexpr float kBannerHeight = 150;
    Open("4Da", 2 * kPrice);
    for (const glm::ivec2& window : kWindows) {
        Screen::SetWindowSize(window);
        RunSeconds(0.5);
        // Stops the test before the lookups below, which follow these handles without a check.
        for (const char* name : {"Banner", "Money", "Card"}) ASSERT_TRUE(Scenes::FindObject(name)) << name;
        const Rect ribbon = ScreenRect(*Scenes::FindObject("Banner"));
        EXPECT_LT(ribbon.max.y, ScreenRect(*Scenes::FindObject("Money")).min.y) << window.y;
        EXPECT_GT(ScreenRect(*Scenes::FindObject("Card")).min.y, kBannerHeight) << window.y;
    }
}

TEST_F(RewardGamesTest, TheSliceUnderThePointerIsTheOneThatPays) {
    constexpr int kSpins = 24;
    // Set before the game starts, so that one visit allows all 24 spins.
    GameConfig::SetWheelTurnCount(kSpins);
    Open("3Ga");
    const Wheel& wheel = Scenes::FindObject("SoftWheel")->Require<Wheel>();
    const Vector3 pointer = Scenes::FindObject("Pointer")->Position();
    std::set<int> prizes;
    for (int spin = 0; spin < kSpins; ++spin) {
        const int before = GameDataManager::Score();
        TapObject("SoftWheel");
        RunSeconds(2.9);
        TapObject("SoftWheel");
        // Picks the slice whose centre is nearest to the pointer. It is read right after the
        // stopping tap, before the payout, so the prize is checked against what the player sees.
        const Handle<Slice> under = std::ranges::min(wheel.Slices, {}, [&](const Handle<Slice>& slice) {
            return glm::distance(slice->Object().Position(), pointer);
        });
        RunSeconds(1.7);
        EXPECT_EQ(GameDataManager::Score() - before, under->_money);
        prizes.insert(under->_money);
    }
    // Guards against a wheel that stops at the same place each time, which would pass the
    // comparison above with a single prize.
    EXPECT_THAT(prizes, SizeIs(Ge(5)));
    EXPECT_EQ(EventCount("GD_Wheel_LastSpin_Completed"), 1);
}

TEST_F(RewardGamesTest, ThePraiseForASpinStaysInTheBarAboveTheHeadingAndThePointer) {
    // One turn for each window shape, since every pass of the loop uses up a spin.
    GameConfig::SetWheelTurnCount(std::size(kWindows));
    Open("3Ga");
    const Camera& camera = *Camera::OnScreen().back();
    for (const glm::ivec2& window : kWindows) {
        Screen::SetWindowSize(window);
        RunSeconds(0.5);
        TapObject("SoftWheel");
        RunSeconds(2.9);
        TapObject("SoftWheel");
        const Rect praise = ShownPraise();
        const Rect heading = ScreenRect(*Scenes::FindObject("Banner"));
        // The pointer stands in the world and the praise on the canvas, so its position is
        // projected to screen pixels before the two are compared.
        const float pointerTop = camera.WorldToScreenPoint(Scenes::FindObject("Pointer")->Position()).y;
        EXPECT_GT(praise.min.y, heading.max.y) << window.y;
        EXPECT_GT(praise.min.y, pointerTop) << window.y;
        EXPECT_LT(praise.max.x, ScreenRect(*Scenes::FindObject("Money")).min.x) << window.y;
        EXPECT_LE(praise.max.y, Screen::Height()) << window.y;
        EXPECT_GE(praise.min.x, 0) << window.y;
        // Lets the payout end, so that the next pass finds a wheel ready to spin.
        RunSeconds(2);
    }
}

TEST_F(RewardGamesTest, TheGoldenWheelAlwaysStopsOnALockedItem) {
    ReachGoldenWheel("3Da");
    EXPECT_FALSE(Scenes::FindObject("TurnButton"));
    const int money = GameDataManager::Score();
    // The first call starts the paid spin. The foreign placement and the tap on the refusal button
    // come while it runs and must neither restart nor shorten it, which the time below checks.
    EndAd("JapanesePlaneSpinner");
    EndAd("Elsewhere");
    TapObject("NoSpinButton");
    EXPECT_NEAR(SecondsUntil(IsPlayable), 4.5 + 0.5, 0.1);
    // Item 0 is the one selected from the start, so another number means that the wheel gave a new
    // item. On this level it pays in items, hence the unchanged money.
    EXPECT_NE(RewardedObjectManager::GetSelectedItem(kItemGame), 0);
    EXPECT_EQ(GameDataManager::Score(), money);
}

TEST_F(RewardGamesTest, TheGoldenWheelsPrizeIsKeptByAStopWhileItSpins) {
    // Gives the money that the wheel paid.
    const auto spin = [this](const std::string& level, double seconds) {
        Settings::SetInt("__SCORESAVEKEY__", 0);
        ReachGoldenWheel(level);
        const int before = GameDataManager::Score();
        EndAd(EnumName(Game().GameType()) + "Spinner");
        RunSeconds(seconds);
        return before;
    };
    std::vector<int> shown;
    GameDataManager::RealScoreUpdated.Subscribe(*this,
                                                [&](int amount, bool, FeedbackType) { shown.push_back(amount); });
    // It stops where the advertisement's spin of the same run would have.
    const int before = spin("3Ga", 5);
    const int prize = GameDataManager::Score() - before;
    EXPECT_GT(prize, 0);
    // Two updates are expected: the first wheel's prize, whatever it is, then the golden prize in
    // one piece.
    EXPECT_THAT(shown, ElementsAre(_, prize));
    // One stop just after the start and one late in the spin, both before the 5 seconds that the
    // full run above was given.
    for (const double seconds : {0.1, 3.4}) {
        SCOPED_TRACE(seconds);
        EXPECT_GE(KilledRun([&] { return spin("3Da", seconds); }), 0);
        EXPECT_NE(RewardedObjectManager::GetSelectedItem(kItemGame), 0);
        // Puts the items back, because the stopped run has just won one and the next pass needs
        // the same locked items.
        for (int item = 0; item < 3; ++item)
            RewardedObjectManager::SetItemData(kItemGame, item, item == 0 ? ItemStatus::Selected : ItemStatus::Lock);

        const int killedBefore = KilledRun([&] { return spin("3Ga", seconds); });
        EXPECT_EQ(GameDataManager::Score() - killedBefore, prize);
    }
}

TEST_F(RewardGamesTest, TheWheelIgnoresTapsWhileItGrowsAndWhileItCloses) {
    // Starts the game directly, as Open would let a whole second pass and the wheel would be fully
    // grown by the first tap.
    StartGame({"3Ga"});
    RunSeconds(0.2);
    TapObject("TurnButton");
    RunSeconds(5);
    EXPECT_EQ(GameDataManager::Score(), 0);
    TapObject("TurnButton");
    RunSeconds(5.7);

    TapObject("NoSpinButton");
    // The first refusal is already closing the wheel, so these three taps must start no spin and
    // report no second refusal.
    for (const char* name : {"RewardedWheel", "MegaSpinButton", "NoSpinButton"}) TapObject(name);
    EXPECT_TRUE(RunUntil(IsPlayable, 0.5));
    EXPECT_EQ(EventCount("UI_Button_Rewarded_SpinMega"), 0);
    EXPECT_EQ(EventCount("UI_Button_SpinMega_NoThanks"), 1);
}

TEST_F(RewardGamesTest, TheGoldenWheelsButtonsShowOnlyWithItAndGoAsItsPaidSpinStarts) {
    Open("3Ga");
    TapObject("TurnButton");
    // A button can exist while its first child is scaled to nothing, so being found is not enough
    // to count as shown.
    const auto shown = [](const char* name) {
        const SceneObject* object = Scenes::FindObject(name);
        return object && object->Children().front()->LocalScale().x > 0.01f;
    };
    const auto buttonShown = [&] { return shown("MegaSpinButton") || shown("NoSpinButton"); };
    bool buttonsCame = false;
    // Six seconds checked frame by frame, so even a single frame with a button over a half-grown
    // wheel fails.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        _engine->Frame(1.0 / 60);
        if (!buttonShown()) continue;
        buttonsCame = true;
        const SceneObject* wheel = Scenes::FindObject("RewardedWheel");
        ASSERT_TRUE(wheel && wheel->LocalScale().x > 0.99f) << frame;
    }
    // Without this the loop would pass if no button had ever come.
    ASSERT_TRUE(buttonsCame);

    EndAd(EnumName(Game().GameType()) + "Spinner");
    RunSeconds(0.4);
    EXPECT_FALSE(buttonShown());
    EXPECT_TRUE(RunUntil(IsPlayable, 10));
}

}  // namespace
