/*
 * Plays both shops through their buttons and reads the result from the cards, the items, the
 * camera and the stored data. Buying takes coins in the heaven shop and gems in the hell shop, and
 * a bought card can be upgraded by watching an advertisement. Purchases set off animations and may
 * bring up an interstitial, so the helper waits for both before the next step. The last tests need
 * no shop scene: they check the configured buttons and the reading of damaged data.
 */
#include "content/shop/shops.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "engine/canvas/world_text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/settings.h"
#include "support/game_fixture.h"
#include "support/side_scene_fixture.h"

namespace {

using namespace ShopMeta;
using enum UICardState;
using testing::ElementsAre;

class ShopTest : public SideSceneFixture {
protected:
    // Each test ends by checking that its run logged no errors. The run is ended before the
    // directory goes, so that it cannot write into a directory that has been removed.
    ~ShopTest() override {
        EXPECT_THAT(_playtest->Measured().errors, testing::IsEmpty());
        _playtest.reset();
        std::filesystem::remove_all(_kept);
    }

    // Looked up at each call, because a test may open the shop a second time and the old object is
    // then gone.
    static ShopMetaMinigame& Shop() { return *Scenes::Find<ShopMetaMinigame>(); }
    static Camera& View() { return Shop()._shopMetaCamera->Object().Require<Camera>(); }

    /// Lets the card finish turning, and any interstitial pass.
    void Buy(const std::string& card) {
        Press("Buy", card);
        RunSeconds(0.6);
        // Comes after the wait, since an interstitial may not be up yet right after the press and
        // this would then return at once.
        RunUntil([] { return !SystemView::Topmost(); });
    }

