#pragma once

#include <fstream>
#include <memory>
#include <optional>

#include "app/options.h"
#include "app/scene_list.h"
#include "core/framework/tuned_frame.h"
#include "engine/app/engine.h"
#include "platform/ads/house_ads.h"
#include "playtest/level_watch.h"
#include "playtest/photographer.h"
#include "playtest/pilot.h"
#include "playtest/trace_recorder.h"

class Renderer;
class ScriptPilot;
class Window;

enum class BotKind { Idle, Win, Lose, Monkey };

struct PlaytestOptions {
    /// Without a data folder the run gets a temporary one.
    Options game;
    BotKind bot = BotKind::Idle;
    /// Played in place of the bot.
    std::filesystem::path script;
    /// The run ends at whichever of these comes first.
    std::optional<int> levels;
    std::optional<double> seconds;
    HouseAds::Behaviour ads = HouseAds::Behaviour::Reward;
    std::uint64_t seed = 1;
    /// Frames a second of the stepped clock: by default the game's own, and a slow device draws fewer.
    double fps = TunedFrame::kFramesPerSecond;
    std::filesystem::path shots;
    bool render = false;
    std::filesystem::path trace;
};

/// The whole application on a stepped clock, with a bot or a script at the controls.
class Playtest : public Tracked {
public:
    /// A frame at the rate that the game runs at.
    static constexpr double kFrameSeconds = 1.0 / TunedFrame::kFramesPerSecond;

    explicit Playtest(PlaytestOptions options);
    ~Playtest();

    /// The game's stand-alone scenes and the workbench.
    static std::vector<ListedScene> AllScenes();
    /// Has SIGINT and SIGTERM end a run as they end the game: as a quit, after the frame, with all saved and
    /// reported. A signal that was ignored stays ignored.
    static void StopOnSignals();

    /// Plays until the options say stop, or the bot is stuck.
    Report Run();
    /// One frame, of 1/60 s unless told otherwise.
    void Step(double seconds = kFrameSeconds);
    /// Hands the controls to another bot.
    void SetBot(BotKind bot);
    /// The script at the controls, which takes them with no steps from a bot that has them.
    ScriptPilot& Script();
    const Report& Measured() const { return _report; }

private:
    /// Sends away whoever has the controls, and gives the seat for the next.
    SceneObject& EmptySeat();

    /// Removes the folder it made.
    struct TemporaryFolder {
        TemporaryFolder();
        ~TemporaryFolder();
        std::filesystem::path path;
    };

    void StartScript();
    void OpenRenderer();
    /// Returns how long it took, in milliseconds.
    double DrawIfWanted();
    bool IsOver();

    PlaytestOptions _options;
    Report _report;
    LevelWatch _levels{_report};
    Photographer _photographer;
    std::ofstream _traceFile;
    TraceRecorder _trace{&_traceFile};
    std::optional<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<Window> _window;
    std::optional<Engine> _engine;
    std::unique_ptr<Renderer> _renderer;
    Handle<Pilot> _pilot;
    Handle<ScriptPilot> _script;
};

/// Opens a file for writing, or is a `FatalError`.
std::ofstream OpenOutput(const std::filesystem::path& file);
