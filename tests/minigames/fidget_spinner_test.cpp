/*
 * Spins the spinner with a simulated finger and checks its speed, the bar and the single result a
 * spin gives. Begin starts the level and collects what the bar reports; CircleUntil then turns the
 * finger until the bar is full enough and leaves it down, so the test decides whether the spinner
 * coasts after a lift or is braked by a finger that stays still.
 */
#include "engine/app/screen.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "minigames/fidget_spinner/fidget_spinner_minigame_manager.h"
#include "support/playtest_fixture.h"
#include "ui/panels/game_panel_ui.h"

using namespace MiniGame::FidgetSpinner::FidgetSpinner_Scripts;

class FidgetSpinnerTest : public PlaytestFixture {
protected:
    void Begin() {
        StartLevel(LevelIDs::La);
        RunSeconds(0.1);
        // Begin may run several times in a test, so results of the previous round are dropped and
        // the bar is looked up again in the new level.
        _results.clear();
        _bar = Scenes::Find<AngularVelocityBarBehaviour>();
        _bar->SpinningFinish.Subscribe(*this, [this](bool won) { _results.push_back(won); });
    }

    /// Circles until the bar reaches `fill`, as a mouse in a small window does: in coarse steps, every other frame.
    void CircleUntil(float fill, float radiansPerStep) {
        const auto point = [](float angle) {
            // Rounding in thirds puts the finger on a grid of 3 pixels: 281 becomes 282.
            return glm::round((Screen::Size() / 2.0f + 280.0f * Vector2(std::cos(angle), std::sin(angle))) / 3.0f) *
                   3.0f;
        };
        Input::Feed::FingerDown(0, point(0));
        // After 600 steps it gives up, so a bar that does not fill cannot hang the test.
        for (int step = 1; _bar->FillAmount() < fill && step < 600; ++step) {
            Input::Feed::FingerMove(0, point(step * radiansPerStep));
            RunSeconds(2 * Playtest::kFrameSeconds);
        }
    }

    static float Speed() { return Scenes::Find<FidgetSpinnerController>()->CurrentAngularVelocity(); }

    Handle<AngularVelocityBarBehaviour> _bar;
    std::vector<bool> _results;
};

TEST_F(FidgetSpinnerTest, EveryLevelIsWonByTouchAloneAndOneIsFailedBySpinningOn) {
    ExpectWonByTouchAlone({LevelIDs::La, LevelIDs::Lb, LevelIDs::Lc});
    EXPECT_EQ(Outcome(LevelIDs::La, BotKind::Lose), false);
}

TEST_F(FidgetSpinnerTest, ItFollowsAMouseEitherWayAndCoastsToAWinOrRunsPastTheZone) {
    const struct {
        float radiansPerStep;
        float releaseAt;
        bool won;
    } cases[] = {{0.12f, 0.42f, true}, {-0.12f, 0.42f, true}, {0.12f, 0.85f, false}};
    for (const auto& [radiansPerStep, releaseAt, won] : cases) {
        Begin();
        // The product is negative for either direction, so one check covers both signs.
        CircleUntil(releaseAt, radiansPerStep);
        // Seen from above, a positive turn about y is clockwise.
        EXPECT_LT(Speed() * radiansPerStep, 0);
        Input::Feed::FingerUp(0);
        ASSERT_TRUE(RunUntil([&] { return !_results.empty(); }, 10));
        // Waiting on after the first result would bring out a second one, and the list must hold
        // exactly one.
        RunSeconds(1.5);
        EXPECT_THAT(_results, testing::ElementsAre(won)) << radiansPerStep << " until " << releaseAt;
    }
}

TEST_F(FidgetSpinnerTest, ItsNumberIsItsFillAndItsZoneIsJudgedAsTheNumberReads) {
    Begin();
    CircleUntil(0.5f, 0.12f);
    const BarElements& shown = _bar->FidgetCanvas;
    EXPECT_EQ(shown.Amount->text, fmt::format("{}%", std::lround(shown.Bar->fillAmount * 100)));

    // The zone of 60 to 90 percent.
    const AngularVelocityBarBehaviour::BetweenValues zone{0.6f, 0.9f};
    // Fills are judged after rounding to whole percent: 0.5949 reads 59 and is short, 0.5951 reads
    // 60 and is in; 0.9049 reads 90 and is still green, 0.9051 reads 91 and is red. Past the zone
    // counts as reached, too.
    const std::tuple<float, bool, bool, bool> cases[] = {{0.5949f, false, false, false},
                                                         {0.5951f, true, true, false},
                                                         {0.9049f, true, true, false},
                                                         {0.9051f, true, false, true}};
    for (const auto& [fill, reached, green, red] : cases) {
        EXPECT_EQ(std::tuple(zone.WithinRange(fill), zone.OnGreenArea(fill), zone.OnRedArea(fill)),
                  std::tuple(reached, green, red))
            << fill;
    }
}

TEST_F(FidgetSpinnerTest, TheHandsSwipeSpinsItAsFastAtAnyFrameRate) {
    std::vector<float> speeds;
    for (const double fps : kFrameRates) {
        Begin();
        // Its press and its swipe, with the finger still down at the end.
        const std::vector<HandMovement> shown = WatchHand(2);
        ASSERT_THAT(shown, testing::SizeIs(3));
        CopyHand(std::span(shown).first(2), 1 / fps);
        speeds.push_back(std::abs(Speed()));
        CopyHand(std::span(shown).last(1), 1 / fps);
    }
    // Where a coarse step crosses the middle of the screen, its whole movement counts one way.
    EXPECT_THAT(speeds, testing::Each(testing::FloatNear(speeds[0], 0.15f * speeds[0])));
}

TEST_F(FidgetSpinnerTest, AStillFingerBrakesAndStoppingShortIsNoResult) {
    Begin();
    CircleUntil(0.15f, 0.12f);
    EXPECT_THAT(Traced(Trace::Kind::Sound), testing::Contains("FidgetSpinner"));
    RunSeconds(1);
    EXPECT_NEAR(Speed(), 0, 1);
    EXPECT_THAT(_results, testing::IsEmpty());

    Input::Feed::FingerUp(0);
    RunSeconds(0.1);
    // This time the finger stops at the lower edge of the zone, and standing still there for a
    // second wins without a lift.
    CircleUntil(_bar->AreaValues.Min, 0.12f);
    RunSeconds(1);
    EXPECT_THAT(_results, testing::ElementsAre(true));
}

TEST_F(FidgetSpinnerTest, TheHumDoesNotOutliveARestart) {
    const auto isHumming = [] {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(),
                                   [](const AudioSource* voice) { return voice->loop && voice->IsPlaying(); });
    };
    Begin();
    CircleUntil(0.15f, 0.12f);
    Input::Feed::FingerUp(0);
    // Without this, the check after the restart would also hold if the hum had not started.
    ASSERT_TRUE(isHumming());
    GamePanelUI::RestartLevelClicked.Raise();
    RunSeconds(0.5);
    EXPECT_FALSE(isHumming());
}
