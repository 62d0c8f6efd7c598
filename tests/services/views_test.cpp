/*
 * Works the views that cover the game, which are consent, review, ads and the leaderboard, by
 * tapping their controls, and checks both what they record and what reaches the game underneath.
 * Press finds a control by the name of its scene object, and SystemView::Topmost tells whether a
 * view is still open. Tests that begin with Boot deal with the consent dialog first, while those
 * that begin with BootWith go straight to the game. The player's choices are followed into the
 * journals, the ad service and later starts.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "platform/look/look.h"
#include "platform/views/system_view.h"
#include "services/maravex/ads/ad_manager.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/consent/gdpr_manager.h"
#include "services/maravex/maravex.h"
#include "services/maravex/social/social_platform_manager.h"
#include "support/services_fixture.h"

using namespace testing;

namespace {

/// Counts the lifts of the fingers that pressed its object.
class Lifts : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerUp(const PointerEventData&) override { ++count; }
    int count = 0;
};

class ServiceViewsTest : public ServicesFixture {
protected:
    // Waits for the control to appear, taps it and runs two frames so that the tap takes effect.
    // If the control never comes, the assertion leaves only this helper and the calling test
    // carries on.
    void Press(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return Scenes::FindObject(name); })) << name;
        Tap(ScreenPosition(*Scenes::FindObject(name)));
        RunFrames(2);
    }

    /// A button of the game, in the middle of the screen unless the layout says otherwise.
    Button& AddGameButton(const Layout& layout = Layout::Centered({400, 150})) {
        SceneObject& canvas = Look::AddCanvas(Scenes::Active().Root(), "Screen", 100).Object();
        return Look::WideButton(canvas, "Play", layout, "Play");
    }

    // Asks for a rating and tells whether the dialog came up. A dialog that did is left open, so
    // the caller has to close it before going on.
    bool IsAskedToRate() {
        Maravex::RatingSystem().Rate();
        RunFrames(3);
        return Scenes::FindObject("ReviewDialog");
    }
};

TEST_F(ServiceViewsTest, AfterARefusalTheSwitchedOffJournalsStaySilentForGood) {
    Boot();
    Press("ConsentRefuse");
    EXPECT_EQ(JournalLines("attribution", "token", "consent_changed").at(0)["callback"]["ok"], "0");
    const auto switchedOff = [this] {
        return std::pair(JournalLines("game_analytics"), JournalLines("app_analytics"));
    };
    const auto before = switchedOff();
    // Something was written before the refusal, so comparing the journals later is not just a
    // comparison of two empty files.
    ASSERT_THAT(before.second, Not(IsEmpty()));
    // A round of everything that might write: an event, a user property, a stay in the background
    // and some seconds of play. It also checks that no view is open, which after the restart means
    // that consent is not asked for again.
    const auto play = [this] {
        MX_AnalyticsUtility::SendEvent("Played", true, true);
        MX_AnalyticsUtility::SetUserProperty("Mood", "good");
        Background(100);
        RunSeconds(10);
        EXPECT_FALSE(SystemView::Topmost());
    };
    play();
    Restart();
    Boot();
    play();

    EXPECT_EQ(switchedOff(), before);
    // The events themselves are still raised, once in each round; a refusal silences the two
    // journals and not the calls.
    EXPECT_THAT(Events("Played"), SizeIs(2));
    for (const Json& line : JournalLines("app_events")) EXPECT_FALSE(line.contains("advertiser_id"));
    EXPECT_EQ(_ads->starts.at(0).networks.at(0).mediationSettings, (TextMap{{"npa", "1"}}));
}

TEST_F(ServiceViewsTest, AdsArePersonalisedFromTheMomentThePlayerAgreesUntilARefusal) {
    Boot();
    // Until the player answers, ads start without personalisation, the same as after a refusal.
    EXPECT_EQ(_ads->starts.at(0).networks.at(0).mediationSettings, (TextMap{{"npa", "1"}}));
    Press("ConsentAccept");
    // A later apply of the configuration changes nothing.
    Maravex::AdManager().Restart();
    Maravex::GDPRManager().RevokeConsent();
    RunFrames(2);
    // Agreeing and revoking each tell the ad service once, and the restart between them adds no
    // entry.
    EXPECT_THAT(_ads->personalisations, ElementsAre(true, false));
    std::vector<std::string> logged = Traced(Trace::Kind::Log);
    // Keeps only the lines about personalisation, because ElementsAre would fail on any other log
    // line.
    std::erase_if(logged, [](const std::string& line) { return !line.starts_with("Ads are asked for"); });
    EXPECT_THAT(logged,
                ElementsAre("Ads are asked for without personalisation", "Ads are asked for with personalisation",
                            "Ads are asked for without personalisation"));
}

// The opposite of a refusal: the analytics journal goes on, and events now carry the identifier
// that a refusal keeps out.
TEST_F(ServiceViewsTest, AcceptingKeepsTheJournalsAndAddsTheAdvertisingIdentifier) {
    Boot();
    Press("ConsentAccept");
    MX_AnalyticsUtility::SendEvent("Played", false, false);
    EXPECT_THAT(JournalLines("app_analytics", "name", "Played"), SizeIs(1));
    EXPECT_TRUE(JournalLines("app_events", "name", "Played").at(0).contains("advertiser_id"));
}

TEST_F(ServiceViewsTest, ARewardedAdCoversTheGameAndPaysOnlyAfterItsCountdown) {
    BootWith(Json::object());
    std::vector<AdResult> results;
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this,
                                                [&](auto&, auto&, AdResult result) { results.push_back(result); });
    AddGameButton().Clicked.Subscribe(*this, [] { MX_AdUtility::ShowRewardedAd("Chest"); });
    Press("Play");
    RunSeconds(1.5);
    // The ad lies over the button by now, so this press must not reach it, and the opportunity is
    // counted once.
    Press("Play");
    ASSERT_THAT(Events("AD_REW_OPP"), SizeIs(1));
    EXPECT_EQ(Events("AD_REW_OPP")[0]["TriggerAction"], "Screen/Play");
    // Time spent away does not run the countdown down: closing the ad right after thirty seconds
    // in the background still ends in CLOSE, without a reward.
    Background(30);
    Press("AdClose");
    EXPECT_THAT(results, ElementsAre(AdResult::CLOSE));

    ASSERT_TRUE(RunUntil(&MX_AdUtility::HasRewardedVideo));
    Press("Play");
    // This time the test waits until the ad offers its way out, and the same button then pays the
    // reward.
    ASSERT_TRUE(RunUntil([] { return SystemView::Topmost()->WayOut.Get(); }));
    Press("AdClose");
    EXPECT_THAT(results, ElementsAre(AdResult::CLOSE, AdResult::REWARD));
    EXPECT_FALSE(SystemView::Topmost());
}

// An event sent after the finger has lifted still names the last control touched, marked as
// cached. A tap that hits no control clears it, so the second event has no trigger at all.
TEST_F(ServiceViewsTest, TracedEventsNameTheControlLastTouched) {
    BootWith(Json::object());
    AddGameButton();
    Press("Play");
    MX_AnalyticsUtility::SendEvent("Later", true, false);
    Tap({20, 1000});
    RunFrames();
    MX_AnalyticsUtility::SendEvent("Later", true, false);
    EXPECT_EQ(Events("Later").at(0)["TriggerAction"], "[CachedTrack(Up)]Screen/Play");
    EXPECT_FALSE(Events("Later").at(1).contains("TriggerAction"));
}

// The finger goes down on the game before the dialog opens and lifts while it is up. The game's
// clock must stand still meanwhile, and the button hears of the lift only after the dialog has
// closed, when it must not count as a click.
TEST_F(ServiceViewsTest, TheGameHoldsUnderADialogAndAFingerLiftedThereDoesNothing) {
    BootWith(Json::object());
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"ReviewLater", [] { Maravex::RatingSystem().Rate(); }},
        {"ConsentRefuse", [] { Maravex::GDPRManager().ShowConsentDialog(); }},
    };
    Button& game = AddGameButton();
    auto& lifts = game.Object().Add<Lifts>();
    int clicks = 0;
    game.Clicked.Subscribe(*this, [&clicks] { ++clicks; });
    for (const auto& [wayOut, open] : dialogs) {
        Input::Feed::FingerDown(0, ScreenPosition(game.Object()));
        RunFrames();
        open();
        ASSERT_TRUE(RunUntil([&] { return Scenes::FindObject(wayOut); })) << wayOut;
        // Read once the dialog is up, since the clock may run until then. A stopped clock returns
        // the same number, so the later comparison can be exact.
        const double gameTime = Clock::Time();
        RunSeconds(2);
        Input::Feed::FingerUp(0);
        RunFrames(2);
        EXPECT_EQ(Clock::Time(), gameTime) << wayOut;
        EXPECT_EQ(lifts.count, 0) << wayOut;

        Press(wayOut);
        EXPECT_FALSE(SystemView::Topmost());
        EXPECT_GT(Clock::Time(), gameTime) << wayOut;
        EXPECT_EQ(lifts.count, 1) << wayOut << ": the held finger lifts once the dialog has gone";
        // The same button serves both dialogs, so its count starts again for the next one.
        lifts.count = 0;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ServiceViewsTest, APressOnAWayOutAsItsViewGoesDoesNotReachTheGame) {
    // With no gap between interstitials, the second round can show one without waiting.
    BootWith({{"InterstitialShowGap", 0}});
    const struct {
        std::function<bool()> ready;
        std::function<void()> open;
        bool closesByItself;
    } views[] = {
        {&MX_AdUtility::IsInterstitialReady, [] { MX_AdUtility::ShowInterstitialAd(""); }, true},
        {&MX_AdUtility::HasRewardedVideo, [] { MX_AdUtility::ShowRewardedAd("Bubble"); }, true},
        {[] { return true; }, [] { Maravex::RatingSystem().Rate(); }, false},
    };
    int clicks = 0;
    // The button fills the screen, so any tap that slips past a closing view lands on it and is
    // counted.
    AddGameButton(Layout::Fill()).Clicked.Subscribe(*this, [&clicks] { ++clicks; });
    for (const auto& [ready, open, closesByItself] : views) {
        // Closed by a double click on its way out; or, where it can, closing by itself as a press is aimed there.
        for (const bool leftAlone : {false, true}) {
            // The review dialog stays until it is answered, so waiting for it to go would only
            // time out.
            if (leftAlone && !closesByItself) continue;
            ASSERT_TRUE(RunUntil(ready));
            open();
            ASSERT_TRUE(RunUntil([] { return SystemView::Topmost() && SystemView::Topmost()->WayOut; }));
            // Name and position are taken while the view exists, as Topmost has nothing to give
            // once it has closed.
            const std::string name = SystemView::Topmost()->Object().Name() + (leftAlone ? " left alone" : "");
            const Vector2 wayOut = ScreenPosition(*SystemView::Topmost()->WayOut);
            if (leftAlone) {
                ASSERT_TRUE(RunUntil([] { return !SystemView::Topmost(); })) << name;
                Tap(wayOut + Vector2(-40, 20));
            } else {
                Tap(wayOut);
                Tap(wayOut);
            }
            RunFrames();
            EXPECT_FALSE(SystemView::Topmost()) << name;
            EXPECT_EQ(clicks, 0) << name;

            // The guard against stray taps must be short: half a second later a tap at the same
            // spot is an ordinary click again.
            RunSeconds(0.5);
            Tap(wayOut);
            RunFrames();
            EXPECT_EQ(clicks, 1) << name << ": the game answers again a moment later";
            clicks = 0;
        }
    }
}

TEST_F(ServiceViewsTest, TheReviewDialogReturnsAfterAMonthAndNeverAfterARating) {
    constexpr double kMonthSeconds = 30 * 24 * 3600;
    BootWith(Json::object());
    ASSERT_TRUE(IsAskedToRate());
    // Without a star chosen this sends nothing and leaves the dialog open, which is why
    // ReviewLater can still be pressed. Putting it off then keeps the dialog away until a month
    // has passed.
    Press("ReviewRate");
    Press("ReviewLater");
    EXPECT_FALSE(IsAskedToRate());

    Clock::Skip(kMonthSeconds);
    ASSERT_TRUE(IsAskedToRate());
    Press("Star4");
    Press("ReviewRate");
    // Exactly one review is recorded, so the earlier press without a star left no line.
    EXPECT_THAT(JournalLines("reviews"), ElementsAre(Truly([](const Json& line) { return line["stars"] == 4; })));
    // The same wait that brought the dialog back after a postponement must not do so after a
    // rating.
    Clock::Skip(kMonthSeconds);
    EXPECT_FALSE(IsAskedToRate());
}

TEST_F(ServiceViewsTest, TheLeaderboardSignsInAndShowsTheBestScore) {
    BootWith(Json::object());
    auto& social = Maravex::SocialPlatformManager();
    // No sign-in comes first: asking for the leaderboards is enough to open the list.
    social.ShowLeaderboards();
    Press("ListClose");
    // The lower score comes last, so showing 40 proves that the list keeps the best score and not
    // the latest.
    for (const int score : {40, 12}) social.ReportScore(score, "Pops");
    social.ShowLeaderboards();
    EXPECT_EQ(SystemView::Topmost()->Object().Find("Value")->Require<Text>().text, "40");
}

}  // namespace
