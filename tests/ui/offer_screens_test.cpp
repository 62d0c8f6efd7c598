/*
 * Plays the rating prompt, the level-complete popup and the item popups, and checks what each
 * grants. Tests on `OfferSceneTest` open a side scene of the whole application and sit through
 * house ads. Those on `OfferRulesTest` start a game and drive the managers directly, to try
 * settings the scenes do not vary.
 */
#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/storage/settings.h"
#include "support/game_fixture.h"
#include "support/side_scene_fixture.h"
#include "ui/overlays/android_rate_us.h"
#include "ui/popups/level_complete_popup_ui.h"

namespace {

using OfferSceneTest = SideSceneFixture;
using OfferRulesTest = GameFixture;

TEST_F(OfferSceneTest, RateUsAsksAgainAfterNoThanksButNotAfterARating) {
    Open("rate-us");
    Press("NoThanksButton");
    RunSeconds(0.5);
    Press("AskAgain");
    RunSeconds(0.5);
    Press("RateButton");
    RunSeconds(0.5);
    EXPECT_EQ(Settings::GetInt("__RATEUSANDROID__"), 1);
    // Asks once more by hand: with the rating stored, the prompt has to stay away.
    Scenes::Find<AndroidRateUs>(true)->Enable();
    EXPECT_FALSE(Shows("RateButton"));
}

TEST_F(OfferRulesTest, RateUsGrantsEverySoManyRequestsUpToItsLimit) {
    StartGame();
    AndroidRateUs& prompt = *Scenes::Find<AndroidRateUs>(true);
    prompt._maxShowCount = 2;
    // Each mark is one request, and the pattern's length sets how many are made. An interval of 0
    // grants none. With 3, requests 1 and 4 are granted, and the 7th, though due, is refused
    // because the limit of 2 is used up.
    for (const auto& [interval, expected] : {std::pair{0, "......"}, {3, "x..x....."}}) {
        GameConfig::SetRateUsShowInEachXCall(interval);
        std::string granted;
        while (granted.size() < std::strlen(expected)) {
            prompt.Enable();
            granted += prompt.IsOpen() ? 'x' : '.';
            // Closes the prompt even if it was refused, so `IsOpen` after the next request tells
            // of that request alone.
            GameManager::UIManager().CloseOverlay(prompt.OverlayType());
        }
        EXPECT_EQ(granted, expected);
    }
}

TEST_F(OfferSceneTest, TheRewardBarFillsDoublesAndOffersItsItem) {
    Open("level-complete");
    int claims = 0;
    // Adds one only for a claim that carries an item, so a claim without one leaves the count
    // alone.
    LevelCompletePopupUI::RewardedObjectClaimed.Subscribe(*this, [&](auto item) { claims += item.has_value(); });
    EXPECT_EQ(TextOf("Percentage"), "25%");
    Press("NoThanksButton");
    RunSeconds(0.5);
    Press("NextStep");
    RunSeconds(0.5);
    Press("DoubleButton");
    SitThroughAd();
    RunSeconds(2);
    // With steps of a quarter, the bar goes from 25% to 50% for the second level, and the doubling
    // ad adds another step to make 75%.
    EXPECT_FLOAT_EQ(GameDataManager::RewardFillPercentage(), 0.75f);

    // The next step fills the bar, 75% and 25%, which brings the offer of the item. Claiming it
    // empties the bar again.
    Press("NextStep");
    RunSeconds(2);
    Press("GetRewardButton");
    SitThroughAd();
    RunSeconds(0.5);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(GameDataManager::RewardFillPercentage(), 0);
    EXPECT_FALSE(UIManager::ActivePopupType());
}

TEST_F(OfferRulesTest, TheLevelCompletePopupCanAlwaysBeLeft) {
    StartGame();
    std::vector<float> fills;
    LevelCompletePopupUI::RewardFillPercentageChanged.Subscribe(*this, [&](float fill) { fills.push_back(fill); });
    // No advertisement is ready here. A lost level earns no step, and a bar of no steps is full.
    for (const auto& [required, success, offer] :
         {std::tuple{4, true, "DoubleButton"}, {4, false, "DoubleButton"}, {0, true, "GetRewardButton"}}) {
        GameConfig::SetFirstRequiredLevelCompleteAmountForReward(required);
        GameManager::UIManager().ChangeToPopup(PopupTypes::LevelCompletePopup, success);
        RunSeconds(1.5);
        // The offer is pressed first, without an ad to show, and the popup must still let itself
        // be left by the other button.
        Press(offer);
        Press("NoThanksButton");
        RunSeconds(0.5);
    }
    // Three popups give exactly three reports, so pressing an offer that fails adds none.
    EXPECT_THAT(fills, testing::ElementsAre(0.25f, 0, 0));
}

TEST_F(OfferSceneTest, AnItemPopupStopsTheGameAndGivesItsItemOnlyForTheAd) {
    Open("item-popups");
    EXPECT_EQ(Clock::TimeScale(), 0);
    Press("NoThanksButton");
    RunSeconds(0.5);
    // Refusing the ad leaves the selection at 0. The gift below changes it to 2, and only after
    // its ad has closed.
    EXPECT_EQ(RewardedObjectManager::GetSelectedItem(MiniGameTypes::JapanesePlane), 0);

    Press("MysteryGift");
    RunSeconds(0.5);
    Press("RewardedButton");
    SitThroughAd();
    RunSeconds(2);
    EXPECT_EQ(RewardedObjectManager::GetSelectedItem(MiniGameTypes::JapanesePlane), 2);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Sent("UI_Button_ItemPop_NoThanks") + Sent("UI_Button_Rewarded_GiftBox"), 2);
}

}  // namespace
