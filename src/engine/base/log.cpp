/*
 * Sends each log line to the file if one is open, then to the trace, then to the subscribers of
 * `Written`. The file logger is held in per-run storage, so it goes when the run ends and a later
 * run has to call `OpenFile` again.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>

#include <cstdio>

#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/base/line_file.h"
#include "engine/base/per_run.h"
#include "engine/base/trace.h"

namespace {

constexpr std::size_t kFileCapBytes = 512 * 1024;

struct LogFile {
    std::unique_ptr<spdlog::logger> logger;
};

spdlog::level::level_enum FileLevel(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

std::string Log::OpenFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<LineFile>(file, kFileCapBytes);
        auto logger = std::make_unique<spdlog::logger>("game", std::move(sink));
        logger->set_pattern("%Y-%m-%d %T.%e %L %v");
        logger->flush_on(spdlog::level::info);
        // A full disk must not fill the terminal as well: a line that does not fit is left out whole.
        logger->set_error_handler([](const std::string&) {});
        // Reached only once the file has opened, so a call that fails leaves an earlier logger in
        // place.
        PerRun<LogFile>().logger = std::move(logger);
        return "";
    } catch (const spdlog::spdlog_ex& error) {
        return error.what();
    }
}

void Log::Write(Level level, const std::string& text) {
    // The text is passed as an argument because braces in it would otherwise be read as format
    // fields. Before `OpenFile` succeeds there is no logger, and the line goes only to the trace
    // and the subscribers.
    if (const auto& logger = PerRun<LogFile>().logger) logger->log(FileLevel(level), "{}", text);
    Trace::Record(Trace::Kind::Log, text, fmt::format(R"({{"level":"{}"}})", EnumName(level)));
    Written.Raise(level, text);
}

void Log::TellPlayer(const std::string& text, Level level) {
    std::fprintf(stderr, "fiddlebox: %s\n", text.c_str());
    Write(level, text);
}

void LogEscapedException(const std::exception& error) {
    Log::Error("Unhandled exception: {}", error.what());
}
