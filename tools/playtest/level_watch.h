#pragma once

#include <chrono>

#include "core/managers/level_completion.h"
#include "engine/base/handle.h"
#include "playtest/report.h"

using Stopwatch = std::chrono::steady_clock;

inline double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// Follows the level flow and enters its levels and load times in a report.
class LevelWatch : public Tracked {
public:
    explicit LevelWatch(Report& report);

    /// Takes a frame's times. True when the frame was part of a level's load.
    bool OnFrame(Stopwatch::time_point start, double drawMs);
    /// Simulated seconds since the last level was completed, or since the start.
    double SecondsWithoutProgress() const;

private:
    void OnLoaded(bool restarted);
    void OnStarted();
    void OnCompleted(LevelCompletion completion);

    Report& _report;
    const Stopwatch::time_point _runStart = Stopwatch::now();
    Report::Level _level;
    /// Set from a load's beginning to the end of the frame in which its level starts.
    std::optional<Stopwatch::time_point> _loadStart;
    bool _hasStarted = false;
    double _loadMs = 0;
    double _levelStartTime = 0;
    double _progressTime = 0;
};
