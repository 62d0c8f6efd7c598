#include "support/playtest_fixture.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "core/managers/mini_game_system_manager.h"
#include "engine/app/assets.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "platform/ads/consent_sdk.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace {

/// Reads a line of the trace of the kind "hand".
HandMovement ReadHandMovement(const nlohmann::json& line) {
    const auto point = [](const nlohmann::json& pair) { return Vector2(pair[0], pair[1]); };
    return {line["time"], line["action"], point(line["from"]), point(line["to"]), line["seconds"], line["loop"]};
}

/// A hide that the hand comes back from within this is a blink, as between the halves that a steering sander's hand
/// alternates; it ends no round.
constexpr double kBlinkSeconds = 0.05;

bool IsBlink(std::span<const HandMovement> movements, std::size_t hide, double now) {
    const double back = hide + 1 < movements.size() ? movements[hide + 1].time : now;
    return back - movements[hide].time <= kBlinkSeconds;
}

/// Where the last show in `movements` starts: after the last hide that is no blink.
std::size_t ShowStart(std::span<const HandMovement> movements, double now) {
    for (std::size_t index = movements.size(); index > 0; --index) {
        if (movements[index - 1].action == "hide" && !IsBlink(movements, index - 1, now)) return index;
    }
    return 0;
}

bool Same(const HandMovement& a, const HandMovement& b) {
    return a.action == b.action && glm::distance(a.from, b.from) < 3 && glm::distance(a.to, b.to) < 3 &&
           std::abs(a.seconds - b.seconds) < 0.01f;
}

/// The first round of the show that `show` starts with, without its blinks: up to where the hand starts over with the
/// round's first two movements (a stroke may start where an earlier one did), or up to and with its going, or else all
/// that it has shown by `now`. It is `whole` when the hand has started over or gone.
std::vector<HandMovement> Round(std::span<const HandMovement> show, double now, bool& whole) {
    std::vector<HandMovement> round;
    whole = false;
    for (std::size_t index = 0; index < show.size() && !whole; ++index) {
        whole = show[index].action == "hide" && !IsBlink(show, index, now);
        if (show[index].action != "hide" || whole) round.push_back(show[index]);
    }
    for (std::size_t index = 1; index + 1 < round.size(); ++index) {
        if (Same(round[index], round[0]) && Same(round[index + 1], round[1])) {
            round.resize(index);
            whole = true;
        }
    }
    return round;
}

/// The script steps that do what these movements of the hand show: a press goes down and holds, a drag moves at its
/// pace, a tap goes down, moves and lets go, and a lift, a hover or the hand's going lets go and waits.
std::vector<ScriptStep> HandScript(std::span<const HandMovement> movements) {
    using enum ScriptStep::Verb;
    std::vector<ScriptStep> steps;
    const auto add = [&steps](ScriptStep::Verb verb, Vector2 position = {}, float seconds = 0) {
        if (verb != Wait || seconds > 0) steps.push_back({.verb = verb, .position = position, .seconds = seconds});
    };
    for (const HandMovement& movement : movements) {
        if (movement.action == "press") {
            add(Down, movement.from);
            add(Wait, {}, movement.seconds);
        } else if (movement.action == "drag") {
            add(Move, movement.to, movement.seconds);
        } else if (movement.action == "tap") {
            add(Down, movement.from);
            add(Move, movement.to, movement.seconds);
            add(Up);
        } else {
            add(Up);
            add(Wait, {}, movement.seconds);
        }
    }
    return steps;
}

}  // namespace

PlaytestFixture::PlaytestFixture() {
    Trace::Recorded.Subscribe(*this, [this](const Trace::Entry& entry) {
        _trace.push_back(entry);
        if (entry.kind != Trace::Kind::Hand) return;
        // The line that the trace file gets.
        nlohmann::json line = nlohmann::json::parse(entry.details);
        line["time"] = Clock::RealTime();
        _hand.push_back(ReadHandMovement(line));
    });
}

PlaytestFixture::~PlaytestFixture() {
    Retire();
    End();
}

void PlaytestFixture::End() {
    if (!_playtest) return;
    EXPECT_THAT(_playtest->Measured().errors, testing::IsEmpty());
    _playtest.reset();
}

void PlaytestFixture::Start(PlaytestOptions options) {
    End();
    _trace.clear();
    _hand.clear();
    _playtest.emplace(std::move(options));
}

void PlaytestFixture::StartLevel(LevelIDs level, BotKind bot) {
    StartPlaying({.game = {.level = level}, .bot = bot});
}

void PlaytestFixture::StartPlaying(PlaytestOptions options) {
    Start(std::move(options));
    // Answered beforehand, so that no dialog lies between a test's touches and the level.
    ConsentSdk::Get().Grant();
    const Handle<MiniGameManager>& game = MiniGameSystemManager::CurrentMiniGameManager;
    ASSERT_TRUE(RunUntil([&] { return game && game->IsPlayable(); }));
    // Nor any bubble.
    Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(false);
}

void PlaytestFixture::StartScene(const std::string& scene, BotKind bot) {
    Start({.game = {.scene = scene}, .bot = bot});
    RunSeconds(0.1);
}

void PlaytestFixture::RunSeconds(double seconds, double frameSeconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) _playtest->Step(frameSeconds);
}

