/*
 * Checks that saved settings survive restarts, kills, damaged files, read-only folders and full
 * disks. Tests typically write values, run frames so that they are saved, and call Restart to read
 * them back from the data directory. Tests that kill a process, drop its rights or limit its file
 * sizes do so in a forked child, so the test process itself stays unharmed. The engine is reset
 * before files are replaced or removed under it.
 */
#include "engine/storage/settings.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsTest : public EngineFixture {
protected:
    static bool Succeeded(pid_t child) {
        // Starting at -1 makes a failed waitpid count as failure; 0 means a normal exit with code
        // 0, so death by a signal fails too.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }
};

TEST_F(SettingsTest, ValuesKeepTheirKindAcrossRuns) {
    Settings::SetInt("count", 7);
    Settings::SetFloat("whole", 2);
    Settings::SetString("it's", "12");
    RunFrames();
    Restart();
    EXPECT_EQ(Settings::GetInt("count"), 7);
    EXPECT_EQ(Settings::GetFloat("whole"), 2);
    EXPECT_EQ(Settings::GetString("it's"), "12");
    EXPECT_EQ(Settings::GetInt("it's", -1), -1);
    EXPECT_EQ(Settings::GetInt("whole", -1), -1);
}

TEST_F(SettingsTest, AKilledGameLeavesWholeFramesOnly) {
    for (int round = 1; round <= 8; ++round) {
        // The pipe carries no data. The child closes its write end after its first frame, and the
        // parent's read then returns 0 at end of file.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const int levelBefore = Settings::GetInt("level");
        const pid_t child = Fork([&] {
            Restart();
            for (int level = levelBefore + 1;; ++level) {
                Settings::SetInt("level", level);
                // The filler is set between level and money, so a frame saved in part could leave
                // money different from ten times level.
                Settings::SetString("filler", std::string(20000, static_cast<char>('a' + level % 26)));
                Settings::SetInt("money", level * 10);
                RunFrames();
                if (level == levelBefore + 1) close(ready[1]);
            }
            return false;
        });
        // Without this the parent would hold a write end itself and the read below would never
        // end.
        close(ready[1]);
        char none;
        ASSERT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        // The kill comes after 1.7 ms in round 1 and up to 13.6 ms in round 8, to hit different
        // points of a save.
        usleep(round * 1700);
        kill(child, SIGKILL);
        Succeeded(child);

        Restart();
        EXPECT_GT(Settings::GetInt("level"), levelBefore);
        EXPECT_EQ(Settings::GetInt("money"), Settings::GetInt("level") * 10);
    }
}

TEST_F(SettingsTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    for (const char* kept : {"settings.db.damaged", "settings.db.damaged2"}) {
        _engine.reset();
        std::ofstream(_dataDirectory / "settings.db") << std::string(5000, 'x');
        Restart();
        EXPECT_EQ(fs::file_size(_dataDirectory / kept), 5000u);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(kept)));
    }
    Settings::SetInt("level", 3);
    Restart();
    EXPECT_EQ(Settings::GetInt("level"), 3);
}

TEST_F(SettingsTest, AReadOnlyFolderIsToldOfAndKeepsTheSavedGame) {
    Settings::SetInt("level", 3);
    EXPECT_TRUE(Succeeded(Fork([&] {
        fs::permissions(_dataDirectory, fs::perms(0555));
        constexpr uid_t kNobody = 65534;
        // Root ignores permission bits, so the child gives up root, but after the change of
        // permissions, which needs the folder's owner.
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;
        Restart();
        Settings::SetInt("level", Settings::GetInt("level") + 1);
        RunSeconds(3);
        // The log is not the game's to write either.
        return Settings::GetInt("level") == 4 && TakeWarnings().size() == 2 && TakeErrors().empty();
    })));
    fs::permissions(_dataDirectory, fs::perms(0700));
}

TEST_F(SettingsTest, ADiskThatFillsOrIsFullAtTheStartIsToldOnceEachWayAndLosesNothing) {
    for (const bool fullAtStart : {false, true}) {
        if (fullAtStart) {
            _engine.reset();
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(_dataDirectory / ("settings.db"s + suffix));
        }
        EXPECT_TRUE(Succeeded(Fork([&] {
            // What the player reads on the terminal, the log being on the full disk too. A pipe is no file to fill.
            int terminal[2];
            if (pipe(terminal) != 0 || dup2(terminal[1], STDERR_FILENO) < 0) return false;
            // Passing the size limit raises SIGXFSZ, whose default ends the process; ignored, it
            // lets the write fail with an error as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            // The soft limit drops to 1 byte while the hard one stays open, so the child can raise
            // it again later to free the disk.
            rlimit limit{.rlim_cur = 1, .rlim_max = RLIM_INFINITY};
            if (fullAtStart) setrlimit(RLIMIT_FSIZE, &limit);
            Restart();
            if (!fullAtStart) {
                Settings::SetInt("level", 4);
                Settings::SetInt("money", 40);
                RunFrames();
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            Settings::SetInt("level", 5);
            RunSeconds(1.5);
            Settings::SetInt("money", 50);
            RunSeconds(1.5);
            limit.rlim_cur = RLIM_INFINITY;
            setrlimit(RLIMIT_FSIZE, &limit);
            RunSeconds(2);
            close(terminal[1]);
            close(STDERR_FILENO);
            std::string told(4096, '\0');
            told.resize(std::max<ssize_t>(read(terminal[0], told.data(), told.size()), 0));
            const bool toldEachWayOnce = std::ranges::count(told, '\n') == 2 &&
                                         told.find("saving will be tried again") < told.find("saving works again");
            // Told as a warning at the start, as an error once the game has saved.
            const std::size_t errors = fullAtStart ? 0 : 1;
            // Filled in play expects one error and one warning; full at the start expects two
            // warnings.
            return toldEachWayOnce && TakeErrors().size() == errors && TakeWarnings().size() == 2 - errors;
        }))) << (fullAtStart ? "full at the start" : "filled in play");
        Restart();
        EXPECT_EQ(Settings::GetInt("level"), 5);
        EXPECT_EQ(Settings::GetInt("money"), 50);
    }
}

TEST_F(SettingsTest, TheSavedGameStaysSmallHoweverLongItIsPlayed) {
    constexpr std::uintmax_t kFewPagesBytes = 64 << 10;
    for (int frame = 0; frame < 300; ++frame) {
        Settings::SetInt("level", frame);
        RunFrames();
    }
    // Measured while the engine still runs: 300 frames of changes must not pile up in this file,
    // which may reach 65536 bytes.
    EXPECT_LE(fs::file_size(_dataDirectory / "settings.db-wal"), kFewPagesBytes);
    EXPECT_LE(fs::file_size(_dataDirectory / "settings.db"), kFewPagesBytes);
}

TEST_F(SettingsTest, ASavedGameThatIsNoFileIsNamedAsTheCause) {
    for (const char* inTheWay : {"settings.db", "settings.db-wal"}) {
        _engine.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(_dataDirectory / ("settings.db"s + suffix));
        fs::create_directory(_dataDirectory / inTheWay);
        Restart();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(inTheWay + " is not a file; saving will be tried again"s)));
        Settings::SetInt("level", 3);
        // Two seconds leave room for further tries, which must log no error while the value stays
        // readable.
        RunSeconds(2);
        EXPECT_EQ(Settings::GetInt("level"), 3);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

}  // namespace
