/*
 * Runs the ad services against a house ad source, _ads, whose behaviour each test picks: reward,
 * close, error or no fill. BootWith starts the services with settings to override; shows and
 * requests then go through MX_AdUtility, and the endings come back through its two signals into
 * _results. Reported events and journal lines tell what was counted. Much depends on time, so the
 * order of waits, background spells and calls is part of each case. The fill data and the
 * development driver are also tried directly.
 */
#include <limits>

#include "engine/net/web.h"
#include "engine/storage/settings.h"
#include "services/maravex/ads/ad_manager.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/attribution/mx_app_tracking_analytic_utility.h"
#include "services/maravex/development/development_ads.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"
#include "support/services_fixture.h"

using namespace testing;
using Behaviour = HouseAds::Behaviour;
using Quillbrook::Maravex::AdRequestFillData;

namespace {

class AdsTest : public ServicesFixture {
protected:
    // Both signals feed one list, so _results keeps the order in which ads of either kind ended.
    // Each pair holds where the ad was shown from and how it ended.
    AdsTest() {
        const auto note = [this](const std::string&, const std::string& from, AdResult result) {
            _results.emplace_back(from, result);
        };
        MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, note);
        MX_AdUtility::OnInterstitialAdWatched.Subscribe(*this, note);
    }

    void WaitForResult() {
        // The count is taken on entry, so only a result that arrives after the call ends the wait;
        // one that came in earlier does not.
        ASSERT_TRUE(RunUntil([this, before = _results.size()] { return _results.size() > before; }));
    }

    const Json _defaults = Json::object();
    std::vector<std::pair<std::string, AdResult>> _results;
};

TEST_F(AdsTest, AnUnfilledUnitIsRequestedAtOnceAndThenAtGrowingGaps) {
    BootWith(_defaults, Behaviour::None);
    RunSeconds(180);
    const std::vector<double>& times = _ads->interstitialRequestTimes;
    ASSERT_THAT(times, SizeIs(5));
    EXPECT_LT(times[0], 0.5);
    // Added up, the requests fall at about 0, 16, 52, 113 and 174 s. The gap has stopped growing
    // at 61 s, so a sixth would come near 235 s, well outside the 180 s run.
    const double gaps[] = {16, 36, 61, 61};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 0.04);
    EXPECT_THAT(Events("AD_INT_REQ_NO_FILL_Mopub"), SizeIs(5));
    // A banner keeps its 45 s cycle.
    EXPECT_THAT(Events("AD_BANNER_REQ_NO_FILL_Mopub"), SizeIs(5));

    // Without a fill the call returns false and raises no result, not even an error. The
    // opportunity is journalled all the same, with its status, and earns no goal points.
    EXPECT_FALSE(MX_AdUtility::ShowRewardedAd("Chest"));
    RunSeconds(1);
    EXPECT_THAT(_results, IsEmpty());
    EXPECT_EQ(JournalLines("attribution", "token", "rewarded_opportunity").at(0)["callback"]["status"], "notFilled");
    EXPECT_EQ(MX_AppTrackingAnalyticUtility::GetAppTrackingAdGoalPoints(), 0);
}

TEST_F(AdsTest, OnlyASourceThatNeedsTheNetworkWaitsForIt) {
    Web::OverrideReachability(false);
    BootWith(_defaults);
    ASSERT_TRUE(MX_AdUtility::IsInterstitialReady());
    // From here on the source counts as needing the network, so the restart must not lead to a
    // request while the network is away; the one on record is from the boot.
    _ads->needsNetwork = true;
    Maravex::AdManager().Restart();
    RunSeconds(20);
    EXPECT_THAT(_ads->interstitialRequestTimes, SizeIs(1));
    Web::OverrideReachability(true);
    EXPECT_TRUE(RunUntil(&MX_AdUtility::IsInterstitialReady, 1.5));
    // The boot, the restart and the return of the network together leave a single start on record.
    EXPECT_THAT(_ads->starts, SizeIs(1));
}