bool PlaytestFixture::RunUntil(const std::function<bool()>& done, double limitSeconds, double frameSeconds) {
    for (long frames = std::lround(limitSeconds / frameSeconds); frames > 0; --frames) {
        if (done()) return true;
        _playtest->Step(frameSeconds);
    }
    return done();
}

void PlaytestFixture::Drag(const std::vector<Vector2>& path, int framesEach) {
    Input::Feed::FingerDown(0, path.front());
    _playtest->Step();
    for (std::size_t leg = 1; leg < path.size(); ++leg) Glide(path[leg - 1], path[leg], framesEach);
    Input::Feed::FingerUp(0);
    _playtest->Step();
}

void PlaytestFixture::Stroke(Vector2 from, Vector2 to, double seconds, double frameSeconds) {
    Input::Feed::FingerDown(0, from);
    _playtest->Step(frameSeconds);
    Glide(from, to, std::max(1L, std::lround(seconds / frameSeconds)), frameSeconds);
}

void PlaytestFixture::Glide(Vector2 from, Vector2 to, long frames, double frameSeconds) {
    for (long frame = 1; frame <= frames; ++frame) {
        Input::Feed::FingerMove(0, Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        _playtest->Step(frameSeconds);
    }
}

std::vector<HandMovement> PlaytestFixture::WatchHand(double waitSeconds) {
    constexpr double kLongestRound = 20;
    const std::size_t start = ShowStart(_hand, Clock::RealTime());
    if (!RunUntil([&] { return _hand.size() > start; }, waitSeconds)) return {};
    std::vector<HandMovement> round;
    bool whole = false;
    RunUntil(
        [&] {
            round = Round(std::span(_hand).subspan(start), Clock::RealTime(), whole);
            return whole;
        },
        kLongestRound);
    return round;
}

int PlaytestFixture::CopyHand(std::span<const HandMovement> movements, double frameSeconds) {
    const Handle<ScriptPilot> script = _playtest->Script();
    const std::vector<ScriptStep> steps = HandScript(movements);
    script->Add(steps);
    double seconds = 1;
    for (const ScriptStep& step : steps) seconds += step.seconds + frameSeconds;
    EXPECT_TRUE(RunUntil([&] { return script->IsDone(); }, seconds, frameSeconds));
    return static_cast<int>(std::ranges::count(steps, ScriptStep::Verb::Down, &ScriptStep::verb));
}

std::optional<bool> PlaytestFixture::RunToOutcome(double limitSeconds) {
    const std::vector<Report::Level>& levels = _playtest->Measured().levels;
    if (!RunUntil([&] { return !levels.empty(); }, limitSeconds)) return std::nullopt;
    return levels.front().success;
}

std::optional<bool> PlaytestFixture::Outcome(LevelIDs level, BotKind bot, double limitSeconds) {
    StartLevel(level, bot);
    return RunToOutcome(limitSeconds);
}

void PlaytestFixture::ExpectWonByTouchAlone(std::initializer_list<LevelIDs> levels) {
    for (const LevelIDs level : levels) EXPECT_EQ(Outcome(level, BotKind::Win), true) << EnumName(level);
    EXPECT_EQ(Outcome(*levels.begin(), BotKind::Idle, 20), std::nullopt);
}

std::vector<std::string> PlaytestFixture::Traced(Trace::Kind kind) const {
    std::vector<std::string> names;
    for (const Trace::Entry& entry : _trace) {
        if (entry.kind == kind) names.push_back(entry.name);
    }
    return names;
}

namespace {

/// A file of this test's own in the temporary folder.
std::filesystem::path TestFile(const char* suffix) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(testing::TempDir()) /
           fmt::format("{}-{}-{}{}", test.test_suite_name(), test.name(), getpid(), suffix);
}

}  // namespace

std::vector<HandMovement> PlaytestFixture::TraceHand(const Options& game, double limitSeconds) {
    const std::filesystem::path trace = TestFile(".jsonl");
    StartPlaying({.game = game, .trace = trace});
    bool whole = false;
    RunUntil(
        [&] {
            Round(_hand, Clock::RealTime(), whole);
            return whole;
        },
        limitSeconds);
    const double end = Clock::RealTime();
    End();

    std::vector<HandMovement> movements;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json json = nlohmann::json::parse(line);
        if (json["kind"] == "hand") movements.push_back(ReadHandMovement(json));
    }
    std::filesystem::remove(trace);
    return Round(movements, end, whole);
}

void PlaytestFixture::StartScript(const Options& game, const std::string& steps) {
    const std::filesystem::path script = TestFile(".script");
    std::ofstream(script) << steps;
    StartPlaying({.game = game, .script = script});
    std::filesystem::remove(script);
}

std::string PlaytestFixture::ConfigWith(const nlohmann::json& values) {
    nlohmann::json config = nlohmann::json::parse(std::ifstream(Assets::Path("config/remote_config.json")));
    config.update(values);
    const std::filesystem::path file = TestFile(".json");
    std::ofstream(file) << config;
    return file;
}

std::string PlaytestFixture::CopyGesture(std::span<const HandMovement> round) {
    if (round.empty()) return {};
    return WriteScript({{.verb = ScriptStep::Verb::Wait, .seconds = static_cast<float>(round.front().time)}}) +
           WriteScript(HandScript(round));
}
