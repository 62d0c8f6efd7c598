/*
 * Checks the game's screens from outside, by pressing buttons, running frames and reading texts,
 * traces and settings: fail screens, score labels, switches, transitions, the tutorial hand and
 * the safe-zone bar. `ScreensTest` runs a game without the ad services and raises ad results
 * itself where it needs them. `ScreensWithAdsTest` boots those services, so that an ad really
 * plays between the button and the second chance. Several tests stop game time to show that a
 * screen still moves on without it.
 */
#include <nlohmann/json.hpp>

#include "content/main_scene/main_scene.h"
#include "content/screens/mini_game_widgets.h"
#include "engine/app/screen.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "platform/look/look.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "support/game_fixture.h"
#include "support/services_fixture.h"
#include "ui/transitions/transitions.h"

using namespace testing;

namespace {

using ScreensTest = GameFixture;
using ScreensWithAdsTest = ServicesFixture;

// Runs both fail screens through each way of leaving them. The same choice ends differently by
// variant: a watched ad restarts the level on the second-chance screen but wins it on the skip
// screen, and a closed ad loses on the first but restarts on the other.
TEST_F(ScreensTest, EveryChoiceOnAFailScreenEndsAsItShould) {
    enum class Choice { AdWatched, AdClosed, PlainButton, Countdown };
    enum class Outcome { Restarted, Lost, Won };
    struct Row {
        bool skipVariant;
        Choice choice;
        Outcome outcome;
        const char* event = nullptr;
    };
    const Row rows[] = {{false, Choice::AdWatched, Outcome::Restarted},
                        {false, Choice::AdClosed, Outcome::Lost},
                        {false, Choice::PlainButton, Outcome::Lost, "UI_Button_SecondC_NoThanks"},
                        {false, Choice::Countdown, Outcome::Lost, "UI_Button_SecondC_NoThanks"},
                        {true, Choice::AdWatched, Outcome::Won},
                        {true, Choice::AdClosed, Outcome::Restarted},
                        {true, Choice::PlainButton, Outcome::Restarted, "UI_Button_FailScreen_Retry"},
                        {true, Choice::Countdown, Outcome::Restarted, "UI_Button_FailScreen_Retry"}};
    for (const Row& row : rows) {
        // The trace carries the row's index, which tells a failing row from the others.
        SCOPED_TRACE(&row - rows);
        Restart();
        _completions.clear();
        _trace.clear();
        GameConfig::SetUseSkipFailScreen(row.skipVariant);
        StartGame({"Ga"});
        // A handle turns false once its object is gone. That is how the test later sees that the
        // failed level has been left, whichever way it ended.
        const Handle<MiniGameManager> failed = Game();
        failed->OpenRewardedPopup();
        EXPECT_NEAR(SecondsUntil([] { return UIManager::ActivePopupType().has_value(); }), 1.7, 0.05);
        EXPECT_EQ(UIManager::ActivePopupType(),
                  row.skipVariant ? PopupTypes::HellRewardedOptionPopup : PopupTypes::HeavenRewardedOptionPopup);
        RunSeconds(1);

        if (row.choice == Choice::PlainButton) {
            Press("NoThanksButton");
        } else if (row.choice != Choice::Countdown) {
            // The popup is closed and the ad's end raised by hand, as no ad plays here.
            GameManager::UIManager().CloseCurrentPopup();
            const bool watched = row.choice == Choice::AdWatched;
            // First comes an ad of another placement with the opposite result. If the screen
            // heeded it, the row would end in the wrong outcome.
            MX_AdUtility::OnRewardedAdWatched.Raise("unit", "Slice", watched ? AdResult::CLOSE : AdResult::REWARD);
            MX_AdUtility::OnRewardedAdWatched.Raise("unit", "PopIt", watched ? AdResult::REWARD : AdResult::CLOSE);
        }
        // The countdown has to run out by itself, so it gets 10 seconds, while a choice already
        // made must take effect within 2.
        ASSERT_TRUE(RunUntil([&] { return !failed; }, row.choice == Choice::Countdown ? 10 : 2));
        // A restart reports no completion. Otherwise the first completion tells a win from a loss.
        EXPECT_EQ(_completions.empty() ? Outcome::Restarted
                  : _completions[0]    ? Outcome::Won
                                       : Outcome::Lost,
                  row.outcome);
        if (row.event) {
            EXPECT_THAT(Traced(Trace::Kind::Event), Contains(row.event));
        }
    }
}

TEST_F(ScreensWithAdsTest, TheRewardedButtonPlaysAnAdThatEarnsASecondChance) {
    BootWith(Json::object());
    GameConfig::PinLevel(LevelIDs::Ga);
    // The boot ended in an empty main scene, so one with a blank game is registered and loaded
    // now.
    Content::RegisterMainScene({GameFixture::BlankGame(MiniGameTypes::PopIt)});
    Scenes::Load(Content::kMainScene, Scenes::Mode::Single);
    RunSeconds(5);
    const Handle<MiniGameManager> failed = MiniGameSystemManager::CurrentMiniGameManager;
    failed->OpenRewardedPopup();
    // The popup takes about 1.7 seconds to come, as the test above measures, so this leaves some
    // 0.8 seconds for it to settle.
    RunSeconds(2.5);
    Tap(ScreenRect(*Scenes::FindObject("RewardedButton")).Center());
    // The popup goes at the tap, before the ad has ended. The failed level itself is replaced
    // later.
    EXPECT_FALSE(UIManager::ActivePopupType());

    ASSERT_TRUE(RunUntil([&] { return !failed; }));
    EXPECT_THAT(Events("UI_Button_SecondChance"),
                ElementsAre(Truly([](const Json& sent) { return sent["LevelIndex"] == 1; })));
    // A second chance is not a completion, so the failed level must not be reported as one.
    EXPECT_THAT(Events("GD_LevelComplete"), IsEmpty());
    EXPECT_TRUE(MiniGameSystemManager::CurrentMiniGameManager->IsPlayable());
}

TEST_F(ScreensTest, WithoutAnAdTheFailScreenSaysSoAndStays) {
    StartGame();
    Game().OpenRewardedPopup();
    RunSeconds(2.5);
    Press("RewardedButton");
    // The second press proves that the screen still answers after the first found no ad, and each
    // press sends its event.
    Press("RewardedButton");
    RunFrames();
    EXPECT_EQ(TextOf("Message"), "No video available!");
    EXPECT_THAT(Traced(Trace::Kind::Event), Contains("UI_Button_SecondChance").Times(2));
    EXPECT_TRUE(UIManager::ActivePopupType());
}

TEST_F(ScreensTest, ALossIsLabelledWithOneMinusSign) {
    StartGame();
    Game().GainScore(80, FeedbackType::None);
    Game().GainScore(-50, FeedbackType::None);
    EXPECT_EQ(TextOf("Loss"), "-50");
    // With game time stopped, the amount must still reach 80 - 50 = 30, so its change cannot
    // depend on game time.
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(TextOf("Amount"), "30");
    // A gain of zero is labelled as a loss too, with its sign.
    Game().GainScore(0, FeedbackType::None);
    EXPECT_EQ(TextOf("Loss"), "-0");
}

TEST_F(ScreensTest, TheSwitchesAreStoredAndSilenceTheGame) {
    GameConfig::SetUseSound(true);
    StartGame();
    Game().GainScore(0, FeedbackType::SmallFeedback);
    Press("SoundButton");
    Press("VibrationButton");
    Game().FinishMiniGame(true);
    RunSeconds(1);
    // Winning after the switches are off adds no sound to the one traced before.
    EXPECT_THAT(Traced(Trace::Kind::Sound), ElementsAre("LevelFailed"));
    EXPECT_THAT(Traced(Trace::Kind::Haptic), IsEmpty());
    // The default of -1 tells a stored 0 from a switch that was never written.
    EXPECT_EQ(Settings::GetInt("__SOUNDKEY", -1), 0);
    EXPECT_EQ(Settings::GetInt("__VIBRATIONKEY__", -1), 0);
}

// Opens each kind of transition in turn with game time stopped. One that waited for game time
// would never close and would run into the 2-second limit.
TEST_F(ScreensTest, EveryTransitionClosesWhileGameTimeStandsStill) {
    StartGame();
    Clock::SetTimeScale(0);
    UIManager& screens = GameManager::UIManager();
    for (const TransitionParticleTypes kind : EnumValues<TransitionParticleTypes>()) {
        screens.ShowTransition(kind);
        TransitionUI& transition = *screens.Transitions().at(kind);
        RunSeconds(0.5);
        EXPECT_TRUE(transition.IsOpen());
        // The alpha fade is told to close, while the other kinds have to do so unasked.
        if (auto* fade = dynamic_cast<AlphaTweenTransitionUI*>(&transition)) fade->CloseYourself();
        EXPECT_TRUE(RunUntil([&] { return !transition.IsOpen(); }, 2)) << EnumName(kind);
    }
}

TEST_F(ScreensTest, TheHandDragsThereAndBackAndReturnsAfterAMetaGameUnlessHidden) {
    GameConfig::SetTutorialHandGames({"G"});
    StartGame();
    const Handle<Camera> camera = Game().MiniGameCamera();
    const Vector3 from{-1, 0, 0};
    const Vector3 to{1, 1, 0};
    auto& tutorial = Content::AddTutorial(Game().Object(), camera,
                                          {{.from = from, .to = to, .loop = LoopTypes::PingPong, .seconds = 0.8f}});
    tutorial.ShowTutorial(0, 0);
    // The waits add up, so the hand is sampled 0.9, 2.0, 3.7 and 4.9 seconds after it is shown.
    // With one pixel of tolerance, each sample has to find it at an end of its path, not on the
    // way.
    for (const auto& [wait, point] :
         {std::pair{0.9, from}, std::pair{1.1, to}, std::pair{1.7, to}, std::pair{1.2, from}}) {
        RunSeconds(wait);
        EXPECT_THAT(ScreenPosition(*Scenes::FindObject("TutorialHand")),
                    IsNear(Vector2(camera->WorldToScreenPoint(point)), 1.0f));
    }

    // The trace says when the hand goes, as a script that copies it must know.
    std::string traced;
    Trace::Recorded.Subscribe(*this, [&traced](const Trace::Entry& entry) {
        // Keeps just the latest action, so the checks below read what the hand did last.
        if (entry.kind == Trace::Kind::Hand) traced = nlohmann::json::parse(entry.details)["action"];
    });
    MiniGameSystemManager& host = GameManager::MiniGameSystemManager();
    // The unhidden round has to come first, because `Finish` is meant to last: after it, returning
    // from the meta game must not bring the hand back.
    for (const bool hidden : {false, true}) {
        if (hidden) tutorial.Finish();
        host.OnOpenLighttAndShadowSettingsOverridable(Game());
        EXPECT_FALSE(Scenes::FindObject("TutorialHand"));
        EXPECT_EQ(traced, "hide");
        host.OnReturnToMinigame();
        EXPECT_EQ(Scenes::FindObject("TutorialHand") == nullptr, hidden);
        // After the return, a hand that is shown again has traced a newer action, while a finished
        // one still has "hide" as its last.
        EXPECT_EQ(traced == "hide", hidden);
    }
}

// Compares three things that must agree at each frame: the bar's state, the number it shows and
// where the fill ends between the drawn posts.
TEST_F(ScreensTest, WhatTheBarShowsAsSafeIsSafeAtBothEndsOfItsZoneOnEveryShape) {
    constexpr float kFrom = 0.68f, kTo = 0.88f;
    // The posts are siblings of the fill on the track, and the bar's behaviour sits one level
    // above that.
    SceneObject& track = *Content::AddSafeZoneBar(Look::AddCanvas(NewObject(), "Canvas", 0).Object(), kFrom, kTo)
                              .FillBar->Object()
                              .Parent();
    CanvasBarBehaviour& bar = *track.Parent()->Get<CanvasBarBehaviour>();
    std::vector<const SceneObject*> posts;
    for (const auto& child : track.Children()) {
        if (child->Name() == "Post") posts.push_back(child.get());
    }
    ASSERT_EQ(posts.size(), 2);
    for (const glm::ivec2& window : {glm::ivec2{720, 960}, {540, 960}, {540, 1260}}) {
        Screen::SetWindowSize(window);
        // Runs a frame after the window changes, so that the layout follows before anything is
        // measured.
        RunFrames();
        // Near each end, and a little either side of where each number begins.
        for (const float target : {0.664f, 0.6744f, 0.6756f, 0.678f, 0.6813f, 0.8787f, 0.8846f, 0.8854f, 0.889f}) {
            // The bar never moves back, so without a fresh start a lower target after a higher one
            // would have no effect.
            bar.InitializeBar();
            bar.UpdateBarPercentage(target);
            // Frame by frame, as the fill goes there.
            for (int frame = 0; frame < 12; ++frame) {
                RunFrames();
                const int number = std::stoi(bar.AmountText->text);
                const Rect length = ScreenRect(bar.FillBar->Object());
                // The fill's rectangle keeps its full length, so its visible end is found from the
                // fill amount: at 0.5 it is halfway along.
                const float end = Math::Lerp(length.min.x, length.max.x, bar.FillBar->fillAmount);
                // The zone runs from the near edge of the first post to the far edge of the
                // second, so both posts count as part of it.
                const bool touchesFirst = end >= ScreenRect(*posts[0]).min.x;
                const bool beyondSecond = end >= ScreenRect(*posts[1]).max.x;
                const auto shown = std::tuple(bar.IsSafe, bar.Finished);
                EXPECT_EQ(shown, std::tuple(number >= 68 && number <= 88, number > 88))
                    << bar.AmountText->text << " at " << window.y;
                EXPECT_EQ(shown, std::tuple(touchesFirst && !beyondSecond, beyondSecond))
                    << bar.FillBar->fillAmount << " at " << window.y;
            }
        }
    }
}

TEST_F(ScreensTest, TheBarIsSafeOnlyInsideItsZoneAndNeverMovesBack) {
    CanvasBarBehaviour& bar = Content::AddSafeZoneBar(NewObject(), 0.6f, 0.8f);
    bar.InitializeBar();
    struct Step {
        float progress;
        const char* text;
        bool safe;
        bool finished;
    };
    // In a zone from 60% to 80%, 0.6 is already safe and the drop to 0.2 changes nothing. At 0.85
    // the zone is passed, which finishes the bar, and going back to 0.7 does not undo that.
    for (const Step& step :
         {Step{0, "0%", false, false}, Step{0.6f, "60%", true, false}, Step{0.2f, "60%", true, false},
          Step{0.85f, "85%", false, true}, Step{0.7f, "85%", false, true}}) {
        bar.UpdateBarPercentage(step.progress);
        RunSeconds(0.2);
        EXPECT_EQ(std::tie(bar.AmountText->text, bar.IsSafe, bar.Finished),
                  std::tie(step.text, step.safe, step.finished));
    }

    // The number is the fill however slowly it came, and only passing the zone finishes the bar.
    bar._correctEndPercentage = 0.95f;
    // Starts over, as the bar stands finished at 85% and would otherwise ignore the lower values
    // that follow.
    bar.InitializeBar();
    for (const auto& [progress, text] :
         {std::pair{0.05f, "5%"}, {0.1f, "10%"}, {0.3f, "30%"}, {0.64f, "64%"}, {0.91f, "91%"}, {0.94f, "94%"}}) {
        bar.UpdateBarPercentage(progress);
        RunSeconds(0.2);
        EXPECT_EQ(bar.AmountText->text, text);
    }
    // The last value, 0.94, is still below the new end of 0.95, so the bar is safe but not
    // finished.
    EXPECT_TRUE(bar.IsSafe);
    EXPECT_FALSE(bar.Finished);
}

}  // namespace
