/*
 * Checks where the game's configuration comes from and what the player gets when that source is
 * late, broken or silent. A document is served from a loopback server or written to a file,
 * fetched during Boot or on a return from the background, and read back through GameConfig and
 * RCDefaultValues. Each finished fetch adds its outcome to _fetchResults, and a good document is
 * cached for later starts, so many tests restart without a source to see what the cache holds. The
 * last tests use the same server as a chain of country services, whose answer is compared with the
 * country of ad impressions.
 */
#include <fstream>

#include "core/config/game_config.h"
#include "engine/net/web.h"
#include "engine/storage/settings.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/location/ip_location.h"
#include "services/maravex/maravex.h"
#include "services/remote_config/rc_default_values.h"
#include "services/remote_config/rc_manager.h"
#include "services/remote_config/utilities.h"
#include "support/loopback_server.h"
#include "support/services_fixture.h"

using namespace testing;
using Quillbrook::Maravex::IPLocation::IPLocation;

namespace {

// Every test gets a new fixture object and with it a new server, so request counts start from zero
// in each test but add up over the restarts within one.
class RemoteConfigTest : public ServicesFixture {
protected:
    void Serve(const Json& config) { _server.Answer("/config", config.dump()); }
    std::string Url() const { return _server.Url("/config"); }
    // Waits for network traffic to end. The frames before the wait let the game send its request,
    // as the wait would otherwise end at once with nothing in flight; the frames after it let the
    // game act on the answer. A failed assertion here returns from Settle only, and the test goes
    // on.
    void Settle() {
        RunFrames(5);
        ASSERT_TRUE(RunPacedUntil([] { return !Web::IsRequestInFlight(); }));
        RunFrames(5);
    }

    LoopbackServer _server;
};

TEST_F(RemoteConfigTest, AFetchInTimeIsAppliedAndServesTheNextStartFromTheCache) {
    // The "&" in the identifier checks the escaping: sent raw in the next start's query, it would
    // split the value in two.
    Serve({{"ConfigID", "a & b"}, {"UseGameSound", true}});
    Boot(Url());
    EXPECT_THAT(_fetchResults, ElementsAre(true));
    EXPECT_TRUE(GameConfig::UseSound());
    EXPECT_THAT(Events("ConfigTag"),
                ElementsAre(Json{{"InCacheConfig", "FirstTime"}, {"AppliedConfig", "a & b"}, {"CountryCode", "-"}}));
    EXPECT_THAT(_server.Requests().at(0).query,
                IsSupersetOf({Pair("CurrentConfigID", "FirstTime"), Pair("IsFirstSession", "True"), Pair("QBI", "1")}));

    // Three and a half days are reported as "3", since only whole days count.
    Clock::Skip(3.5 * 24 * 3600);
    Restart();
    _server.Answer("/config", "", 500);
    Boot(Url());
    EXPECT_THAT(_fetchResults, ElementsAre(false));
    // The server now answers with an error, so the sound can only have been switched on by the
    // cached document.
    EXPECT_TRUE(GameConfig::UseSound());
    // One request from the first start and six from the second: the first attempt and five repeats
    // after status 500.
    ASSERT_THAT(_server.Requests(), SizeIs(1 + 6));
    EXPECT_THAT(_server.Requests().back().query,
                IsSupersetOf({Pair("CurrentConfigID", "a & b"), Pair("IsFirstSession", "False"),
                              Pair("DaysPassedFromLastLogin", "3")}));
}

// The game waits about two real seconds for an answer and then opens the main scene without it.
// What arrives later counts as a failed fetch and changes nothing in this start, but it is stored,
// and the next start uses it with no source of its own.
TEST_F(RemoteConfigTest, ALateFetchWaitsForTheNextStart) {
    Serve({{"ConfigID", "late"}, {"UseGameSound", true}});
    _server.Hold(true);
    BeginBoot(Url());
    ASSERT_TRUE(RunUntil([] { return Scenes::Active().Name() == "Main"; }));
    EXPECT_NEAR(Clock::RealTime(), 2, 0.1);
    _server.Hold(false);
    Settle();
    EXPECT_THAT(_fetchResults, ElementsAre(false));
    EXPECT_FALSE(GameConfig::UseSound());
    EXPECT_THAT(Events("RC_ResponseTime"), SizeIs(1));
    EXPECT_EQ(Settings::GetString("ABTRC_ConfigID"), "late");

    Restart();
    Boot("none");
    EXPECT_TRUE(GameConfig::UseSound());
}

TEST_F(RemoteConfigTest, ANewSessionFetchesOnceAndAppliesOnlyTheAdKeys) {
    Serve(Json::object());
    Boot(Url());
    // An empty document is still a successful fetch, but it carries no identifier, and the one in
    // use then reads "FAILED".
    EXPECT_EQ(RCManager::UsingConfigId(), "FAILED");
    Serve({{"UseGameSound", true}, {"InterstitialShowGap", 7}, {"AU_R", "other"}});
    // One second short of the minute that makes a new session, so no second request is sent.
    Background(59);
    Settle();
    EXPECT_THAT(_server.Requests(), SizeIs(1));

    // Keeps the first fetch unanswered while the player leaves and returns once more. The second
    // return must not start another, so only one result is added to the one from Boot.
    _server.Hold(true);
    for (int resume = 0; resume < 2; ++resume) {
        Background(60);
        RunFrames(5);
    }
    _server.Hold(false);
    Settle();
    EXPECT_THAT(_fetchResults, ElementsAre(true, true));
    // A fetch in mid-game must not change how the game plays: the sound stays off until another
    // start, while the ad gap and the ad unit from the same document apply at once.
    EXPECT_FALSE(GameConfig::UseSound());
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 7);
    EXPECT_EQ(Maravex::MoPubAdManagerConfig().RewardedAdUnits[0].id, "other");
    EXPECT_TRUE(RunUntil(&MX_AdUtility::HasRewardedVideo));
}