TEST_F(AdsTest, AnInterstitialKeepsItsGapAndItsDistanceFromARewardedAd) {
    BootWith({{"InterstitialShowGap", 10}});
    Background(20);
    // True does not mean that the ad was shown: this call is journalled as gapNotReached. The 20 s
    // in the background do not count towards the 10 s gap.
    EXPECT_TRUE(MX_AdUtility::ShowInterstitialAd("early"));
    RunSeconds(10);
    EXPECT_THAT(Events("AD_INT_EOPP"), IsEmpty());
    // About 1 s had been spent in the game before the first attempt; with the background counted
    // it would be about 21.
    EXPECT_NEAR(Events("AD_INT_OPP").at(0)["first"].get<double>(), 1, 0.2);

    MX_AdUtility::ShowRewardedAd("Chest");
    WaitForResult();
    // The 10 s gap has run out by now, so it is the rewarded ad just before that holds this one
    // back. After 1.1 s more the next call shows.
    MX_AdUtility::ShowInterstitialAd("too close");
    RunSeconds(1.1);
    MX_AdUtility::ShowInterstitialAd("due");
    const double gameTime = Clock::Time();
    WaitForResult();
    // Game time stands still from the show until the result, and moves on afterwards.
    EXPECT_EQ(Clock::Time(), gameTime);
    RunSeconds(9);
    EXPECT_GT(Clock::Time(), gameTime);
    // Only 9 s after the last interstitial, so the gap of 10 s is not reached.
    EXPECT_TRUE(MX_AdUtility::ShowInterstitialAd("too soon"));
    // Leaves time for an unwanted result to turn up before the exact list is compared.
    RunSeconds(10);

    EXPECT_THAT(_results, ElementsAre(Pair("Chest", AdResult::REWARD), Pair("due", AdResult::CLOSE)));
    std::vector<std::string> statuses;
    for (const Json& line : JournalLines("attribution", "token", "interstitial_opportunity")) {
        statuses.push_back(line["callback"]["status"]);
    }
    EXPECT_THAT(statuses, ElementsAre("gapNotReached", "gapNotReached", "showed", "gapNotReached"));
}

TEST_F(AdsTest, AnOpportunityCountsOnlyTheTimeInTheGameSinceTheLastOne) {
    // With no fill nothing is shown, so no ad takes up time between the attempts, and each attempt
    // still counts as an opportunity.
    BootWith(_defaults, Behaviour::None);
    const auto attempt = [] {
        MX_AdUtility::ShowInterstitialAd("x");
        MX_AdUtility::ShowRewardedAd("x");
    };
    const auto expectLast = [this](const char* key, double seconds) {
        for (const char* name : {"AD_INT_OPP", "AD_REW_OPP"}) {
            EXPECT_NEAR(Events(name).back()[key].get<double>(), seconds, 0.02) << name << ' ' << key;
        }
    };
    Background(20);
    // Real time runs on in the background, so those 20 s are taken off.
    const double inTheGame = Clock::RealTime() - 20;
    attempt();
    expectLast("first", inTheGame);
    RunSeconds(5);
    Background(100);
    RunSeconds(5);
    attempt();
    // 5 s before and 5 s after the background spell make 10; the 100 s between them are left out.
    expectLast("gap", 10);
    RunSeconds(30);
    attempt();
    // Counted from the attempt just before, hence 30 and not 40.
    expectLast("gap", 30);
}

TEST_F(AdsTest, EveryRewardedOutcomeIsReportedOnceAndFollowedByANewAd) {
    BootWith(_defaults);
    for (const Behaviour behaviour : {Behaviour::Reward, Behaviour::Close, Behaviour::Error}) {
        _ads->SetBehaviour(behaviour);
        EXPECT_TRUE(MX_AdUtility::ShowRewardedAd("Wheel"));
        WaitForResult();
        // The next show needs a loaded ad, so each round waits for the one that replaces the ad
        // just used.
        ASSERT_TRUE(RunUntil(&MX_AdUtility::HasRewardedVideo));
    }
    _ads->throwOnShow = true;
    MX_AdUtility::ShowRewardedAd("Broken");
    // There is no wait after the last show: a source that throws has to give its ERROR result
    // within the call.
    EXPECT_THAT(_results, ElementsAre(Pair("Wheel", AdResult::REWARD), Pair("Wheel", AdResult::CLOSE),
                                      Pair("Wheel", AdResult::ERROR), Pair("Broken", AdResult::ERROR)));
    // One fill from the boot and one after each of the four shows, the one that threw included.
    EXPECT_TRUE(RunUntil([this] { return Events("AD_REW_REQ_FILLED_Mopub").size() == 5; }));
    EXPECT_EQ(Events("AD_REW_SHOW_REWARD_Mopub").at(0)["from"], "Wheel");
    EXPECT_EQ(Events("AD_REW_START_Mopub").back()["ShowOrder"], 4);
    EXPECT_EQ(FirebaseUserProperties::MX_estLTV_RV(), "0.016000");
    // The estimate is part of the event's name, with f for the decimal point: 0.016 becomes 0f016.
    EXPECT_THAT(JournalLines("app_analytics", "name", "MX_conv_est_0f016"), SizeIs(1));
}

