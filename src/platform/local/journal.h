#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/parameters.h"

namespace spdlog {
class logger;
}

/// A size-capped file of JSON lines in the data folder: what a local service keeps in place of a server. Every
/// line in it is whole; while the disk is full, lines are dropped and counted in the log.
class Journal {
public:
    /// Named members that are objects themselves, each already in JSON.
    using Groups = std::vector<std::pair<std::string, std::string>>;

    explicit Journal(std::string name) : _name(std::move(name)) {}

    static std::filesystem::path PathOf(const std::string& name);

    /// The collection switch: on at first, and remembered across starts. While it is off nothing is written.
    bool IsCollecting() const;
    void SetCollecting(bool collecting);

    /// Writes `{"time", "kind", fields..., groups...}`.
    void Write(const std::string& kind, const AnalyticParameters& fields = {}, const Groups& groups = {});

private:
    std::string SwitchKey() const { return "Journal." + _name + ".Collecting"; }
    void Append(const std::string& line);
    /// Drops the file until the next try.
    void Fail(const std::string& reason);

    std::string _name;
    std::shared_ptr<spdlog::logger> _file;
    /// Set by the file when a line could not be written.
    bool _broken = false;
    std::string _reason;
    /// While the disk is full, lines are dropped until the next try, in real seconds.
    bool _failing = false;
    double _retryTime = 0;
    int _lostLines = 0;
};
