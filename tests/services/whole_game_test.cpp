/*
 * Plays whole levels with the services running and checks what a player would meet around them:
 * consent, review and ad views, how an ad's ending is reported, and the hand and title of a level
 * that begins beneath a dialog or an ad. Each test starts a playtest through the fixture, steps it
 * with `RunSeconds` or `RunUntil`, and then reads scene objects, the topmost system view, the
 * trace or an event. Tests that need an interstitial early shorten its gap once the playtest has
 * started.
 */
#include "core/config/game_config.h"
#include "core/managers/level_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "platform/views/system_view.h"
#include "playtest/sight.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/boot/maravex_initializer.h"
#include "services/remote_config/rc_default_values.h"
#include "support/playtest_fixture.h"

using namespace testing;

namespace {

using ServicesInTheGame = PlaytestFixture;

TEST_F(ServicesInTheGame, ABotPlaysOnThroughConsentReviewAndAds) {
    Start({.game = {.level = LevelIDs::Ga}, .bot = BotKind::Win});
    RunSeconds(0.5);
    EXPECT_TRUE(GameConfig::UseSound());
    EXPECT_TRUE(MaravexModule::Scripts::MaravexInitializer::MainSceneLoaded().HasHappened());
    AnalyticParameters progress = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
    EXPECT_EQ(ToText(progress["LevelTag"]), "Ga");

    RCDefaultValues::SetInterstitialShowGap(1);
    GameConfig::SetShowRateUsAfterLevel(1);
    // The count is read before each step, so the run stops as soon as the second level is
    // measured; reaching the limit of 90 seconds ends the test here.
    ASSERT_TRUE(RunUntil([this] { return _playtest->Measured().levels.size() == 2; }, 90));
    // A superset, because other screens may be traced as well and the order does not matter.
    EXPECT_THAT(Traced(Trace::Kind::Screen), IsSupersetOf({"ConsentDialog", "ReviewDialog", "InterstitialAd"}));
}

TEST_F(ServicesInTheGame, TheOptionsDecideTheConfigurationAndHowAnAdEnds) {
    using enum HouseAds::Behaviour;
    const std::pair<HouseAds::Behaviour, AdResult> cases[] = {
        {Reward, AdResult::REWARD}, {Close, AdResult::CLOSE}, {Error, AdResult::ERROR}, {None, AdResult::NONE}};
    AdResult result{};
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, [&](auto&, auto&, AdResult ended) { result = ended; });
    for (const auto& [behaviour, expected] : cases) {
        // Cleared before each start, or the previous case's result could pass for this one. For
        // `None` the expected value equals the cleared one, so that case also holds when no ending
        // is reported.
        result = AdResult::NONE;
        Start({.game = {.config = "none"}, .bot = BotKind::Win, .ads = behaviour});
        RunSeconds(2);
        EXPECT_FALSE(GameConfig::UseSound());
        MX_AdUtility::ShowRewardedAd("Test");
        RunSeconds(7);
        EXPECT_EQ(result, expected);
    }
}

}  // namespace

