/*
 * Builds the tool's command line and turns a run into a report and an exit status. `main` owns the
 * options and the report path; the option callbacks fill them by reference, and `Run` reads them
 * once parsing is done.
 */
#include <CLI/CLI.hpp>

#include "engine/base/errors.h"
#include "playtest/playtest.h"

namespace {

constexpr int kStalledStatus = 1;

/// Declares an option that takes one of a few words.
template <class T>
CLI::Option* AddChoice(CLI::App& command, const std::string& name, T& target, std::map<std::string, T> choices,
                       const std::string& description) {
    // The callback runs after this function has returned, so it holds its own copy of the choices,
    // while `target` must outlive the parsing. The `IsMember` check lets only keys of the map
    // through, so `at` finds the word.
    const auto choose = [&target, choices](const std::string& word) { target = choices.at(word); };
    return command.add_option_function<std::string>(name, choose, description)->check(CLI::IsMember(choices));
}

void SetLevel(Options& options, const std::string& tag) {
    options.level = ParseEnum<LevelIDs>(tag);
    if (!options.level) throw FatalError("--level: \"" + tag + "\" is not a level tag, such as Ga");
}

void AddPlaytestOptions(CLI::App& command, PlaytestOptions& options, std::filesystem::path& reportFile) {
    CLI::Option* bot = AddChoice(
        command, "--bot", options.bot,
        {{"win", BotKind::Win}, {"lose", BotKind::Lose}, {"monkey", BotKind::Monkey}, {"idle", BotKind::Idle}},
        "Who plays (default idle)");
    // Giving both a script and a bot is a usage error.
    command.add_option("--script", options.script, "Play these steps in place of a bot")
        ->check(CLI::ExistingFile)
        ->excludes(bot);
    // Left out, this and the time limit stay empty, and `Playtest` chooses a limit where it needs
    // one.
    command.add_option("--levels", options.levels, "Stop after this many completed levels")
        ->check(CLI::Range(1, 1'000'000));
    command.add_option("--seconds", options.seconds, "Stop after this many simulated seconds")
        ->check(CLI::Range(0.0, 1e7));
    command.add_option_function<std::string>(
        "--level", [&options](const std::string& tag) { SetLevel(options.game, tag); },
        "Play this tag, whatever the level order");
    using enum HouseAds::Behaviour;
    AddChoice(command, "--ads", options.ads, {{"reward", Reward}, {"close", Close}, {"error", Error}, {"none", None}},
              "How rewarded ads end (default reward); none never fills");
    command.add_option("--seed", options.seed, "Seed of the game and the bot (default 1)");
    command.add_option("--fps", options.fps, "Frames a second of the stepped clock, as a slower device (default 60)")
        ->check(CLI::Range(0.1, 1000.0));
    command.add_option("--shots", options.shots, "Folder for pictures of each level's start, middle and end");
    command.add_flag("--render", options.render, "Draw every frame");
    command.add_option("--trace", options.trace,
                       "File for the sounds, haptics, events, screens, hand movements and log, as JSON lines");
    command.add_option("--report", reportFile, "File for the measurements, as JSON");
}

int Run(const PlaytestOptions& options, const std::filesystem::path& reportFile) {
    // Listing needs no engine, so it returns before anything is opened or started.
    if (options.game.listScenes) {
        PrintScenes(Playtest::AllScenes());
        return 0;
    }
    // Opened before the run, so that a bad path fails at once and not after minutes of play.
    // Without a path the stream stays closed and nothing is written.
    std::ofstream output = reportFile.empty() ? std::ofstream() : OpenOutput(reportFile);
    // Comes before the `Playtest` is built, so that a signal during its start is noted as well.
    Playtest::StopOnSignals();
    const Report report = Playtest(options).Run();
    // The flush brings out a late write error, such as a full disk, while it can still be
    // reported.
    if (output.is_open() && !(output << report.ToJson()).flush())
        throw FatalError("cannot write " + reportFile.string());
    if (report.stalled) std::cerr << "fiddlebox-playtest: the bot is making no progress\n";
    // A stalled run has already written its report by now; only the status tells it apart.
    return report.stalled ? kStalledStatus : 0;
}

}  // namespace

int main(int argc, char** argv) {
    PlaytestOptions options;
    std::filesystem::path reportFile;
    return RunCommand(
        "fiddlebox-playtest", "Plays Fiddlebox on a stepped clock with a scripted finger.", argc, argv, options.game,
        [&](CLI::App& command) { AddPlaytestOptions(command, options, reportFile); },
        [&] { return Run(options, reportFile); });
}
