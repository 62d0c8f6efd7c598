/*
 * Turns level events into report entries. A load opens a timing window, `OnFrame` adds up its
 * frames until the level starts, and completion appends the level to the report.
 */
#include "playtest/level_watch.h"

#include "core/managers/level_manager.h"
#include "engine/time/clock.h"

LevelWatch::LevelWatch(Report& report) : _report(report) {
    LevelManager::LevelDataLoaded.Subscribe(*this, &LevelWatch::OnLoaded);
    LevelManager::LevelSessionStarted.Subscribe(*this, &LevelWatch::OnStarted);
    LevelManager::LevelSessionCompleted.Subscribe(*this, &LevelWatch::OnCompleted);
}

bool LevelWatch::OnFrame(Stopwatch::time_point start, double drawMs) {
    if (!_loadStart) return false;
    // The frame in which the load began counts only from that moment; later ones count whole.
    _loadMs += MillisecondsSince(std::max(start, *_loadStart)) - drawMs;
    // A restart begins a new sum but keeps the level, so the longest load stands: 300 ms and then
    // 200 ms gives 300.
    _level.loadMs = std::max(_level.loadMs, _loadMs);
    if (_hasStarted) _loadStart.reset();
    return true;
}

double LevelWatch::SecondsWithoutProgress() const {
    return Clock::RealTime() - _progressTime;
}

void LevelWatch::OnLoaded(bool restarted) {
    _loadStart = Stopwatch::now();
    _loadMs = 0;
    _hasStarted = false;
    if (restarted) return;
    const auto& session = *LevelManager::Session();
    _level = {.index = session.CurrentLevelIndex(), .tag = EnumName(session.CurrentLevelID())};
    _levelStartTime = Clock::RealTime();
}

void LevelWatch::OnStarted() {
    _hasStarted = true;
    if (!_report.firstLevelMs) _report.firstLevelMs = MillisecondsSince(_runStart);
}

void LevelWatch::OnCompleted(LevelCompletion completion) {
    // A failed level counts as progress too.
    _progressTime = Clock::RealTime();
    _level.success = completion[0];
    _level.seconds = _progressTime - _levelStartTime;
    _report.levels.push_back(_level);
}
