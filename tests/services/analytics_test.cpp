/*
 * Checks what analytics send, hold back, drop and remember. Events pass through the utility to the
 * journals of the platforms they are meant for, which Names and JournalLines read back, while
 * stored estimates are written, read again after Restart and turned into a ladder of events that
 * goes on from the last value sent. Other tests write journals and the log directly, with
 * oversized, broken or cut-off lines, to see that whole lines remain. One does so in a child
 * process, whose file size it limits.
 */
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <regex>

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "platform/local/journal.h"
#include "services/maravex/analytics/analytic_manager.h"
#include "services/maravex/analytics/firebase_user_analytics.h"
#include "services/maravex/analytics/firebase_user_properties.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/analytics/mx_analytics_utility.h"
#include "services/maravex/maravex.h"
#include "support/services_fixture.h"

using namespace testing;
using namespace AnalyticBindings;

namespace {

class AnalyticsTest : public ServicesFixture {
protected:
    std::vector<std::string> Names(const std::string& journal, const std::string& kind = "event") const {
        std::vector<std::string> names;
        for (const Json& line : JournalLines(journal, "kind", kind)) names.push_back(line["name"]);
        return names;
    }
};

TEST_F(AnalyticsTest, EventsAreDroppedWhileDisabledAndHeldInOrderUntilTheStartUp) {
    auto& analytics = Maravex::AnalyticManager();
    analytics.Initialize();
    // Sent before analytics are enabled, so it is lost for good rather than held.
    MX_AnalyticsUtility::SendEvent("Dropped", false, false);
    analytics.EnableAnalytics();
    MX_AnalyticsUtility::SendEventWithValue("First", 1.5f);
    MX_AnalyticsUtility::SendEvent("Second", false, false, {AnalyticPlatform::Firebase});
    EXPECT_THAT(Names("game_analytics"), IsEmpty());
    RunFrames(2);
    // The start-up's own event goes out ahead of those that were waiting. Second was meant for one
    // platform and so is missing from the other journal.
    EXPECT_THAT(Names("app_analytics"), ElementsAre("MX_conv_est_0f000", "First", "Second"));
    EXPECT_THAT(Names("game_analytics"), ElementsAre("First"));
    EXPECT_EQ(JournalLines("app_events", "name", "First").at(0)["value"], 1.5);

    // A value is sent as the highest bound it reaches: 3 becomes 1 and 12 becomes 10. 0 reaches
    // none, so nothing is sent for it.
    for (const int value : {0, 3, 12}) analytics.SetUserProperty("Bucket", value, {1, 5, 10});
    const std::vector<Json> buckets = JournalLines("app_analytics", "name", "Bucket");
    ASSERT_THAT(buckets, SizeIs(2));
    EXPECT_EQ(buckets[0]["value"], "1");
    EXPECT_EQ(buckets[1]["value"], "10");

    Restart();
    Boot();
    // The first rung is remembered across the restart and not sent again.
    EXPECT_THAT(Names("app_analytics"), Contains("MX_conv_est_0f000").Times(1));
}

TEST_F(AnalyticsTest, TracingKeepsTheCallersValuesAndTheFunnelCarriesItsOwn) {
    Boot();
    InGameAnalyticsProvider::Bind({[] { return GameProgress::Level{2, "Ga"}; }, [] { return true; }});
    AnalyticParameters parameters{{"LevelIndex", 3}, {"Nothing", {}}};
    // Tracing adds its entries to the caller's own parameters. LevelIndex stays 3 although the
    // bound level says 2, and the null entry is removed with an error.
    MX_AnalyticsUtility::SendEventWithParameters("Won", parameters, true, true);
    EXPECT_EQ(ToJson(parameters), R"({"LevelIndex":3,"TriggerAction":"[NO_CLICKS_YET]","PrevOppLevelIndex":-1,)"
                                  R"("LevelTag":"Ga","SOUND_ENABLED":true})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Nothing\" is NULL")));
    // The funnel event takes the level from the provider, hence 2 and not the caller's 3.
    EXPECT_THAT(Events("GD_EventComplete"),
                ElementsAre(Json{{"LevelIndex", 2}, {"LevelTag", "Ga"}, {"EventName", "Won"}}));
    EXPECT_EQ(JournalLines("app_analytics", "name", "Won").at(0)["parameters"]["SOUND_ENABLED"], "True");
}

