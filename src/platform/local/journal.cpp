#include "platform/local/journal.h"

#include <fmt/chrono.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "engine/time/clock.h"

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

}  // namespace

std::filesystem::path Journal::PathOf(const std::string& name) {
    return Application::DataDirectory() / "journals" / (name + ".jsonl");
}

bool Journal::IsCollecting() const {
    return Settings::GetInt(SwitchKey(), 1) != 0;
}

void Journal::SetCollecting(bool collecting) {
    Settings::SetInt(SwitchKey(), collecting);
    Settings::Flush();
}

void Journal::Write(const std::string& kind, const AnalyticParameters& fields, const Groups& groups) {
    if (!IsCollecting()) return;
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Clock::Now()));
    AnalyticParameters members{{"time", fmt::format("{:%FT%TZ}", now)}, {"kind", kind}};
    for (const auto& [key, value] : fields) members[key] = value;
    std::string line = ToJson(members);
    for (const auto& [key, json] : groups) line.insert(line.size() - 1, ',' + QuoteJson(key) + ':' + json);
    Append(line);
}

void Journal::Append(const std::string& line) {
    if (_failed) return;
    const auto giveUp = [this](const std::string& reason) {
        if (!std::exchange(_failed, true)) Log::Warning("The {} journal cannot be written: {}", _name, reason);
    };
    if (!_file) {
        try {
            using Sink = spdlog::sinks::rotating_file_sink_st;
            _file = std::make_shared<spdlog::logger>(
                _name, std::make_shared<Sink>(PathOf(_name).string(), kMaxFileBytes, kOlderFiles));
        } catch (const spdlog::spdlog_ex& error) {
            return giveUp(error.what());
        }
        _file->set_pattern("%v");
        _file->set_error_handler(giveUp);
        _file->flush_on(spdlog::level::info);
    }
    _file->log(spdlog::level::info, spdlog::string_view_t(line));
}
