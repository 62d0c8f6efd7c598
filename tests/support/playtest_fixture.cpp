#include "support/playtest_fixture.h"

#include "core/managers/mini_game_system_manager.h"
#include "engine/animation/animator.h"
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
    Start({.game = {.level = level}, .bot = bot});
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

void PlaytestFixture::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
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
