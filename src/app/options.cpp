/*
 * Declares the command line options, checks their values and turns the outcome into an exit
 * status. The checks return an empty string for a good value and the message for a bad one, as
 * CLI11 expects of a validator. `RunCommand` declares the shared options first, then the caller's
 * own, parses, and calls `run` inside the same `try`, so errors from parsing and from the program
 * itself end in the same handlers.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "engine/app/application.h"
#include "engine/base/errors.h"
#include "platform/remote_config/remote_values.h"

namespace {

constexpr int kBadUsageStatus = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // Clamping leaves the size as it was only if both sides are in range: 540x960 passes, while
    // 540x32 would become 540x64 and so differs.
    const bool inRange = glm::clamp(size, kSmallestSide, kLargestSide) == size;
    // Reading the second number must run into the end of the text, so "540x960px" is refused for
    // what follows the 960.
    if (stream.fail() || !stream.eof() || separator != 'x' || !inRange) {
        throw FatalError(fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}, not \"{}\"", kSmallestSide,
                                     kLargestSide, text));
    }
    return size;
}

/// A file must hold one JSON object; within it, a value of the wrong kind falls back alone when it is applied.
std::string CheckConfig(const std::string& source) {
    // "none" and web addresses pass without a look at what they hold; only a file can be checked
    // before the start.
    const bool isFile = source != "none" && !source.starts_with("http://") && !source.starts_with("https://");
    if (!isFile) return "";
    // `CLI::ExistingFile` returns its complaint, or an empty string if the file is there.
    if (std::string missing = CLI::ExistingFile(source); !missing.empty()) return missing;
    std::ifstream file(source, std::ios::binary);
    const std::string problem = RemoteValues::Problem(std::string(std::istreambuf_iterator<char>(file), {}));
    return problem.empty() ? "" : source + " " + problem;
}

std::string CheckDeepLink(const std::string& link) {
    return link.starts_with(Application::kDeepLinkScheme)
               ? ""
               : "\"" + link + "\" is neither an option nor a fiddlebox:// link";
}

// A folder that does not exist yet is accepted; only a path that is there and is something else is
// refused. With an error code passed in, the file system calls report trouble without throwing,
// and a path that cannot be examined counts as absent.
std::string CheckFolder(const std::string& path) {
    std::error_code ignored;
    const bool isSomethingElse =
        std::filesystem::exists(path, ignored) && !std::filesystem::is_directory(path, ignored);
    return isSomethingElse ? path + " is not a folder" : "";
}

void AddSharedOptions(CLI::App& command, Options& options) {
    command.set_version_flag("--version", command.get_name() + " " + Application::Version());
    command.add_option("--data-dir", options.dataDirectory, "Folder for saves, journals and recordings")
        ->type_name("DIR")
        ->check(CheckFolder);
    command.add_option("--config", options.config, "Source of remote configuration")
        ->type_name("FILE|URL|none")
        ->check(CheckConfig);
    command.add_option("--scene", options.scene, "Open a scene that the level flow does not reach")->type_name("NAME");
    command.add_flag("--list-scenes", options.listScenes, "List those scenes");
    // The function runs during parsing, so a bad size is reported like other bad options, and
    // without the option the default in `Options` stays.
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
            "Window size (default 540x960)")
        ->type_name("WxH");
    command.add_option("link", options.deepLink, "A fiddlebox:// deep link")->check(CheckDeepLink);
}

}  // namespace

int RunCommand(const std::string& name, const std::string& description, int argc, char** argv, Options& options,
               const std::function<void(CLI::App&)>& addOptions, const std::function<int()>& run) {
    CLI::App command(description, name);
    try {
        AddSharedOptions(command, options);
        // `addOptions` may be empty, as it is for the game, which passes `{}`.
        if (addOptions) addOptions(command);
        command.parse(argc, argv);
        return run();
    } catch (const CLI::Success& answered) {
        // CLI11 answers --help and --version by throwing; `exit` prints the text and returns 0.
        // This type is itself a `std::runtime_error`, so it must be caught before the general
        // handler, or help would end with status 2.
        return command.exit(answered);
    } catch (const CLI::ExtrasError& error) {
        fmt::print(stderr, "{}: {}; {} --help lists the options\n", name, error.what(), name);
        return kBadUsageStatus;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return kBadUsageStatus;
    }
}
