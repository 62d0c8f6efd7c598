#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>

#include "engine/events/event.h"

/// The log: a size-capped file in the data folder.
namespace Log {

enum class Level { Info, Warning, Error };

/// Raised for every line.
inline Event<Level, const std::string&> Written;

/// Starts writing to `file` for the rest of the run. Returns why it cannot be written; empty when it can.
std::string OpenFile(const std::filesystem::path& file);

void Write(Level level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// A line that the player must see: it also goes to the terminal.
void TellPlayer(const std::string& text, Level level = Level::Warning);

}  // namespace Log
