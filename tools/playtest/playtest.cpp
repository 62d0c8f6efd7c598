/*
 * Runs the whole application on a clock that it steps itself, and measures it. The constructor
 * settles the limits, then brings up the engine, the pilot and the game. `Run` repeats `Step`
 * until `IsOver`: the pilot steers, the engine runs a frame and calls back to draw, and the times
 * are sorted into loading, updating and rendering. All of it gathers in `_report`, which `Run`
 * completes and returns.
 */
#include "playtest/playtest.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "app/game.h"
#include "content/workbench/workbench.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/net/web.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "platform/ads/consent_sdk.h"
#include "platform/recording/recording_sdk.h"
#include "playtest/bots/bots.h"
#include "playtest/bots/monkey.h"
#include "playtest/script.h"

namespace {

// In simulated time: at 60 frames a second, 7200 frames without a completed level.
constexpr double kPatienceSeconds = 120;
/// How long a run lasts when nothing else would end it.
constexpr double kDefaultSeconds = 20;

/// Every run starts on the same day, so that runs repeat exactly.
Clock::Date StartDate() {
    using namespace std::chrono;
    return sys_days(2026y / March / 2) + 12h;
}

double PeakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in kilobytes, so 524288 becomes 512.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Set by a signal, which can do no more; the run takes it as a quit at its next frame.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) {
    stopRequested = 1;
}

// Only such runs are expected to complete levels, so only they get a default level limit and can
// be called stalled.
bool PlaysLevels(const PlaytestOptions& options) {
    return (options.bot == BotKind::Win || options.bot == BotKind::Lose) && options.game.scene.empty();
}

}  // namespace

std::ofstream OpenOutput(const std::filesystem::path& file) {
    std::ofstream stream(file);
    if (!stream) throw FatalError("cannot write " + file.string());
    return stream;
}

Playtest::TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "fiddlebox-playtest-XXXXXX";
    // `mkdtemp` replaces the X's in place, so it needs a writable string, and the path is taken
    // from it afterwards.
    if (!mkdtemp(pattern.data())) throw FatalError("cannot make a temporary folder");
    path = pattern;
}

Playtest::TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Playtest::Playtest(PlaytestOptions options) : _options(std::move(options)) {
    Options& game = _options.game;
    const std::vector<ListedScene> scenes = AllScenes();
    RequireListed(game.scene, scenes);
    // With no time limit and no script, a winning or losing bot gets one level, and a stand-alone
    // scene gets 20 s. A script needs no limit, since its pilot says when it is done.
    if (!_options.seconds && _options.script.empty()) {
        if (PlaysLevels(_options) && !_options.levels) _options.levels = 1;
        if (!_options.levels || !game.scene.empty()) _options.seconds = kDefaultSeconds;
    }
    if (!_options.trace.empty()) _traceFile = OpenOutput(_options.trace);
    // The folder is declared before the engine, so it is removed only after the engine has been
    // destroyed.
    if (game.dataDirectory.empty()) game.dataDirectory = _temporaryFolder.emplace().path;
    // Subscribed before the engine exists, so that errors from its start reach the report too.
    Log::Written.Subscribe(*this, [this](Log::Level level, const std::string& text) {
        if (level == Log::Level::Error) _report.errors.push_back(text);
    });

    _engine.emplace(EngineOptions{game.dataDirectory, _options.seed, StartDate(), game.deepLink});
    Screen::SetWindowSize(game.size);
    // Pictures need drawn frames even when `render` is off.
    if (_options.render || !_options.shots.empty()) OpenRenderer();
    if (!_options.shots.empty()) {
        game.scene.empty() ? _photographer.CoverLevels(_options.shots)
                           : _photographer.CoverScene(_options.shots, game.scene);
    }
    _options.script.empty() ? SetBot(_options.bot) : StartScript();
    AdSdk::Install<HouseAds>(_options.ads);
    StartGame(game, scenes);
    // The consent dialog would cover the scene that was asked for.
    if (!game.scene.empty()) ConsentSdk::Get().Grant();
}

// Defined here because the header only declares `Window` and `Renderer`, and destroying their
// `unique_ptr`s needs the complete types.
Playtest::~Playtest() = default;

std::vector<ListedScene> Playtest::AllScenes() {
    std::vector<ListedScene> scenes = StandaloneScenes();
    scenes.push_back({"workbench", Workbench::BuildScene});
    return scenes;
}

void Playtest::StopOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        // Only the default action is replaced; an ignored signal or another handler stays as it
        // was.
        if (action.sa_handler != SIG_DFL) continue;
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        // Lets interrupted system calls resume where they can, so that they do not fail with
        // `EINTR`.
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

SceneObject& Playtest::EmptySeat() {
    if (_pilot) _pilot->Object().SetActive(false).Destroy();
    // Without this, `Script` could hand out the pilot that has just been sent away.
    _script = {};
    return Scenes::Persistent().Root().AddChild("Pilot");
}

