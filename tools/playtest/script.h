#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "playtest/finger.h"
#include "playtest/pilot.h"

/// One line of a script.
struct ScriptStep {
    enum class Verb { Wait, Tap, Press, Down, Move, Up, Background, Shot };

    Verb verb = Verb::Wait;
    int line = 0;
    int finger = 0;
    Vector2 position;
    float seconds = 0;
    /// An object's or a file's name.
    std::string name;
};

/// Blank lines and lines that begin with # are passed over. Any other that is no step is a `FatalError`.
std::vector<ScriptStep> ParseScript(std::istream& text);
/// The lines that `ParseScript` reads as these steps.
std::string WriteScript(const std::vector<ScriptStep>& steps);

/// Plays a script's steps one after the other.
class ScriptPilot : public Pilot {
public:
    explicit ScriptPilot(std::vector<ScriptStep> steps = {}) : _steps(std::move(steps)) {}

    /// Plays these after the steps it has.
    void Add(const std::vector<ScriptStep>& steps) { _steps.insert(_steps.end(), steps.begin(), steps.end()); }

    /// Raised before the frame that is to be saved.
    Event<const std::filesystem::path&> ShotRequested;

    void Steer() override;
    bool IsDone() const override { return _next == _steps.size() && !_current.IsRunning(); }

private:
    Routine Perform(const ScriptStep& step);
    Finger& FingerOf(const ScriptStep& step) { return _fingers.try_emplace(step.finger, step.finger).first->second; }

    std::vector<ScriptStep> _steps;
    std::size_t _next = 0;
    RoutineHandle _current;
    std::map<int, Finger> _fingers;
};

/// Sends the application to the background for a while, without running frames.
void SpendInBackground(float seconds);
