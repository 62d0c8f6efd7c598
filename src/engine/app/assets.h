#pragma once

#include <filesystem>
#include <string>

/// The files shipped in the `assets` folder beside the program. A missing one is a `FatalError`.
namespace Assets {

std::filesystem::path Path(const std::string& name);
std::string Read(const std::string& name);

}  // namespace Assets