TEST_F(RemoteConfigTest, ABadDocumentIsAFailedFetchAndLeavesTheCache) {
    // This good document fills the cache. Every bad one below must leave it alone, which is why
    // the sound stays on throughout.
    Serve({{"UseGameSound", true}});
    Boot(Url());
    // The columns point at the first character of the number. In the third document the brace, the
    // 21 characters of the quoted key, the colon and the space take 24 columns, so the number
    // starts at 25. The deeply nested array must be turned down without exhausting the stack, and
    // the padding alone is 1,048,576 characters.
    const std::pair<std::string, const char*> cases[] = {
        {"<html>", "not JSON"},
        {"[1]", "not a JSON object"},
        {R"({"InterstitialShowGap": 1e400})", "a number beyond the range of a double at line 1, column 25"},
        {"{\"Level\": -" + std::string(5000, '9') + "}", "a number beyond the range of a double at line 1, column 11"},
        {std::string(200000, '[') + std::string(200000, ']'), "not a JSON object"},
        {Json{{"Padding", std::string(1 << 20, 'x')}}.dump(), "larger than"}};
    for (const auto& [document, reason] : cases) {
        _server.Answer("/config", document);
        for (const std::string& source : {Url(), WriteConfig(document)}) {
            Restart();
            TakeWarnings();
            // The server keeps its requests from earlier passes, so only the difference belongs to
            // this start.
            const std::size_t requestsBefore = _server.Requests().size();
            Boot(source);
            EXPECT_EQ(_fetchResults.at(0), false) << reason;
            // Asked again as often as after a request that failed.
            if (source == Url()) {
                EXPECT_EQ(_server.Requests().size() - requestsBefore, 1 + 5u) << reason;
            }
            EXPECT_TRUE(GameConfig::UseSound()) << reason;
            EXPECT_THAT(TakeWarnings(), Contains(HasSubstr(reason)));
        }
    }
}

TEST_F(RemoteConfigTest, ACacheThatCannotBeWrittenIsToldOnceAndLeavesNoDraftBehind) {
    // A folder with something in it cannot be replaced by a file, so moving the finished draft
    // onto the cache's path fails.
    std::filesystem::create_directories(_dataDirectory / "remote_config_cache.json" / "in the way");
    Boot(WriteConfig(R"({"UseGameSound": true})"));
    Background(60);
    Settle();
    // Failing to write the cache does not make the fetch fail: both documents are applied, the
    // warning comes once for the two, and the draft is cleared away.
    EXPECT_THAT(_fetchResults, ElementsAre(true, true));
    EXPECT_THAT(TakeWarnings(),
                Contains(HasSubstr("cannot be cached: " + (_dataDirectory / "remote_config_cache.json").string() +
                                   ": Is a directory"))
                    .Times(1));
    EXPECT_FALSE(std::filesystem::exists(_dataDirectory / "remote_config_cache.json.new"));
}

