/*
 * Sets up a run, drives its frames in a fixed order and takes it down again. The constructor
 * prepares clock, random numbers, log and settings; each Frame then moves from requests and input
 * through physics, updates and animation to sound and drawing. The destructor raises Quitting,
 * unloads the scenes and stores the settings, but skips the event and the storing while an
 * exception is unwinding.
 */
#include "engine/app/engine.h"

#include "engine/animation/animator.h"
#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatch.h"
#include "engine/net/web.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/time/tween.h"

Engine::Engine(const EngineOptions& options) {
    // First made, last destroyed: whatever else lives for the run may use the clock and the log to its end.
    Clock::SetStartDate(options.startDate.value_or(std::chrono::system_clock::now()));
    Application::Begin(options.dataDirectory, options.deepLink);
    Random::Game() = Random(options.seed);
    // Inverting the seed gives a second starting point from the same option, so both generators
    // repeat from one number.
    Random::Looks() = Random(~options.seed);

    std::error_code reportedBySettings;
    // The folder must exist before the log is opened in it; the error code keeps a failure from
    // throwing here.
    std::filesystem::create_directories(options.dataDirectory, reportedBySettings);
    if (const std::string problem = Log::OpenFile(options.dataDirectory / "fiddlebox.log"); !problem.empty()) {
        Log::TellPlayer(problem + "; the game plays without its log");
    }
    try {
        Settings::Open(options.dataDirectory);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the run has to be ended here.
        EndRun();
        throw;
    }
}

Engine::~Engine() {
    // A frame that a fatal error cut short must not be stored in part.
    const bool orderly = std::uncaught_exceptions() == 0;
    if (orderly) Guarded([] { Application::Quitting.Raise(); });
    Scenes::UnloadAll();
    if (orderly) {
        Settings::Flush();
        Settings::Commit();
    }
    EndRun();
}

void Engine::Frame(double realSeconds, const Action& draw) {
    Lifecycle& components = Lifecycle::Get();
    Clock::BeginFrame(realSeconds);
    Scenes::ProcessRequests();
    Web::Poll();

    Input::BeginFrame();
    Pointers::Dispatch();

    components.RunStarts();

    // Runs as many fixed steps as the clock grants, possibly none in one frame and several in the
    // next.
    while (Clock::NextStep()) {
        components.RunPhysicsSteps();
        Physics::Step(Clock::kStepSeconds);
        Routines::Resume(Routines::Phase::AfterPhysicsStep);
    }
    Physics::Interpolate(Clock::DeltaTime());

    components.RunUpdates();
    Routines::Resume(Routines::Phase::AfterUpdate);
    Tween::UpdateAll();
    Animator::UpdateAll();

    components.RunLateUpdates();
    ParticleSystem::UpdateAll();

    Audio::Update();
    if (draw) draw();
    Routines::Resume(Routines::Phase::EndOfFrame);
    // Comes after drawing and the end-of-frame routines, so what was doomed during the frame still
    // exists for them.
    components.DestroyDoomed();
    Settings::Commit();
}
