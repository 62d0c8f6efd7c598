/*
 * Reads playtest scripts into steps, writes steps back as text, and plays them through fingers,
 * waits and events. One table, `kSyntax`, drives the parser, its error messages and the writer, so
 * both directions agree on the order of arguments. At play time `Steer` starts the next step once
 * the previous routine has ended, and `Perform` carries it out.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/app/application.h"
#include "engine/base/errors.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "playtest/sight.h"

namespace {

using Verb = ScriptStep::Verb;

struct Syntax {
    std::string_view word;
    Verb verb;
    std::string_view arguments;
};

// Each verb needs a row, as `WriteScript` dereferences its lookup unchecked. An argument other
// than ID, X, Y or S takes the rest of the line, so it has to come last.
constexpr Syntax kSyntax[] = {
    {"wait", Verb::Wait, "S"},
    {"tap", Verb::Tap, "X Y"},
    {"press", Verb::Press, "OBJECT-NAME"},
    {"down", Verb::Down, "ID X Y"},
    {"move", Verb::Move, "ID X Y S"},
    {"up", Verb::Up, "ID"},
    {"shot", Verb::Shot, "FILE"},
    {"background", Verb::Background, "S"},
};

bool ReadArguments(std::istream& line, std::string_view arguments, ScriptStep& step) {
    std::istringstream expected{std::string(arguments)};
    for (std::string argument; expected >> argument;) {
        if (argument == "ID") {
            line >> step.finger;
        } else if (argument == "X" || argument == "Y") {
            // The comparison is the index: false picks component 0 for X, true picks 1 for Y.
            line >> step.position[argument == "Y"];
        } else if (argument == "S") {
            line >> step.seconds;
        } else {
            // Reads to the end of the line, so names may contain spaces. A missing name fails the
            // stream.
            std::getline(line >> std::ws, step.name);
        }
    }
    std::string extra;
    // Missing or malformed values fail the stream, and leftover words are refused too: `wait 1 2`
    // leaves "2" in `extra`.
    return line && !(line >> extra) && step.seconds >= 0 && step.finger >= 0;
}

}  // namespace

std::vector<ScriptStep> ParseScript(std::istream& text) {
    std::vector<ScriptStep> steps;
    int number = 0;
    for (std::string content; std::getline(text, content);) {
        ++number;
        // Trailing blanks and the \r of Windows line ends would otherwise become part of a name.
        // On a blank line the search gives `npos`, and adding 1 wraps to 0, which leaves an empty
        // string.
        std::istringstream line(content.substr(0, content.find_last_not_of(" \t\r") + 1));
        std::string word;
        if (!(line >> word) || word.starts_with('#')) continue;
        const Syntax* syntax = std::ranges::find(kSyntax, word, &Syntax::word);
        if (syntax == std::end(kSyntax))
            throw FatalError(fmt::format("script line {}: unknown step \"{}\"", number, word));
        ScriptStep& step = steps.emplace_back(ScriptStep{.verb = syntax->verb, .line = number});
        if (!ReadArguments(line, syntax->arguments, step)) {
            throw FatalError(fmt::format("script line {}: expected \"{} {}\"", number, word, syntax->arguments));
        }
    }
    return steps;
}

std::string WriteScript(const std::vector<ScriptStep>& steps) {
    std::string text;
    for (const ScriptStep& step : steps) {
        const Syntax& syntax = *std::ranges::find(kSyntax, step.verb, &Syntax::verb);
        text += syntax.word;
        std::istringstream arguments{std::string(syntax.arguments)};
        for (std::string argument; arguments >> argument;) {
            if (argument == "ID") {
                text += fmt::format(" {}", step.finger);
            } else if (argument == "X" || argument == "Y") {
                text += fmt::format(" {}", step.position[argument == "Y"]);
            } else if (argument == "S") {
                text += fmt::format(" {}", step.seconds);
            } else {
                text += " " + step.name;
            }
        }
        text += '\n';
    }
    return text;
}

void SpendInBackground(float seconds) {
    Application::SetPaused(true);
    Clock::Skip(seconds);
    Application::SetPaused(false);
}

// `_next` already moves on when a step starts, so `IsDone` has to check the running routine as
// well.
void ScriptPilot::Steer() {
    if (!_current.IsRunning() && _next < _steps.size()) _current = StartRoutine(Perform(_steps[_next++]));
}

Routine ScriptPilot::Perform(const ScriptStep& step) {
    // Steps with the same ID share one finger, so `down`, `move` and `up` act together. Steps
    // without an ID, such as `tap` and `press`, use finger 0.
    Finger& finger = FingerOf(step);
    switch (step.verb) {
        case Verb::Wait: co_await WaitRealSeconds(step.seconds); break;
        case Verb::Tap: co_await finger.Tap(step.position); break;
        case Verb::Down: finger.Down(step.position); break;
        case Verb::Up: finger.Up(); break;
        case Verb::Background: SpendInBackground(step.seconds); break;
        case Verb::Shot: ShotRequested.Raise(step.name); break;
        case Verb::Move: {
            // A move to where the finger is already holds it there for its time.
            const float distance = glm::distance(finger.Position(), step.position);
            // The slide takes a speed: 500 pixels in 2 seconds become 250 per second. Zero seconds
            // would divide by zero, and zero distance would give a speed of 0.
            if (distance > 0 && step.seconds > 0) {
                co_await finger.SlideTo(step.position, distance / step.seconds);
            } else {
                co_await WaitRealSeconds(step.seconds);
            }
            // Ends exactly on the target; for a move of zero seconds this is what moves the
            // finger.
            finger.MoveTo(step.position);
            break;
        }
        case Verb::Press: {
            // Looked up when the step is played, so earlier steps can bring the object up first.
            const SceneObject* object = Scenes::FindObject(step.name);
            if (!object)
                throw FatalError(fmt::format("script line {}: nothing named \"{}\" is shown", step.line, step.name));
            co_await finger.Tap(ScreenPointOf(*object));
            break;
        }
    }
}
