#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/config/level_ids.h"
#include "engine/math/math.h"

namespace CLI {
class App;
}

/// The options that the game and the playtest tool share.
struct Options {
    /// Empty for the program's own default.
    std::filesystem::path dataDirectory;
    /// The source of remote configuration: a file, a URL, "none", or empty for the shipped file.
    std::string config;
    /// A scene to open alone; empty for the game.
    std::string scene;
    bool listScenes = false;
    glm::ivec2 size{540, 960};
    std::string deepLink;
    /// Played at every level, whatever the level order; only the playtest tool sets it.
    std::optional<LevelIDs> level;
};

/// The frame of both programs: parses the shared options into `options`, and any that `addOptions` declares, then
/// calls `run` and returns its exit status. A bad option or a fatal error gives one line and status 2.
int RunCommand(const std::string& name, const std::string& description, int argc, char** argv, Options& options,
               const std::function<void(CLI::App&)>& addOptions, const std::function<int()>& run);
