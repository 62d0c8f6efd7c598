/*
 * Starts the whole game on the services fixture and checks what start-up leaves behind: events
 * announced, scene objects removed, sessions counted, journal lines written and warnings given. A
 * test usually prepares files, registry entries or objects first, calls Boot, then steps frames or
 * sends the game away with Background. Results are read from static services and from the journals
 * beneath _dataDirectory. Restart begins another start over the same data folder, so what a test
 * expects after it rests on what was stored. Warnings and errors are taken out as they are
 * checked, which lets a loop count each pass on its own.
 */
#include <fstream>

#include "content/boot/boot_scene.h"
#include "engine/app/application.h"
#include "engine/base/registry.h"
#include "engine/storage/settings.h"
#include "services/maravex/ads/advanced_bidding_ecmps.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/attribution/conversion_values_manager.h"
#include "services/maravex/boot/deep_link_manager.h"
#include "services/maravex/boot/maravex_initializer.h"
#include "services/maravex/boot/pixel_web_view.h"
#include "services/maravex/boot/session_counter.h"
#include "services/maravex/boot/start_trackers.h"
#include "services/maravex/cross_promotion/cross_promotion.h"
#include "services/maravex/maravex.h"
#include "services/maravex/social/social_platform_manager.h"
#include "services/maravex/utilities/custom_tests.h"
#include "services/maravex/utilities/utilities.h"
#include "services/remote_config/rc_manager.h"
#include "support/services_fixture.h"

using namespace testing;
using MaravexModule::Scripts::MaravexInitializer;
namespace Scripts = Quillbrook::Maravex::Scripts;

namespace {

using BootTest = ServicesFixture;

// The expected total shows who was told and how often. The first handler adds 1 for the first mini
// game and nothing for the second, and the handler that joins afterwards adds 10, which makes 11.
// A second announcement would push the total past that.
TEST_F(BootTest, TheMainSceneCountsAsLoadedOnceAtTheFirstMiniGame) {
    // Static storage keeps the event alive after the test body ends, while the fixture is still
    // being torn down.
    static Event<int> miniGameStarted;
    Registry::Enter("Managers.MiniGameSystemManager").AddEvent("MiniGameStarted", miniGameStarted);
    const Handle<SceneObject> cover = Scenes::Persistent().Root().AddChild("Cover");
    cover->Add<Scripts::DestroyAfterMainSceneLoad>();
    int calls = 0;
    MaravexInitializer::MainSceneLoaded().Subscribe(*this, [&] { ++calls; });
    Boot();
    RunFrames(5);
    // With a mini game system in the registry, booting and running frames is not enough: the
    // announcement waits for a game to start, and the cover stays up until then.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(cover);

    miniGameStarted.Raise(1);
    miniGameStarted.Raise(2);
    // Joins after the event has happened and is still called, so services that subscribe late miss
    // nothing.
    MaravexInitializer::MainSceneLoaded().Subscribe(*this, [&] { calls += 10; });
    RunFrames(4);
    EXPECT_FALSE(cover);

    // Entering the boot scene again must not start the services twice: there is still one Maravex
    // and one session, and the game finds its way back to the main scene.
    Scenes::Load(kBootSceneName, Scenes::Mode::Single);
    RunFrames(20);
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(Scenes::Active().Name(), "Main");
    EXPECT_THAT(Scenes::FindAll<Maravex>(), SizeIs(1));
    EXPECT_EQ(SessionCounter::SessionCount(), 1);
}

TEST_F(BootTest, TheServicesStartAndSettleBeneathAHeldGame) {
    // The hold lasts as long as this local, which is the whole test. The fetch and the removal of
    // the boot object must therefore finish without any game time passing.
    const Clock::Hold dialog;
    const Handle<SceneObject> bootObject = Scenes::Persistent().Root().AddChild("BootObject");
    bootObject->Add<Scripts::DestroyAfterMainSceneLoad>();
    Boot(WriteConfig(R"({"ConfigID": "held"})"));
    RunFrames(2);
    EXPECT_THAT(_fetchResults, ElementsAre(true));
    EXPECT_EQ(ABTRConfig::RCManager::UsingConfigId(), "held");
    EXPECT_FALSE(bootObject);
}

// The counterpart of the first test: with no mini game system registered, the announcement has
// already been made when Boot returns, and the tracker object has gone.
TEST_F(BootTest, AGameThatEntersNothingIsAnnouncedByTheStartTracker) {
    Boot();
    EXPECT_TRUE(MaravexInitializer::MainSceneLoaded().HasHappened());
    EXPECT_FALSE(Scenes::FindObject("StartTracker"));
}

TEST_F(BootTest, AFolderWhereAFileOfTheDataFolderShouldBeIsToldOnceAndTheGamePlays) {
    for (const char* name : {"fiddlebox.log", "journals/app_analytics.jsonl", "journals/game_analytics.jsonl",
                             "journals/app_events.jsonl", "journals/attribution.jsonl", "journals/pixel.jsonl"}) {
        const std::filesystem::path inTheWay = _dataDirectory / name;
        std::filesystem::remove(inTheWay);
        // The inner folder keeps the obstacle from being empty, so a plain remove cannot clear it
        // away and the file cannot be opened for writing.
        std::filesystem::create_directories(inTheWay / "in the way");
        // Empties the warnings of earlier passes, so that Times(1) below counts this start alone.
        TakeWarnings();
        Restart();
        Boot();
        ASSERT_TRUE(RunUntil([] { return Scenes::Active().Name() == "Main"; })) << name;
        // Leaves time for further writes to the blocked file, which must not repeat the warning.
        RunSeconds(3);
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(inTheWay.string() + ": Is a directory")).Times(1)) << name;
        std::filesystem::remove_all(inTheWay);
    }
}