TEST_F(AdsTest, AnExpiredAdOfEitherKindIsRequestedAgainAtOnce) {
    BootWith(_defaults);
    Clock::Skip(HouseAds::kExpirySeconds);
    // Taken after the skip, so the new request must come within 0.1 s of the moment the ad ran
    // out.
    const double expiry = Clock::RealTime();
    RunSeconds(1);
    EXPECT_THAT(Events("AD_REW_REQ_FILLED_Mopub"), SizeIs(2));
    EXPECT_TRUE(MX_AdUtility::IsInterstitialReady());
    ASSERT_THAT(_ads->interstitialRequestTimes, SizeIs(2));
    EXPECT_NEAR(_ads->interstitialRequestTimes[1], expiry, 0.1);
    // A request while an ad is ready is ignored, so the count stays at two.
    MX_AdUtility::RequestInterstitialAd();
    RunSeconds(1);
    EXPECT_THAT(_ads->interstitialRequestTimes, SizeIs(2));
}

TEST_F(AdsTest, AFailedBannerIsTriedAgainAfterAWhile) {
    BootWith(_defaults, Behaviour::None);
    ASSERT_THAT(Events("AD_BANNER_REQ_NO_FILL_Mopub"), SizeIs(1));
    RunSeconds(50);
    EXPECT_THAT(Events("AD_BANNER_REQ_NO_FILL_Mopub"), SizeIs(2));
    _ads->SetBehaviour(Behaviour::Reward);
    // The next attempt can be a whole 45 s cycle away, so the wait allows 50.
    EXPECT_TRUE(RunUntil([] { return Maravex::AdManager().IsBannerShown("house-banner"); }, 50));
    EXPECT_TRUE(Scenes::FindObject("Banner"));
}

TEST_F(AdsTest, AHiddenBannerThatFillsLaterStaysHiddenUntilShown) {
    BootWith(_defaults, Behaviour::None);
    ASSERT_THAT(Events("AD_BANNER_REQ_NO_FILL_Mopub"), SizeIs(1));
    MX_AdUtility::HideBanner();
    _ads->SetBehaviour(Behaviour::Reward);
    ASSERT_TRUE(RunUntil([] { return Maravex::AdManager().IsBannerReady("house-banner"); }, 50));
    // Longer than a banner cycle, so a refresh must not bring the hidden banner up either.
    RunSeconds(50);
    EXPECT_FALSE(Scenes::FindObject("Banner"));
    EXPECT_FALSE(Maravex::AdManager().IsBannerShown("house-banner"));

    MX_AdUtility::ShowBanner();
    // Checked without running a frame: the loaded banner appears within the call.
    EXPECT_TRUE(Scenes::FindObject("Banner"));
    EXPECT_TRUE(Maravex::AdManager().IsBannerShown("house-banner"));
}

TEST_F(AdsTest, ABannerIsCountedAtEachLoadAndBookedAtEachImpression) {
    BootWith(_defaults);
    for (int load = 0; load < 3; ++load) _ads->AdLoaded.Raise("house-banner", 50);
    _ads->ImpressionTracked.Raise("house-banner", {.precision = "undisclosed"});
    RunFrames(3);
    // The load at the boot and the three raised here make 4.
    EXPECT_EQ(FirebaseUserProperties::MX_count_Banner(), "4");
    EXPECT_THAT(JournalLines("app_analytics", "name", "AD_BANNER_REQ_FILLED"), SizeIs(2));
    EXPECT_EQ(FirebaseUserProperties::MX_undisclosed_ALL(), "1");
    EXPECT_EQ(FirebaseUserProperties::MX_estLTV_ALL(), "0.000100");

    MX_AdUtility::HideBanner();
    EXPECT_FALSE(Scenes::FindObject("Banner"));
    MX_AdUtility::ShowBanner();
    EXPECT_TRUE(Scenes::FindObject("Banner"));
}

TEST_F(AdsTest, WithNoUnitsOrNoBootNothingHappens) {
    const auto tryEverything = [] {
        // Passes only if all four calls return false, in which case || has run every one of them.
        EXPECT_FALSE(MX_AdUtility::HasRewardedVideo() || MX_AdUtility::ShowRewardedAd("x") ||
                     MX_AdUtility::IsInterstitialReady() || MX_AdUtility::ShowInterstitialAd("x"));
        MX_AdUtility::ShowBanner();
        MX_AdUtility::HideBanner();
        Maravex::RatingSystem().Rate();
    };
    tryEverything();
    // Has to go before the boot, which would otherwise find the units. The single override passed
    // next is not enough to start the source.
    _settings.erase("ad_units");
    BootWith({{"AU_R", "other"}});
    tryEverything();
    EXPECT_THAT(_ads->starts, IsEmpty());
}