void Playtest::SetBot(BotKind bot) {
    // Kept up to date because `PlaysLevels` reads it: after a change to `Idle` the run can no
    // longer stall.
    _options.bot = bot;
    SceneObject& seat = EmptySeat();
    switch (bot) {
        case BotKind::Idle: _pilot = seat.Add<Pilot>(); break;
        case BotKind::Win: _pilot = seat.Add<Bot>(Bot::Aim::Win, _options.seed, KnownSituations()); break;
        case BotKind::Lose: _pilot = seat.Add<Bot>(Bot::Aim::Lose, _options.seed, KnownSituations()); break;
        case BotKind::Monkey: _pilot = seat.Add<Monkey>(_options.seed); break;
    }
}

ScriptPilot& Playtest::Script() {
    // A script already in the seat is kept, so that its steps are not lost.
    if (_script) return *_script;
    ScriptPilot& script = EmptySeat().Add<ScriptPilot>();
    script.ShotRequested.Subscribe(_photographer, &Photographer::Request);
    // Both handles name the same object: `_pilot` for steering it, `_script` for adding steps.
    _pilot = _script = script;
    return script;
}

void Playtest::StartScript() {
    std::ifstream file(_options.script);
    if (!file) throw FatalError("cannot read " + _options.script.string());
    const std::vector<ScriptStep> steps = ParseScript(file);
    // A requested shot makes `DrawIfWanted` use the renderer, so it has to exist before the first
    // step.
    if (std::ranges::count(steps, ScriptStep::Verb::Shot, &ScriptStep::verb) > 0) OpenRenderer();
    Script().Add(steps);
}

void Playtest::OpenRenderer() {
    // The options and the script may both ask for it. The window comes first because the renderer
    // is built on it.
    if (_renderer) return;
    _window = std::make_unique<Window>(Window::Kind::Offscreen, "Playtest", _options.game.size);
    _renderer = std::make_unique<Renderer>(*_window);
}

Report Playtest::Run() {
    while (!IsOver()) Step(1 / _options.fps);
    if (!_options.shots.empty()) {
        // Ends a subject that is still open, with its last picture due at once. The draw that
        // follows can take it without another engine frame.
        _photographer.EndSubject(0);
        DrawIfWanted();
    }
    _report.traceHash = _trace.Hash();
    _report.liveObjects = Scenes::LiveObjectCount();
    _report.peakRssMb = PeakResidentMb();
    return _report;
}

bool Playtest::IsOver() {
    if (stopRequested) Application::Quit();
    if (Application::IsQuitRequested()) return true;
    // Set before the limits are tested, so that the report is right whichever of them ends the
    // run.
    _report.stalled = PlaysLevels(_options) && _levels.SecondsWithoutProgress() >= kPatienceSeconds;
    // Failed levels count too, since each completion adds an entry.
    if (_options.levels && std::ssize(_report.levels) >= *_options.levels) return true;
    // Time is counted in frames: 20 s at 60 a second end after 1200. With a time limit set, a
    // pilot that is done does not end the run.
    if (_options.seconds) return _report.stalled || _report.frames >= std::lround(*_options.seconds * _options.fps);
    return _report.stalled || _pilot->IsDone();
}

void Playtest::Step(double seconds) {
    _pilot->Steer();
    const int loadsBefore = Scenes::LoadCount();
    const Stopwatch::time_point start = Stopwatch::now();
    double drawMs = 0;
    _engine->Frame(seconds, [&] { drawMs = DrawIfWanted(); });
    // Drawing happens inside the engine's frame, so it is taken off: 12 ms with 5 ms of drawing
    // leave 7.
    const double updateMs = MillisecondsSince(start) - drawMs;
    ++_report.frames;
    // `OnFrame` must stand first: it adds up the load time, and `||` would skip it if the load
    // count had already changed.
    const bool loading = _levels.OnFrame(start, drawMs) || Scenes::LoadCount() != loadsBefore;
    if (!loading) _report.updateMs.push_back(static_cast<float>(updateMs));
    RecordingSdk::Get().CatchUp();
    // A server answers in real time, so time limits mean nothing unless the clock keeps pace with it.
    if (Web::IsRequestInFlight()) std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
}

double Playtest::DrawIfWanted() {
    // Asked before drawing, since the pixels are read back only for a picture.
    const bool photographed = _photographer.WantsThisFrame();
    if (!photographed && !_options.render && !RecordingSdk::Get().IsRecording()) return 0;
    const Stopwatch::time_point start = Stopwatch::now();
    const Renderer::Stats stats = _renderer->Draw();
    _renderer->Finish();
    // Leaves out reading and saving pictures. The value returned below includes them, so that
    // `Step` does not count them as update time.
    _report.renderMs.push_back(static_cast<float>(MillisecondsSince(start)));
    _report.maxDrawCalls = std::max(_report.maxDrawCalls, stats.drawCalls);
    _report.maxTriangles = std::max(_report.maxTriangles, stats.triangles);
    if (photographed) _photographer.Take(_renderer->ReadPixels());
    return MillisecondsSince(start);
}