// A day is a change of date and not 24 hours. One hour away opens a second session on the same
// date, so the day count stays 0; eleven more hours cross midnight and make it 1. The stored date
// has its time cut to midnight.
TEST_F(BootTest, DaysAreCountedByTheCalendar) {
    Boot();
    Background(3600);
    EXPECT_EQ(SessionCounter::SessionCount(), 2);
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 0);
    Background(11 * 3600);
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 1);
    EXPECT_EQ(SessionCounter::LastSessionDate(), "03/03/2026 00:00:00");

    // A stored date that cannot be parsed must not stop the count from working: it reads 1 after
    // the next return, and the warning quotes the text.
    SessionCounter::SetLastSessionDate("yesterday");
    Background(5 * 24 * 3600);
    EXPECT_EQ(SessionCounter::ConsecutiveDayCount(), 1);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("yesterday")));
}

TEST_F(BootTest, TheShippedPixelPageRunsAtEveryStart) {
    for (int start = 0; start < 2; ++start) {
        Restart();
        Boot();
        EXPECT_FALSE(Scenes::Find<PixelWebView>());
    }
    // The journal keeps growing across both starts, so its order tells them apart: the first start
    // sends the first-time pair and the second, finding the stored state, sends the other.
    std::vector<std::string> sent;
    for (const Json& line : JournalLines("pixel")) sent.push_back(line["data"]);
    EXPECT_THAT(sent, ElementsAre("FirstTimePlaying", "CUSTOM_EVENT_1", "NotFirstTimePlaying", "CUSTOM_EVENT_2"));
}

TEST_F(BootTest, APixelPageThatFinishesBeforeItsTextIsReadStillRuns) {
    const Handle<PixelWebView> pixel = NewObject().Add<PixelWebView>();
    pixel->Page = _dataDirectory / "page.html";
    // The stream is a temporary, closed at the end of this statement, so the page is complete on
    // disk before Initialize is called.
    std::ofstream(pixel->Page) << "<script>function fbq(kind, name) { navigator.sendBeacon(kind, name); }</script>";
    pixel->Initialize();
    // The view is shown once the text has been read.
    WebView& view = pixel->Object().Require<WebView>();
    bool finishedFirst = false;
    // Records the order under test: true only if the page finished while the view was still
    // hidden. The assertion below stops the test if that order did not occur, since the rest would
    // then prove nothing.
    view.PageFinished.Subscribe(*this, [&] { finishedFirst = !view.IsShown(); });
    RunFrames(4);
    ASSERT_TRUE(finishedFirst);
    EXPECT_THAT(JournalLines("pixel", "data", "FirstTimePlaying"), SizeIs(1));
    EXPECT_FALSE(pixel);
}

// The script's exception must not leave the view behind. The handle is empty after a few frames,
// and the log reports -1, not the 1 that was thrown.
TEST_F(BootTest, AFailingPixelIsLoggedAndStillEndsThePage) {
    const Handle<PixelWebView> pixel = NewObject().Add<PixelWebView>();
    pixel->Page = _dataDirectory / "page.html";
    std::ofstream(pixel->Page) << "<script>function snaptr() { throw 1; }</script>";
    pixel->Initialize();
    RunFrames(4);
    EXPECT_FALSE(pixel);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("Snap \"FirstTimePlaying\" event with error code: -1")));
}