    // The process id keeps test processes that run side by side out of each other's data.
    const std::filesystem::path _kept =
        std::filesystem::temp_directory_path() / fmt::format("fiddlebox-shop-{}", getpid());
};

TEST_F(ShopTest, PurchasesChargeUnlockAndSurviveARestart) {
    Open("heaven-shop", {.game = {.dataDirectory = _kept}});
    EXPECT_EQ(TextOf("Buy"), "Free!");
    Buy("harp");
    // One coin short of the price. The refused purchase must leave the 149 untouched, so that a
    // single coin more pays for it and leaves 0.
    GameDataManager::OnBonusGameScored(149);
    Buy("fountain");
    EXPECT_EQ(TextOf("Toast"), "Not enough money!");
    GameDataManager::OnBonusGameScored(1);
    Buy("fountain");
    Press("Upgrade", "harp");
    SitThroughAd();
    EXPECT_EQ(GameDataManager::Score(), 0);
    // Three presses on buy are reported, the refused one included. The upgrade is not among them.
    EXPECT_EQ(Sent("UI_Button_Meta_Buy"), 3);

    Open("heaven-shop", {.game = {.dataDirectory = _kept}});
    // One digit for each card in order: the upgraded harp stands at 3 and the fountain, bought but
    // not upgraded, at 2.
    EXPECT_EQ(Settings::GetString("__HEAVENUICARDSTATESKEY__"), "321100");
    EXPECT_THAT(GameDataManager::HellUICardStates(), ElementsAre(Unlocked));
    EXPECT_TRUE(Shop()._items[0]->_epicObject->IsActive());
    EXPECT_EQ(Shop()._items[1]->_materialsToBeChanged[0]->materials[0], Materials::Plain());
    EXPECT_FALSE(Shop()._items[4]->_normalObject->IsActive());
}

TEST_F(ShopTest, APurchaseDuringAnEvolutionIsShownAfterIt) {
    Open("heaven-shop", {.ads = HouseAds::Behaviour::None});
    GameDataManager::OnBonusGameScored(150);
    std::vector<int> evolved;
    // The number is captured by value, as the loop variable is gone by the time the animation
    // ends.
    for (const int item : {0, 1})
        Shop()._items[item]->EvolveAnimComplete.Subscribe(*this, [&evolved, item] { evolved.push_back(item); });
    Buy("harp");
    // Pressed while the harp is still evolving. The second show has to wait for its turn, which
    // the order of the two signals proves.
    Buy("fountain");
    RunSeconds(4);
    EXPECT_THAT(evolved, ElementsAre(0, 1));
    // The camera ends at the second card's place, so the later purchase was really shown and not
    // just stored.
    EXPECT_THAT(View().Object().Position(),
                IsNear(Shop()._cards[1]->AnimationSequence.GoToPosition + Vector3(0, 300, 0), 0.01f));
}

TEST_F(ShopTest, AnUpgradeAfterAClosedAdIsReportedOnce) {
    Open("hell-shop", {.ads = HouseAds::Behaviour::Close});
    Buy("cauldron");
    Press("Upgrade", "cauldron");
    SitThroughAd();
    // A closed advertisement leaves the card where it was, still open to an upgrade.
    EXPECT_EQ(Shop()._cards[0]->UICardState(), Rewarded);

    // Changes the behaviour within the running shop, so the second try meets the same card. The
    // cast relies on the house advertisements being the ones in use here.
    static_cast<HouseAds&>(AdSdk::Get()).SetBehaviour(HouseAds::Behaviour::Reward);
    RunSeconds(2);
    Press("Upgrade", "cauldron");
    SitThroughAd();
    EXPECT_EQ(Shop()._cards[0]->UICardState(), Complete);
    // Upgrade was pressed twice but succeeded once, and just the success may be reported.
    EXPECT_EQ(Sent("UI_Button_Meta_Rewarded_Buy"), 1);
}

TEST_F(ShopTest, HellTakesGemsWhichItsChestPaysOnceAVisit) {
    Open("hell-shop");
    RunSeconds(2);
    // Copied as a string, because the label itself goes on counting. Ten seconds later it must
    // read ten less: 04:56, then 04:46.
    const std::string before = Shop()._chest->_chestTimerBehaviour->text->text;
    RunSeconds(10);
    EXPECT_EQ(before + " " + Shop()._chest->_chestTimerBehaviour->text->text, "04:56 04:46");

    Press("MegaChest");
    SitThroughAd();
    RunSeconds(2);
    // The chest has already paid on this visit, so the second press must bring up no
    // advertisement.
    Press("MegaChest");
    RunSeconds(1);
    EXPECT_FALSE(SystemView::Topmost());
    const int gems = GameDataManager::SecondaryScore();
    EXPECT_THAT(gems, testing::AllOf(testing::Ge(750), testing::Le(1500)));

    Buy("cauldron");
    Buy("pitchfork");
    // The two purchases cost 150 gems together, and the coins play no part in it.
    EXPECT_EQ(TextOf("GemAmount"), std::to_string(gems - 150));
    EXPECT_EQ(GameDataManager::Score(), 0);
}

TEST_F(ShopTest, PanAndPinchStayWithinTheirLimits) {
    Open("heaven-shop");
    // Three long strokes push far past the edge, so the position is the limit itself and not the
    // sum of the strokes.
    for (int stroke = 0; stroke < 3; ++stroke) Drag({{1000, 1600}, {100, 700}});
    EXPECT_THAT(View().Object().Position(), IsNear(Vector3(200, 388, 150), 0.01f));

    Input::Feed::FingerDown(0, {540, 1000});
    Input::Feed::FingerDown(1, {540, 1010});
    for (int step = 1; step <= 12; ++step) {
        RunSeconds(0.15);
        // The fingers start 10 apart and end 610 apart, far more than the zoom allows, so the view
        // stops at its narrowest angle of 25. Scrolling the other way then stops at 60.
        Input::Feed::FingerMove(1, {540, 1010 + 50 * step});
    }
    // Lifts both fingers, so that the scroll is not mixed with a pinch that is still going on.
    Input::Feed::CancelAllFingers();
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(View().fieldOfView, 25);
    Input::Feed::Scroll(-20);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(View().fieldOfView, 60);
}

TEST_F(ShopTest, LeavingHeavenResumesTheLevelAndIntroducesHell) {
    Open("heaven-shop", {.ads = HouseAds::Behaviour::None});
    EXPECT_FALSE(GameDataManager::HellShopOpenedBefore());
    Press("HeavenBackButton");
    RunSeconds(2);
    EXPECT_EQ(Clock::TimeScale(), 1);
    // Besides the clock, the level needs its own camera back, or it would run on unseen behind the
    // shop's view.
    EXPECT_EQ(Camera::Main(), MiniGameSystemManager::CurrentMiniGameManager->MiniGameCamera().Get());
    Press("HellShopButton");
    RunSeconds(1);
    EXPECT_TRUE(Shows("HellShop") && Shows("MegaChest") && !Shows("HeavenShop"));
    EXPECT_EQ(Sent("UI_Button_Meta_Back") + Sent("UI_Button_Meta_Enter"), 2);
}

using ShopRulesTest = GameFixture;

TEST_F(ShopRulesTest, AsConfiguredNoButtonLeadsIntoAShop) {
    StartGame();
    auto& buttons = Instantiate(Content::Shop::AddButtons, NewObject());
    // Fails the test as soon as either button opens a shop, even though both are shown and pressed
    // below.
    buttons.ShopOpening.Subscribe(*this, [] { ADD_FAILURE(); });
    buttons.Initialize();
    buttons.ShowShopButtons(true);
    buttons.OnHeavenShopClick();
    buttons.OpenHellShopMeta();
    EXPECT_FALSE(GameDataManager::HeavenShopOpenedBefore());
}

TEST_F(ShopRulesTest, DamagedStoredStatesReadAsLocked) {
    Settings::SetString("__HELLUICARDSTATESKEY__", "3x42");
    Settings::SetInt("__HELLOPENEDBEFOREKEY__", 2);
    // Each character is read by itself: 3 and 2 are valid, while the letter and the 4, which is
    // out of range, become locked without spoiling their neighbours.
    EXPECT_THAT(GameDataManager::HellUICardStates(), ElementsAre(Complete, Locked, Locked, Rewarded));
    // The stored flag is 2, and this must not count as opened.
    EXPECT_FALSE(GameDataManager::HellShopOpenedBefore());
}

}  // namespace