TEST_F(AdsTest, EachAdGoalIsReportedOnce) {
    BootWith(_defaults);
    const auto reported = [this](const char* goal) { return JournalLines("attribution", "token", goal).size(); };
    // Each call adds one ad to the count. Nine are not enough for the first goal; the tenth
    // reports it.
    for (int ad = 0; ad < 9; ++ad) MX_AppTrackingAnalyticUtility::SetRewardedAdCount();
    EXPECT_EQ(reported("ad_goal_1"), 0);
    MX_AppTrackingAnalyticUtility::SetRewardedAdCount();
    EXPECT_EQ(reported("ad_goal_1"), 1);
    MX_AppTrackingAnalyticUtility::AddAppTrackingAdGoalPoints(400);
    for (int ad = 0; ad < 2; ++ad) MX_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    // The first goal is looked at again, since the later ads and points must not report it twice.
    for (const char* goal : {"ad_goal_1", "ad_goal_2", "ad_goal_3"}) EXPECT_EQ(reported(goal), 1) << goal;
}

TEST_F(AdsTest, ImpressionDataGivesAnEstimateOrAFormatIssue) {
    // An estimate is read from the name after its underscore, split at the dashes: in
    // a-b-c-d-1_5-NetX the fifth part means 1.5 per thousand, so 0.0015 is booked, and the sixth
    // is the network. A missing network is an issue but the price still counts; a price that is
    // missing, infinite or 100001 books nothing.
    const struct {
        ImpressionData impression;
        double booked;
        // Hundred-thousandths, rounded: 0.0123456 gives 1234.56 and so 1235. Where no usable
        // amount was given it is -100000, which is -1 on this scale.
        int revenue;
        int formatIssue;
        std::string network;
    } cases[] = {
        {{"estimated", "", "campaign_a-b-c-d-1_5-NetX"}, 0.0015, -100000, 0, "NetX"},
        {{"publisher_defined", "", "campaign_a-b-c-d-1_5"}, 0.0015, -100000, 1, ""},
        {{"estimated", "N", "no underscore"}, 0, -100000, 1, "N"},
        {{"estimated", "N", "c_a-b-c-d-inf-N"}, 0, -100000, 1, "N"},
        {{"estimated", "N", "c_a-b-c-d-100001-N"}, 0, -100000, 1, "N"},
        {{"exact", "N", "", "", 0.0123456}, 0.0123456, 1235, 0, "N"},
        {{"exact", "", "The MarketPlace", "", 0.5}, 0.5, 50000, 1, "Mopub"},
        {{"exact", "N", "", "", 1e9}, 0, -100000, 1, "N"},
        {{"exact", "N", "", "", std::numeric_limits<double>::quiet_NaN()}, 0, -100000, 1, "N"},
        {{"anything", "N", "", "", 0.5}, 0, 50000, 0, "Undisclosed"},
    };
    for (const auto& expected : cases) {
        // Names the row by its index in a failure message.
        SCOPED_TRACE(&expected - cases);
        // Clears what the row before booked, which would otherwise remain in the total.
        FirebaseUserProperties::SetMX_estLTV_INT(0);
        AdRequestFillData fill;
        fill.Fill(expected.impression);
        fill.BookRevenue(AdFormat::Interstitial);
        EXPECT_NEAR(FirebaseUserProperties::MX_estLTV_ALL_DOUBLE(), expected.booked, 1e-9);
        EXPECT_EQ(fill.revenue(), expected.revenue);
        EXPECT_EQ(fill.formatIssue, expected.formatIssue);
        EXPECT_EQ(fill.networkName, expected.network);
    }
}

TEST_F(AdsTest, TheDevelopmentDriverRefillsAnInterstitialButNotARewardedAd) {
    Web::OverrideReachability(true);
    Quillbrook::Maravex::Development::MoPubAdManager driver;
    driver.Initialize(NewObject().Add<CoroutineRunner>(), "i", true);
    driver.SetStatus(true);
    driver.SetupInterstitial({"i"});
    driver.SetupRichMedia({"r"});
    driver.RequestInterstitialAd("i");
    driver.RequestRewardedVideo("r");
    ASSERT_TRUE(RunUntil([&] { return driver.IsInterstitialReady("i") && driver.HasRewardedVideo("r"); }));
    driver.ShowInterstitialAd("i");
    driver.ShowRewardedVideo("r", "Wheel");
    // The shown interstitial is used up at once. A second later another is ready though the test
    // asked for none, while the rewarded ad stays away until it is requested.
    EXPECT_FALSE(driver.IsInterstitialReady("i"));
    RunSeconds(1);
    EXPECT_TRUE(driver.IsInterstitialReady("i"));
    EXPECT_FALSE(driver.HasRewardedVideo("r"));
}

}  // namespace