TEST_F(RemoteConfigTest, ACacheThatCannotBeReadIsSetAsideAndTheGamePlays) {
    const std::filesystem::path cache = _dataDirectory / "remote_config_cache.json";
    // The first document is well formed but its number exceeds the range of a double, which ends
    // near 1.8e308; the second breaks off in the middle of a word. The second pass also finds a
    // ".damaged" file already there and must still be able to use that name.
    for (const char* document : {R"({"UseGameSound": -1e309})", R"({"UseGameSound": tru)"}) {
        Restart();
        TakeWarnings();
        std::ofstream(cache) << document;
        Boot("none");
        EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("set aside as " + cache.string() + ".damaged")));
        EXPECT_FALSE(std::filesystem::exists(cache));
        EXPECT_EQ(Scenes::Active().Name(), "Main");
    }
    // With the damaged file moved out of the way, a further start has nothing to complain about.
    Restart();
    Boot("none");
    EXPECT_THAT(TakeWarnings(), Not(Contains(HasSubstr("cached"))));
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeReadsAsItsDefault) {
    // Not all of these are of the wrong kind: 2.5 is a number but not a whole one, and 1e300 is
    // beyond the range of a float. Each falls back to its default like the rest.
    const Json wrong{{"UseGameSound", "yes"},      {"InterstitialShowGap", 1e12}, {"ShowRateUsAfterLevel", 2.5},
                     {"TutorialHandGames", {"A"}}, {"RLCGAFReward", 1e300},       {"ConfigID", nullptr}};
    Json config = wrong;
    // Whole in value though written as a double, so it is accepted as 9. It is kept out of the
    // wrong entries because the loop at the end expects a warning for each of those.
    config["FTRLCAFReward"] = 9.0;
    BootWith(config);
    EXPECT_FALSE(GameConfig::UseSound());
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 30);
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 6);
    EXPECT_EQ(GameConfig::RequiredAmountGrowthRate(), 1.5f);
    EXPECT_EQ(GameConfig::FirstRequiredLevelCompleteAmountToGetReward(), 9);
    const std::vector<std::string> warnings = TakeWarnings();
    for (const auto& entry : wrong.items()) EXPECT_THAT(warnings, Contains(HasSubstr(entry.key())));
}

// One bad entry spoils the whole list: "6,x,36" and "4,16" are dropped entirely and not read in
// part. The built-in gaps put requests at 0, 16 and 52 seconds, so a minute holds exactly three.
TEST_F(RemoteConfigTest, RequestGapsThatDoNotParseOrAreTooShortTakeTheBuiltInOnes) {
    for (const char* text : {"abc", "0", "6,x,36", "4,16", "-6"}) {
        SCOPED_TRACE(text);
        Restart();
        BootWith({{"InterstitialRequestGaps", text}, {"RewardedRequestGaps", text}}, HouseAds::Behaviour::None);
        RunSeconds(60);
        const std::vector<double>& times = _ads->interstitialRequestTimes;
        ASSERT_THAT(times, SizeIs(3));
        EXPECT_NEAR(times[1] - times[0], 16, 0.04);
        EXPECT_NEAR(times[2] - times[1], 36, 0.04);
        const std::string quoted = '"' + std::string(text) + '"';
        const std::vector<std::string> warnings = TakeWarnings();
        for (const char* key : {"InterstitialRequestGaps", "RewardedRequestGaps"}) {
            EXPECT_THAT(warnings, Contains(AllOf(HasSubstr(key), HasSubstr(quoted))).Times(1));
        }
        TakeErrors();
    }
    Restart();
    // Five seconds is accepted where four was not. The last gap repeats, giving requests at 0, 5
    // and 10 seconds, all within the eleven that are run.
    BootWith({{"InterstitialRequestGaps", "5"}}, HouseAds::Behaviour::None);
    RunSeconds(11);
    EXPECT_THAT(_ads->interstitialRequestTimes, SizeIs(3));
}

// Zero is a valid number but not a usable smoothness, so the default of 15 stays and a warning
// names the key.
TEST_F(RemoteConfigTest, ASmoothnessThatWouldFreezeTheShredderIsIgnored) {
    BootWith({{"ShredderSmoothness", 0}});
    EXPECT_EQ(GameConfig::ShredderSmoothness(), 15);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("ShredderSmoothness")));
}

TEST_F(RemoteConfigTest, GameKeysKeepTheirSpecialValuesAndSurviveBadEntries) {
    // Set before the start because a configured 15 means leaving the present value alone: the
    // result is 4 and not 15.
    GameConfig::SetShredderSmoothness(4);
    BootWith({{"ShredderSmoothness", 15},
              {"RateUsShowInEachXCall", 0},
              {"ShowRateUsAfterLevel", -1},
              {"KeyUsingGames", R"("A","B,C")"},
              {"MGConfigs", R"("PopIt|a_1_x:b:c_3","popit|d_4","Slice","Squeezer|e_5")"}});
    EXPECT_EQ(GameConfig::ShredderSmoothness(), 4);
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 0);
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 6);
    EXPECT_THAT(GameConfig::GamesHavingKeyBubble(), ElementsAre("A", "B,C"));
    // Only a=1 is left for PopIt: the extra x is dropped, b has no value, and c_3 after it is not
    // kept. The entry spelled "popit" does not match and adds nothing. "Slice" has no parameters
    // and is an error, yet Squeezer after it is still read.
    EXPECT_THAT(GameConfig::GetMiniGameConfig(MiniGameTypes::PopIt), Optional(ElementsAre(Pair("a", "1"))));
    EXPECT_THAT(GameConfig::GetMiniGameConfig(MiniGameTypes::Squeezer), Optional(ElementsAre(Pair("e", "5"))));
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Contains("Remote Config Parse Error in \"Slice\"")));

    // A part that is no number becomes 0 and keeps its place, so later values do not shift. Spaces
    // and a plus sign are accepted.
    EXPECT_THAT(ABTRConfig::Utilities::CSVToIntegerArray("1, x,+3"), ElementsAre(1, 0, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre("[CSVToIntegerArray] Comma Separated Values are not in a valid format!"));
}

