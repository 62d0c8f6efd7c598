/*
 * Finds shipped files by name in the folder beside the program and reads them whole. Path does the
 * lookup and the check that the file exists, and Read builds on it, so both fail with the same
 * error for a missing file.
 */
#include "engine/app/assets.h"

#include <SDL_filesystem.h>

#include <fstream>
#include <sstream>

#include "engine/base/errors.h"

namespace Assets {
namespace {

std::filesystem::path FindFolder() {
    char* programFolder = SDL_GetBasePath();
    const std::filesystem::path folder = programFolder ? programFolder : ".";
    SDL_free(programFolder);
    return folder / "assets";
}

}  // namespace

std::filesystem::path Path(const std::string& name) {
    // Looked up on the first call and kept for the rest of the process.
    static const std::filesystem::path folder = FindFolder();
    const std::filesystem::path path = folder / name;
    // With an error code given, exists does not throw; a failed query counts as a missing file.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) throw FatalError("missing asset " + path.string());
    return path;
}

std::string Read(const std::string& name) {
    const std::filesystem::path path = Path(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw FatalError("cannot read asset " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Assets