// Pairs are split by "/" and a key from its value by ",". In the first link the braces are dropped
// and b keeps 2. In the second, a is empty and b is 2, but the repeated a ends the reading, so c
// is never set. In the third, b has no value and c is lost with it. A link without "?" or with
// another scheme gives nothing.
TEST_F(BootTest, OnlyTheFirstDeepLinkIsReadAndOnlyUpToItsFirstFault) {
    const std::pair<const char*, const char*> cases[] = {{"fiddlebox://x?{a},{1}/b,2,3?c,4", "1|2|"},
                                                         {"fiddlebox://x?a,/b,2/a,3/c,4", "|2|"},
                                                         {"fiddlebox://x?a,1/b/c,3", "1||"},
                                                         {"fiddlebox://a,1", "||"},
                                                         {"https://x?a,1", "||"}};
    for (const auto& [link, expected] : cases) {
        Restart();
        const DeepLinkManager manager;
        Application::OpenDeepLink(link);
        // c is expected to be empty in every case, so the second link is ignored even when the
        // first one yielded no parameters.
        Application::OpenDeepLink("fiddlebox://x?c,second");
        const auto get = &DeepLinkManager::GetDeepLinkParameter;
        EXPECT_EQ(get("a") + "|" + get("b") + "|" + get("c"), expected) << link;
    }
}

TEST_F(BootTest, ASignInIsRepeatedAtTheNextStartUnlessThePlayerSignedOut) {
    // Holds the accessor and not its result, so each use after a Restart asks for the current
    // manager.
    const auto social = &Maravex::SocialPlatformManager;
    Boot();
    std::vector<std::int64_t> scores;
    social().ReportScoreCalback.Subscribe(*this,
                                          [&](std::int64_t score, const auto&, bool) { scores.push_back(score); });
    // Reported before signing in, so it never reaches the handler; only the 2 sent from the
    // sign-in callback does.
    social().ReportScore(1, "Pops");
    social().Authenticate([&](bool) { social().ReportScore(2, "Pops"); });
    RunFrames(3);
    EXPECT_THAT(scores, ElementsAre(2));

    Restart();
    Boot();
    EXPECT_TRUE(social().IsAuthenticated());
    social().SignOut();
    Background(1);
    Restart();
    Boot();
    EXPECT_FALSE(social().IsAuthenticated());
}

// Parts are compared as numbers: 10 is above 9, though as text "10" sorts first. When one version
// runs out of parts it is the lower, so "1.2" is below "1.2.0". A part that is no number gives
// nullopt, neither true nor false, and one error naming the version.
TEST_F(BootTest, VersionsCompareAsNumbersAndABadOneIsReported) {
    using Strings = Scripts::Utilities::StringUtilities;
    EXPECT_EQ(Strings::IsVersionGreaterThanOrEqual("1.2.10", "1.2.9"), true);
    EXPECT_EQ(Strings::IsVersionGreaterThanOrEqual("1.2", "1.2.0"), false);
    EXPECT_EQ(Strings::IsVersionLessThanOrEqual("1.2", "1.2.0"), true);
    EXPECT_EQ(Strings::IsVersionLessThanOrEqual("1.2", "1.beta"), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("1.beta")));
}

TEST_F(BootTest, TheWiringChecksTellAnUnboundGameAndAThrowingOne) {
    using Provider = AnalyticBindings::InGameAnalyticsProvider;
    Scripts::CustomTests::InGameAnalyticsImplementationTests::LevelIndexGettingTest check("index");
    std::string message;
    bool threw = false;
    EXPECT_FALSE(check.RunTest(&Provider::GetCurrentLevelIndex, message, threw));
    Provider::Bind({[] { return AnalyticBindings::GameProgress::Level{}; }});
    EXPECT_TRUE(check.RunTest(&Provider::GetCurrentLevelIndex, message, threw));

    // Expects the function to return 4 for the input 2. The exception is caught inside RunTest,
    // which fails the check, sets the flag and puts the exception's text after the tag in the
    // message.
    MX::CustomTestsModule::Scripts::InputOutputTestAttribute<int, int> doubling("doubling", {2}, 4);
    EXPECT_FALSE(doubling.RunTest([](int) -> int { throw std::runtime_error("no"); }, message, threw));
    EXPECT_TRUE(threw);
    EXPECT_EQ(message, "[ThrewException]no");
}

TEST_F(BootTest, DocumentsSetPricesAndConversionBounds) {
    const AnalyticParameters document{{"Facebook", "2.5"}, {"Tier2", "1;10;100"}};
    AdvancedBiddingECMPs::OnRewardedResulted(&document);
    // The price arrives per thousand impressions and is kept per impression: 2.5 / 1000 = 0.0025.
    EXPECT_FLOAT_EQ(AdvancedBiddingECMPs::RewardedECPMonetisationValues().Facebook, 0.0025f);

    auto& conversion = Maravex::ConversionValuesManager();
    conversion.OnValuesReceived(&document);
    conversion.FetchConversionMapping("JP");
    // The value follows the latest amount and not the highest. With the bounds read as cents, 0.02
    // dollars is 2, between 1 and 10, which gives 1 although 0.5 came before it.
    for (const double dollars : {0.005, 0.5, 0.02}) conversion.OnUserLTVChanged(dollars);
    EXPECT_EQ(conversion.CurrentConversionValue(), 1);
}

}  // namespace
