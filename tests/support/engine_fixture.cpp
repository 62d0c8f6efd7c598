/*
 * Runs an engine frame by frame on a temporary data folder, gathering traces, errors and warnings
 * through subscriptions that outlast each engine. `Restart` replaces the engine but keeps the
 * folder, so a test can see what one run leaves for the next. `Fork` and `KilledRun` carry this
 * over to child processes, and the input helpers feed a finger and step frames so that the engine
 * sees each change.
 */
#include "support/engine_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace {

std::filesystem::path MakeTemporaryFolder() {
    // `mkdtemp` writes the chosen name over the X's, so the pattern has to be a modifiable string.
    std::string pattern = std::filesystem::temp_directory_path() / "fiddlebox-test-XXXXXX";
    return mkdtemp(pattern.data());
}

}  // namespace

EngineFixture::EngineFixture() : _dataDirectory(MakeTemporaryFolder()) {
    Trace::Recorded.Subscribe(*this, [this](const Trace::Entry& entry) { _trace.push_back(entry); });
    Log::Written.Subscribe(*this, [this](Log::Level level, const std::string& text) {
        if (level == Log::Level::Error) _errors.push_back(text);
        if (level == Log::Level::Warning) _warnings.push_back(text);
    });
    // Comes after the subscriptions, so that what the first engine logs or traces while starting
    // is gathered too.
    Restart();
}

EngineFixture::~EngineFixture() {
    // The derived fixture has gone by now: its handlers must not hear the engine's last events.
    Retire();
    _engine.reset();
    EXPECT_THAT(_errors, testing::IsEmpty());
    std::filesystem::remove_all(_dataDirectory);
}

void EngineFixture::Restart() {
    using namespace std::chrono;
    // The calendar goes on from where the last run left it.
    const Clock::Date date = _engine ? Clock::Now() : sys_days(2026y / March / 2) + 12h;
    _engine.reset();
    _engine.emplace(EngineOptions{.dataDirectory = _dataDirectory, .startDate = date});
}

pid_t EngineFixture::Fork(const std::function<bool()>& work) {
    _engine.reset();
    const pid_t child = fork();
    // `_exit` skips destructors, so the child never runs this fixture's, which would delete the
    // folder that the parent still uses.
    if (child == 0) _exit(work() ? 0 : 1);
    return child;
}

int EngineFixture::KilledRun(const std::function<int()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return -1;
    const int failuresBefore = testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const pid_t child = Fork([&] {
        close(channel[0]);
        Restart();
        int answer = work();
        // Failures noted in the child stay in its own memory, so a new one is passed to the parent
        // as -1.
        if (testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > failuresBefore) {
            answer = -1;
        }
        if (write(channel[1], &answer, sizeof answer) != sizeof answer) return false;
        kill(getpid(), SIGKILL);
        return false;
    });
    // With the parent's writing end closed, a child that dies without an answer makes `read`
    // report the end instead of waiting forever.
    close(channel[1]);
    int answer = -1;
    if (read(channel[0], &answer, sizeof answer) != sizeof answer) answer = -1;
    close(channel[0]);
    // The child must be gone before the parent opens an engine on the same folder.
    waitpid(child, nullptr, 0);
    Restart();
    return answer;
}

void EngineFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) _engine->Frame(kFrameSeconds);
}

void EngineFixture::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineFixture::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    for (double waited = 0; waited < limitSeconds; waited += kFrameSeconds) {
        if (done()) return true;
        RunFrames();
    }
    return done();
}

SceneObject& EngineFixture::NewObject(std::string name, Vector3 position) {
    return Scenes::Active().Root().AddChild(std::move(name), position);
}

void EngineFixture::Tap(Vector2 position) {
    Drag(position, position, 0);
}

void EngineFixture::Drag(Vector2 from, Vector2 to, int frames) {
    Input::Feed::FingerDown(0, from);
    RunFrames();
    // With 10 frames the finger moves a tenth of the way each frame and ends exactly on `to`. With
    // 0, as from `Tap`, the loop and its division are skipped.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed::FingerMove(0, Math::Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrames();
    }
    Input::Feed::FingerUp(0);
    RunFrames();
}

std::vector<std::string> EngineFixture::Traced(Trace::Kind kind) const {
    std::vector<std::string> names;
    for (const Trace::Entry& entry : _trace) {
        if (entry.kind == kind) names.push_back(entry.name);
    }
    return names;
}
