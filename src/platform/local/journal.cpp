#include "platform/local/journal.h"

#include <fmt/chrono.h>
#include <spdlog/logger.h>

#include "engine/app/application.h"
#include "engine/base/line_file.h"
#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "engine/time/clock.h"

namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr double kRetrySeconds = 1;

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
    if (_failing && Clock::RealTime() < _retryTime) {
        ++_lostLines;
        return;
    }
    if (!_file) {
        try {
            _file = std::make_shared<spdlog::logger>(_name, std::make_shared<LineFile>(PathOf(_name), kMaxFileBytes));
        } catch (const spdlog::spdlog_ex& error) {
            return Fail(error.what());
        }
        _file->set_pattern("%v");
        _file->set_error_handler([this](const std::string& reason) {
            _broken = true;
            _reason = reason;
        });
        _file->flush_on(spdlog::level::info);
    }
    _file->log(spdlog::level::info, spdlog::string_view_t(line));
    if (std::exchange(_broken, false)) return Fail(_reason);
    if (std::exchange(_failing, false)) {
        Log::Info("The {} journal is written again; {} lines were dropped while it could not be", _name,
                  std::exchange(_lostLines, 0));
    }
}

void Journal::Fail(const std::string& reason) {
    // The file is opened afresh at the next try.
    _file.reset();
    _retryTime = Clock::RealTime() + kRetrySeconds;
    if (!std::exchange(_failing, true)) Log::Warning("The {} journal cannot be written: {}", _name, reason);
}