TEST_F(AnalyticsTest, TheLadderSendsEveryStepOnceOnTheGridOfTheLastStep) {
    const struct {
        const char* last;
        double estimate;
        std::size_t count;
        const char* first;
        const char* final;
    } cases[] = {{"0.049", 0.0531, 2, "0f050", "0f052"},
                 {"0.095", 0.3, 42, "0f097", "0f296"},
                 {"0.600", 0.6149, 1, "0f610", "0f610"},
                 {"0,5", 0.001, 2, "0f000", "0f001"},
                 {"-1e18", 0.001, 2, "0f000", "0f001"}};
    for (const auto& expected : cases) {
        Restart();
        // The events of the row before would otherwise be counted with this one's.
        _trace.clear();
        Settings::SetString("LastSentEstLTV", expected.last);
        // The second call has nothing new to send, so the count must be that of one call.
        for (int call = 0; call < 2; ++call) FirebaseUserAnalytics::SendEstLTVUpdatedEvents(expected.estimate);
        const std::vector<std::string> sent = Traced(Trace::Kind::Event);
        // From 0.095 to 0.3 the 42 events fit steps of 0.002 up to 0.101 and of 0.005 from there
        // to 0.296: 2 + 40.
        ASSERT_THAT(sent, SizeIs(expected.count)) << expected.last;
        EXPECT_EQ(sent.front(), std::string("MX_conv_est_") + expected.first);
        EXPECT_EQ(sent.back(), std::string("MX_conv_est_") + expected.final);
    }
    // From the two rows whose stored value cannot be used; their ladders start again at 0f000.
    EXPECT_THAT(TakeWarnings(), SizeIs(2));
}

TEST_F(AnalyticsTest, StoredValuesReadBackOrFallToTheirDefaultsWithAWarning) {
    FirebaseUserProperties::Increase_MX_estLTV_INT(0.1 + 0.2);
    // A negative amount must leave the total as it is.
    FirebaseUserProperties::Increase_MX_estLTV_INT(-1);
    Settings::SetString("MX_estLTV_RV", "lots");
    Settings::SetString("MX_estLTV_Banner", "inf");
    Settings::SetString("ABTRC_LastLogin", "02/30/2026 12:00:00");
    Restart();
    Boot();
    // Compared exactly: 0.1 + 0.2 is not quite 0.3 as a double, and the stored text has to keep
    // that difference. The two unreadable amounts add nothing.
    EXPECT_EQ(FirebaseUserProperties::MX_estLTV_ALL_DOUBLE(), 0.1 + 0.2);
    EXPECT_THAT(TakeWarnings(),
                IsSupersetOf({HasSubstr("MX_estLTV_RV"), HasSubstr("MX_estLTV_Banner"), HasSubstr("ABTRC_LastLogin")}));
}

TEST_F(AnalyticsTest, AHugeEstimateIsKeptAcrossStartsAndItsLadderStaysShort) {
    Settings::SetString("MX_estLTV_INT", "9999");
    Settings::SetString("MX_estLTV_RV", "50");
    FirebaseUserProperties::Increase_MX_estLTV_INT(5);
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(FirebaseUserProperties::MX_estLTV_ALL_DOUBLE());
    // The ladder starts at 9899.010 rather than at zero, which keeps the number of events down.
    EXPECT_EQ(Traced(Trace::Kind::Event).front(), "MX_conv_est_9899f010");

    Restart();
    // 9999 + 5 would be 10004; the stored value stops at 10000, and so does the last value sent.
    EXPECT_EQ(FirebaseUserProperties::MX_estLTV_INT(), "10000.000000");
    EXPECT_EQ(FirebaseUserAnalytics::LastSentEstLTV(), 10000);
}

