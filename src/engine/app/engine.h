#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/time/clock.h"

struct EngineOptions {
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
    /// The calendar at the start; the machine's own when not given.
    std::optional<Clock::Date> startDate;
    std::string deepLink;
};

/// One run of the application, from an empty world to its orderly end. Only one exists at a time.
/// It needs no window, GL context or audio device.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that stands for `realSeconds`, calling `draw`, if given, at its place in the frame.
    void Frame(double realSeconds, const Action& draw = {});
};
