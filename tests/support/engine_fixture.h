#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/base/trace.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

/// A headless engine on a stepped clock with a fresh data folder.
/// A test fails if it leaves a logged error that it did not take with `TakeErrors`.
class EngineFixture : public testing::Test, public Tracked {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    EngineFixture();
    ~EngineFixture() override;

    /// Ends the run and starts another on the same data folder.
    void Restart();
    /// Ends this run and has a child process do `work`, whose answer becomes its exit status.
    pid_t Fork(const std::function<bool()>& work);
    /// Ends the run, has a child process start another and do `work`, kills the child with SIGKILL once `work` has
    /// returned, and starts a run on the data that it left. Gives what `work` gave, or -1 when the child failed.
    int KilledRun(const std::function<int()>& work);
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds; false when it still does not after `limitSeconds`.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 30);

    /// A new object in the active scene.
    SceneObject& NewObject(std::string name = "Object", Vector3 position = {});
    /// A press and a release, one frame each.
    void Tap(Vector2 position);
    /// A press, an even move over `frames` frames, and a release.
    void Drag(Vector2 from, Vector2 to, int frames = 10);

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    /// The names of everything of this kind traced so far.
    std::vector<std::string> Traced(Trace::Kind kind) const;

    const std::filesystem::path _dataDirectory;
    std::vector<Trace::Entry> _trace;
    std::optional<Engine> _engine;

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << arg[i] << ' ';
    return glm::distance(arg, expected) <= tolerance;
}