namespace {

// The right text is not enough: the label must also be past half its size and, if it has a
// `CanvasGroup`, more than half opaque. A label with the right text at a scale of 0.3 gives false.
bool IsTitleShown(const std::string& title) {
    const SceneObject* label = Scenes::FindObject("Description");
    if (!label || label->Require<Text>().text != title) return false;
    const auto* group = label->Get<CanvasGroup>();
    return label->LocalScale().x > 0.5f && (!group || group->alpha > 0.5f);
}

/// The title shown now, if any.
std::string ShownTitle() {
    const SceneObject* label = Scenes::FindObject("Description");
    // The label is compared with its own text, so for an existing label only the scale and opacity
    // decide.
    const std::string title = label ? label->Require<Text>().text : "";
    return IsTitleShown(title) ? title : "";
}

TEST_F(ServicesInTheGame, ALevelThatBeginsUnderAnAdShowsItsHandAndTitleOnceTheAdHasGone) {
    StartLevel(LevelIDs::Ia);
    RCDefaultValues::SetInterstitialShowGap(0);
    ASSERT_TRUE(RunUntil(&MX_AdUtility::IsInterstitialReady));
    // A moment of play, as a player would have before restarting.
    RunSeconds(1);
    // A path of one point has no leg to glide along, so this is a press and a release in place,
    // one step each.
    Drag({ScreenPointOf(*Scenes::FindObject("RestartButton"))});
    ASSERT_TRUE(RunUntil([] { return SystemView::Topmost() && SystemView::Topmost()->WayOut; }));
    EXPECT_FALSE(Scenes::FindObject("TutorialHand"));

    RunSeconds(1.5);

    // A double click, as a mouse easily makes.
    const Vector2 close = ScreenPointOf(*SystemView::Topmost()->WayOut);
    // The point was taken before the first press, since that press may leave no topmost view to
    // ask; both presses land on the same spot.
    Drag({close});
    Drag({close});
    RunSeconds(1);
    EXPECT_FALSE(SystemView::Topmost());
    EXPECT_TRUE(Scenes::FindObject("TutorialHand"));
    EXPECT_TRUE(IsTitleShown("Squeeze It!"));
}

TEST_F(ServicesInTheGame, TheTitleOfALevelThatBeginsUnderTheConsentDialogWaitsHiddenUntilItIsAnswered) {
    // `Start` and not `StartLevel`, which grants consent beforehand and would leave no dialog to
    // wait for.
    Start({.game = {.level = LevelIDs::Pg}});
    ASSERT_TRUE(RunUntil([] { return Scenes::FindObject("ConsentAccept"); }));
    RunSeconds(1.5);
    EXPECT_FALSE(Scenes::FindObject("Description")) << "no title stopped at a small first frame beneath the dialog";

    Drag({ScreenPointOf(*Scenes::FindObject("ConsentAccept"))});
    RunSeconds(1);
    EXPECT_FALSE(SystemView::Topmost());
    EXPECT_TRUE(IsTitleShown("Sand It!"));
}

TEST_F(ServicesInTheGame, APressThatClosesAnAdBetweenLevelsLeavesTheNextLevelsHandAndTitleInEveryGame) {
    enum class Close { ByItself, Click, DoubleClick };
    // What the next level shows, and how many presses its game read from its fingers meanwhile.
    using Shown = std::tuple<bool, std::string, int>;
    // Finishes the level as won without playing it out, closes the ad that follows in the given
    // way, and reports what is on show a second later.
    const auto afterAd = [this](LevelIDs level, Close close) -> Shown {
        StartLevel(level);
        RCDefaultValues::SetInterstitialShowGap(0);
        EXPECT_TRUE(RunUntil(&MX_AdUtility::IsInterstitialReady));
        MiniGameSystemManager::CurrentMiniGameManager->FinishMiniGame(true);
        EXPECT_TRUE(RunUntil([] { return SystemView::Topmost() && SystemView::Topmost()->WayOut; }));
        // A failed expectation does not leave the lambda, and the next line dereferences the view,
        // so a missing ad returns here.
        if (!SystemView::Topmost()) return {};
        const Vector2 wayOut = ScreenPointOf(*SystemView::Topmost()->WayOut);
        int presses = 0;
        // A press held for a few frames, as a mouse button is.
        const auto click = [&] {
            Input::Feed::FingerDown(0, wayOut);
            // The finger is down for steps 1 to 3 and lifted before step 4. Began touches are
            // counted after each step, so a press that shows up in `Input::Touches()` makes the
            // result differ from the 0 presses of an ad that closed by itself.
            for (int frame = 1; frame <= 4; ++frame) {
                if (frame == 4) Input::Feed::FingerUp(0);
                _playtest->Step();
                presses += static_cast<int>(std::ranges::count(Input::Touches(), Touch::Phase::Began, &Touch::phase));
            }
        };
        switch (close) {
            case Close::ByItself: EXPECT_TRUE(RunUntil([] { return !SystemView::Topmost(); })); break;
            case Close::Click: click(); break;
            case Close::DoubleClick:
                click();
                RunSeconds(0.1);
                click();
                break;
        }
        RunSeconds(1);
        EXPECT_FALSE(SystemView::Topmost());
        return {Scenes::FindObject("TutorialHand") != nullptr, ShownTitle(), presses};
    };
    for (char letter = 'A'; letter <= 'Q'; ++letter) {
        // A gives 100, B gives 200 and Q gives 1700.
        const auto level = static_cast<LevelIDs>((letter - 'A' + 1) * 100);
        const Shown untouched = afterAd(level, Close::ByItself);
        // The outcome without a click is the yardstick for the two below, so it is checked first:
        // a title must be missing exactly when the game has no description.
        EXPECT_EQ(std::get<std::string>(untouched).empty(),
                  GameConfig::GetMiniGameDescription(std::string(1, letter)).empty())
            << letter;
        EXPECT_EQ(afterAd(level, Close::Click), untouched) << letter << " closed by a click";
        EXPECT_EQ(afterAd(level, Close::DoubleClick), untouched) << letter << " closed by a double click";
    }
}

}  // namespace
