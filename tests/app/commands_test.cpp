/*
 * Starts the two programs through a shell and judges them from outside, by exit status, printed
 * text and the files they leave. `Shell` runs a command in the test's folder and collects what it
 * prints in the file "output", which `Read` then returns. Commands of one test share that folder,
 * so a later one finds the configs, saves and reports of an earlier one.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/engine_fixture.h"

namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

/// What starts the programs: nothing, or in a cross build the emulator.
constexpr std::string_view kEmulator = PROGRAM_EMULATOR;

/// Runs the two programs as a person would. The fixture's own engine holds `_dataDirectory`.
class CommandsTest : public EngineFixture {
protected:
    struct Result {
        int status;
        std::string output;
    };

    /// Runs a shell command in the test's folder, with the programs on its path. A cross build starts them through
    /// its emulator, which `$EMULATOR` names for a command that starts a copy.
    Result Shell(const std::string& command) {
        // The programs are looked for beside the running test binary, so all three must be built
        // into one folder.
        const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
        fs::path path = programs;
        // Under an emulator the path leads to small scripts with the programs' names instead. Each
        // hands its arguments on to the emulator, and `exec` lets the program's own exit status
        // through.
        if (!kEmulator.empty()) {
            path = _dataDirectory / "emulated";
            fs::create_directories(path);
            for (const char* name : {"fiddlebox", "fiddlebox-playtest"}) {
                std::ofstream(path / name)
                    << fmt::format("#!/bin/sh\nexec {} '{}' \"$@\"\n", kEmulator, (programs / name).string());
                // A file made by a stream is not executable. The stream is a temporary, so the
                // script is already written out and closed here.
                fs::permissions(path / name, fs::perms::owner_exec, fs::perm_options::add);
            }
        }
        // The parentheses make the redirection cover the whole command: in "echo ... && fiddlebox
        // ..." it would otherwise apply to the last part alone.
        const std::string line =
            fmt::format("cd '{}' && export PROGRAMS='{}' EMULATOR='{}' && PATH=\"{}:$PATH\" && ({}) >output 2>&1",
                        _dataDirectory.string(), programs.string(), kEmulator, path.string(), command);
        const int status = std::system(line.c_str());
        // `system` returns a wait status, not the exit code: on Linux an exit with 2 comes back as
        // 512.
        return {WEXITSTATUS(status), Read("output")};
    }

    std::string Read(const std::string& file) const {
        std::ostringstream text;
        // A file that cannot be opened reads as empty text, so a missing report shows up as a
        // failed match or parse.
        text << std::ifstream(_dataDirectory / file).rdbuf();
        return text.str();
    }
};

TEST_F(CommandsTest, WhatCannotWorkGetsOneClearLineAndStatusTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"fiddlebox --frobnicate", "--frobnicate; fiddlebox --help"},
        {"fiddlebox --size 12", "WIDTHxHEIGHT"},
        {"fiddlebox --scene workbench", "no scene"},
        {"fiddlebox --config absent.json", "absent.json"},
        {"echo '[\"Ga\"]' >list.json && fiddlebox --config list.json", "list.json is not a JSON object"},
        {"echo '{\"LevelOrder\": ' >cut.json && fiddlebox-playtest --config cut.json",
         "cut.json is cut off at line 2, column 1"},
        {": >empty.json && fiddlebox --config empty.json", "empty.json is empty"},
        {"printf '%s' '{\"ConfigID\": \"\\ud800\"}' >half.json && fiddlebox --config half.json",
         "half.json holds half a UTF-16 surrogate pair at line 1, column 21"},
        {"printf '{\"ConfigID\":\\n \"\\377\"}' >latin.json && fiddlebox --config latin.json",
         "latin.json is not UTF-8 text: a bad byte at line 2, column 3"},
        {"echo '{\"ConfigID\": yes}' >word.json && fiddlebox --config word.json",
         "word.json is not JSON: invalid literal at line 1, column 14"},
        {"echo '{\"InterstitialShowGap\":\n 1e400}' >huge.json && fiddlebox --config huge.json",
         "huge.json holds a number beyond the range of a double at line 2, column 2"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY fiddlebox --data-dir new", "no display"},
        {"MESA_GLES_VERSION_OVERRIDE=2.0 fiddlebox-playtest --render", "OpenGL ES 3.0"},
        {"cp \"$PROGRAMS/fiddlebox-playtest\" lonely && $EMULATOR ./lonely --seconds 1", "missing asset"},
        {"fiddlebox-playtest --data-dir .", "already running"},
        {"fiddlebox-playtest --level G1", "not a level tag"},
        {"fiddlebox-playtest --report absent/report.json", "cannot write"},
        {"printf 'wait 1\\nmove 0 5 5' >script && fiddlebox-playtest --script script", "line 2"},
        {"echo 'press Nothing' >script && fiddlebox-playtest --script script", "\"Nothing\""},
    };
    for (const auto& [command, message] : cases) {
        const Result result = Shell(command);
        EXPECT_EQ(result.status, 2) << command;
        EXPECT_THAT(result.output, HasSubstr(message)) << command;
        // Exactly one newline: a second message or a usage text after the error would fail here.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

TEST_F(CommandsTest, TheSameSeedRepeatsARunAndASecondRunGoesOnFromTheFirst) {
    // A good run prints nothing at all. The report is overwritten by the next run, so it is parsed
    // at once.
    const auto play = [&](const std::string& options) {
        const Result result = Shell("fiddlebox-playtest --bot win --level Ga --report report.json " + options);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, "");
        return nlohmann::json::parse(Read("report.json"));
    };
    // This run must come first: it wins level 0 and leaves its progress in "saves", from which the
    // last run goes on at index 1. The run without a data directory matches its hash, so it does
    // not see that progress.
    const auto first = play("--data-dir saves");
    EXPECT_EQ(play("")["trace_hash"], first["trace_hash"]);
    EXPECT_NE(play("--seed 2")["trace_hash"], first["trace_hash"]);
    EXPECT_EQ(play("--data-dir saves")["levels"][0]["index"], 1);
}

TEST_F(CommandsTest, TheClockStepsAsSlowlyAsTheFramesAskAndTheBotStillWins) {
    ASSERT_EQ(Shell("fiddlebox-playtest --fps 10 --seconds 3 --report report.json").status, 0);
    // 3 s at 10 frames a second make 30 frames.
    EXPECT_EQ(nlohmann::json::parse(Read("report.json"))["frames"], 30);
    ASSERT_EQ(Shell("fiddlebox-playtest --fps 10 --bot win --level Aa --report report.json").status, 0);
    EXPECT_EQ(nlohmann::json::parse(Read("report.json"))["levels"][0]["success"], true);
    EXPECT_EQ(Shell("fiddlebox-playtest --fps 0").status, 2);
}

TEST_F(CommandsTest, TheWorkbenchDrawsWithoutErrors) {
    EXPECT_EQ(Shell("fiddlebox-playtest --scene workbench --seconds 1 --shots shots --report report.json").status, 0);
    // Compared as plain text, so this also depends on how the report spaces its JSON.
    EXPECT_THAT(Read("report.json"), HasSubstr("\"errors\": []"));
    EXPECT_TRUE(fs::exists(_dataDirectory / "shots/003-workbench-end.png"));
}

}  // namespace