TEST_F(AnalyticsTest, AJournalStaysWithinItsCapAndItsLinesStayJson) {
    Journal journal("test");
    // 50 lines of 100000 characters are about 5 MB, well over the 2 MB cap. The newline and the
    // byte that is not valid UTF-8 would break a line if they were written raw.
    for (int line = 0; line < 50; ++line) journal.Write("line", {{"text", std::string(100000, 'x') + "\n\xff{}"}});
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(_dataDirectory / "journals")) bytes += file.file_size();
    EXPECT_LE(bytes, 2u << 20);
    EXPECT_THAT(JournalLines("test"), Not(IsEmpty()));
}

TEST_F(AnalyticsTest, ALineThatAKilledGameLeftUnfinishedIsCutOff) {
    std::filesystem::create_directories(Journal::PathOf("test").parent_path());
    std::ofstream(Journal::PathOf("test")) << R"({"kind": "before"})" << '\n' << R"({"kind": "cu)";
    // Opening the journal has to remove the unfinished line first, or "after" would be joined to
    // it and neither could be read.
    Journal("test").Write("after");
    std::vector<std::string> kinds;
    for (const Json& line : JournalLines("test")) kinds.push_back(line["kind"]);
    EXPECT_THAT(kinds, ElementsAre("before", "after"));
}

TEST_F(AnalyticsTest, AJournalAndTheLogOnAFullDiskKeepWholeLinesAndGoOnWhenThereIsRoomAgain) {
    const auto fill = [](std::uintmax_t bytes) {
        // Only the soft limit is lowered. The hard one stays infinite, so the process can raise
        // its own limit again.
        const rlimit limit{.rlim_cur = bytes, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const std::regex kWholeLogLine(R"([0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:]{8}\.[0-9]{3} [IWE] .*)");
    for (const bool isLog : {false, true}) {
        const std::filesystem::path file = isLog ? _dataDirectory / "fiddlebox.log" : Journal::PathOf("test");
        // The limit and the ignored signal apply to the whole process, so they are set in a child
        // and end with it.
        const pid_t child = Fork([&] {
            Restart();
            // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored,
            // it lets the write fail with an error, much as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            Journal journal("test");
            const auto write = [&](const char* kind) { isLog ? Log::Info("{}", kind) : journal.Write(kind); };
            write("before");
            // Room for part of the next line only.
            fill(std::filesystem::file_size(file) + 20);
            for (const char* kind : {"cut", "dropped"}) write(kind);
            fill(RLIM_INFINITY);
            // Time has to pass after room is back before the next line is expected to be written.
            RunSeconds(1.5);
            write("after");
            // The log cannot tell of itself; a journal tells the log.
            return TakeWarnings().size() == (isLog ? 0u : 1u);
        });
        // Starts as a failure, so that a wait that fails does not pass for a child that exited
        // with 0.
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << file;
        std::vector<std::string> kinds;
        std::ifstream lines(file);
        for (std::string line; std::getline(lines, line);) {
            if (!isLog) {
                kinds.push_back(Json::parse(line)["kind"]);
                continue;
            }
            EXPECT_TRUE(std::regex_match(line, kWholeLogLine)) << line;
            for (const char* kind : {"before", "cut", "dropped", "after"}) {
                // The log also holds lines of other origin, so only those that end in one of the
                // four words are collected.
                if (line.ends_with(std::string(" I ") + kind)) kinds.push_back(kind);
            }
        }
        EXPECT_THAT(kinds, ElementsAre("before", "after")) << file;
        Restart();
    }
}

}  // namespace
