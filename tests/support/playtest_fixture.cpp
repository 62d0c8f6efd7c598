#include "support/playtest_fixture.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "core/managers/mini_game_system_manager.h"
#include "engine/animation/animator.h"
#include "engine/app/assets.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "platform/ads/consent_sdk.h"
#include "ui/overlays/floating_overlays_handler.h"

PlaytestFixture::PlaytestFixture() {
    Trace::Recorded.Subscribe(*this, [this](const Trace::Entry& entry) { _trace.push_back(entry); });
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

bool PlaytestFixture::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    for (long frames = std::lround(limitSeconds / Playtest::kFrameSeconds); frames > 0; --frames) {
        if (done()) return true;
        _playtest->Step();
    }
    return done();
}

void PlaytestFixture::Drag(const std::vector<Vector2>& path, int framesEach) {
    Input::Feed::FingerDown(0, path.front());
    _playtest->Step();
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        for (int frame = 1; frame <= framesEach; ++frame) {
            Input::Feed::FingerMove(0, Math::Lerp(path[leg - 1], path[leg], static_cast<float>(frame) / framesEach));
            _playtest->Step();
        }
    }
    Input::Feed::FingerUp(0);
    _playtest->Step();
}

void PlaytestFixture::Stroke(Vector2 from, Vector2 to, double seconds, double frameSeconds) {
    Input::Feed::FingerDown(0, from);
    _playtest->Step(frameSeconds);
    const long frames = std::max(1L, std::lround(seconds / frameSeconds));
    for (long frame = 1; frame <= frames; ++frame) {
        Input::Feed::FingerMove(0, Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        _playtest->Step(frameSeconds);
    }
}

std::vector<PlaytestFixture::ShownStroke> PlaytestFixture::WatchHand(double waitSeconds) {
    constexpr double kLongestRound = 20;
    const auto hand = [] { return Scenes::FindObject("TutorialHand"); };
    std::vector<ShownStroke> strokes;
    if (!RunUntil([&] { return hand() != nullptr; }, waitSeconds)) return strokes;
    bool wasPressed = false;
    for (long frame = std::lround(kLongestRound / Playtest::kFrameSeconds); frame > 0 && hand(); --frame) {
        const bool pressed = hand()->Require<Animator>().CurrentState() == "Drag";
        const Vector2 at = ScreenPosition(*hand());
        if (pressed && !wasPressed) {
            strokes.push_back({{at}});
        } else if (pressed) {
            strokes.back().path.push_back(at);
        } else if (wasPressed) {
            // The finger lifts where the hand does; a stroke that the hand has shown already begins the next round.
            strokes.back().path.push_back(at);
            const auto same = [](Vector2 a, Vector2 b) { return glm::distance(a, b) < 3; };
            const ShownStroke &first = strokes.front(), &last = strokes.back();
            if (strokes.size() > 1 && same(first.path.front(), last.path.front()) &&
                same(first.path.back(), last.path.back())) {
                strokes.pop_back();
                return strokes;
            }
        } else if (!strokes.empty()) {
            ++strokes.back().liftedFrames;
        }
        wasPressed = pressed;
        _playtest->Step();
    }
    // Cut short.
    if (wasPressed) strokes.pop_back();
    return strokes;
}

int PlaytestFixture::CopyHand(const std::vector<ShownStroke>& strokes) {
    for (const ShownStroke& stroke : strokes) {
        Input::Feed::FingerDown(0, stroke.path.front());
        _playtest->Step();
        for (std::size_t frame = 1; frame < stroke.path.size(); ++frame) {
            Input::Feed::FingerMove(0, stroke.path[frame]);
            _playtest->Step();
        }
        Input::Feed::FingerUp(0);
        RunSeconds(stroke.liftedFrames * Playtest::kFrameSeconds);
    }
    return static_cast<int>(strokes.size());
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

std::vector<PlaytestFixture::HandMovement> PlaytestFixture::TraceHand(const Options& game, double limitSeconds) {
    const std::filesystem::path trace = TestFile(".jsonl");
    StartPlaying({.game = game, .trace = trace});
    const auto lifted = [this] {
        return std::ranges::any_of(_trace, [](const Trace::Entry& entry) {
            return entry.kind == Trace::Kind::Hand && entry.details.find(R"("lift")") != std::string::npos;
        });
    };
    RunUntil(lifted, limitSeconds);
    End();

    std::vector<HandMovement> movements;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json json = nlohmann::json::parse(line);
        if (json["kind"] != "hand") continue;
        const auto point = [](const nlohmann::json& pair) { return Vector2(pair[0], pair[1]); };
        movements.push_back(
            {json["time"], json["action"], point(json["from"]), point(json["to"]), json["seconds"], json["loop"]});
    }
    std::filesystem::remove(trace);
    return movements;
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

std::string PlaytestFixture::CopyGesture(const std::vector<HandMovement>& movements) {
    std::string steps;
    for (const HandMovement& movement : movements) {
        if (movement.action == "press") {
            if (steps.empty()) steps = fmt::format("wait {}\n", movement.time);
            steps += fmt::format("down 0 {} {}\nwait {}\n", movement.from.x, movement.from.y, movement.seconds);
        } else if (movement.action == "drag") {
            steps += fmt::format("move 0 {} {} {}\n", movement.to.x, movement.to.y, movement.seconds);
        } else if (movement.action == "lift") {
            return steps + "up 0\n";
        }
    }
    return steps;
}