TEST_F(RemoteConfigTest, TheShippedConfigurationSwitchesOnSoundTitlesAndTheHand) {
    Boot("");
    EXPECT_TRUE(GameConfig::UseSound() && GameConfig::IsDescriptionsActive() && GameConfig::CanGameTutorialHand("G"));
    // The built-in default is 30, so 180 shows that the value was read from a configuration.
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 180);
}

// Segments count upwards from the character "0", so the eleventh after it is ";". They stop at
// "~", the last printable ASCII character, however long the answer took.
TEST(ResponseSegment, IsAlwaysOnePrintableCharacter) {
    const std::pair<float, const char*> cases[] = {{0, "0"}, {0.1f, "1"}, {2.1f, "9"}, {2.5f, ";"}, {1e9f, "~"}};
    for (const auto& [seconds, segment] : cases) EXPECT_EQ(RCManager::ResponseSegment(seconds), segment);
}

// Four requests are expected. The first answer is a page and no code, the second has its code
// under a key that is not accepted, the empty host is skipped without a request, and the fourth
// has no answer set and gives the single 404. The fifth is trimmed to "NZ", so the sixth is never
// asked.
TEST_F(RemoteConfigTest, TheCountryChainGoesOnUntilAServiceGivesTwoLetters) {
    _settings["country"]["hosts"] = {_server.Url("/1"), _server.Url("/2"), "",
                                     _server.Url("/4"), _server.Url("/5"), _server.Url("/6")};
    _server.Answer("/1/v2/free/self/countryCode", "<html>Try again later</html>");
    _server.Answer("/2/json/", R"({"country_code": "FR"})");
    _server.Answer("/5/json", R"({"country": " NZ\n"})");
    Boot();
    Settle();
    EXPECT_THAT(_server.Requests(), SizeIs(4));
    EXPECT_THAT(TakeErrors(), ElementsAre("HTTP status 404"));
    EXPECT_THAT(Events("CountryObtained"), ElementsAre(Json{{"CountryCode", "NZ"}}));

    // The second impression repeats the mismatch but must not be reported again.
    for (int i = 0; i < 2; ++i) _ads->ImpressionTracked.Raise("unit", {.country = "AU"});
    EXPECT_THAT(Events("CountryDiff"), ElementsAre(Json{{"ServicesCountry", "NZ"}, {"MoPubCountry", "AU"}}));
}

// An empty country is passed over and the next impression settles the matter. In the first case
// "NZ" agrees with the services, so the "AU" after it is never compared; in the third "au" differs
// and is reported in capitals, while "FR" is ignored.
TEST_F(RemoteConfigTest, OnlyTheFirstImpressionWithACountryIsComparedAndInCapitals) {
    _settings["country"]["hosts"] = {_server.Url("/1")};
    const struct {
        const char* services;
        std::vector<const char*> impressions;
        std::vector<Json> differences;
    } cases[] = {
        {"nz", {"", "NZ", "AU"}, {}},
        {"NZ", {"", "Nz"}, {}},
        {"NZ", {"", "au", "FR"}, {Json{{"ServicesCountry", "NZ"}, {"MoPubCountry", "AU"}}}},
    };
    for (const auto& [services, impressions, differences] : cases) {
        SCOPED_TRACE(services);
        Restart();
        // Emptied so that the events read below belong to this case alone.
        _trace.clear();
        _server.Answer("/1/v2/free/self/countryCode", services);
        Boot();
        Settle();
        for (const char* country : impressions) _ads->ImpressionTracked.Raise("unit", {.country = country});
        EXPECT_EQ(IPLocation::Data().Country, "NZ");
        EXPECT_EQ(Events("CountryDiff"), differences);
    }
}

// When the services have failed, the ad's country is announced as the one obtained and not as a
// difference.
TEST_F(RemoteConfigTest, WithNoCountryServiceTheFirstImpressionSuppliesIt) {
    Boot();
    EXPECT_EQ(IPLocation::Data().Status, IPLocation::IPLocationData::StatusType::Failed);
    _ads->ImpressionTracked.Raise("unit", {.country = "AU"});
    EXPECT_THAT(Events("CountryObtained"), ElementsAre(Json{{"CountryCode", "AU"}}));
}

}  // namespace
