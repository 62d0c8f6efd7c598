/*
 * These tests take recording from the studio button through the countdown to sharing. Most run
 * against a fake recorder whose flags and preview path the test sets by hand, so they can hold
 * back the file or raise a failure at a chosen moment. Two go further down: one gives the video
 * encoder programs that cannot work, and the last plays the game in a side scene and measures the
 * real video file. Popups are found by object name, and the trace shows which level a share was
 * logged for.
 */
#include "core/config/game_config.h"
#include "core/managers/micro_game_system_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/recording/recording_manager.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/canvas/button.h"
#include "platform/ads/consent_sdk.h"
#include "platform/recording/video_encoder.h"
#include "support/game_fixture.h"
#include "support/side_scene_fixture.h"

namespace {

/// Records nothing, and has a preview when the test says so.
class FakeRecorder final : public RecordingSdk {
public:
    void Initialise() override {}
    bool IsAvailable() const override { return available; }
    bool IsRecording() const override { return recording; }
    void StartRecording() override { recording = true; }
    void StopRecording() override { recording = false; }
    std::filesystem::path PreviewFilePath() const override { return preview; }
    bool Preview() override { return true; }
    bool Discard() override { return true; }
    void SharePreview() override { ++shares; }

    bool available = true;
    bool recording = false;
    // Empty until a test assigns a path, which is how a test keeps the finished video back.
    std::filesystem::path preview;
    int shares = 0;
};

class RecordingFlowTest : public GameFixture {
protected:
    RecordingFlowTest() { GameConfig::SetUseGameRecording(true); }

    static bool Shows(const char* name) { return Scenes::FindObject(name) != nullptr; }

    void OpenStudio() {
        StartGame();
        Press("StudioButton");
        RunSeconds(0.4);
    }

    // The given seconds count from the moment the recorder starts, because the wait of about 3.1
    // seconds after the press is already over by then.
    void RecordFor(double seconds) {
        OpenStudio();
        Press("RecordStartButton");
        EXPECT_NEAR(SecondsUntil([this] { return _recorder.recording; }), 3.1, 0.06);
        RunSeconds(seconds);
    }

    // As a member initialiser this runs before the constructor's body and before any StartGame, so
    // the game meets the fake from the start. Tests steer it through this reference.
    FakeRecorder& _recorder = RecordingSdk::Install<FakeRecorder>();
};

TEST_F(RecordingFlowTest, TheButtonNeedsTheSwitchAndARecorder) {
    for (const bool switchedOn : {false, true}) {
        GameConfig::SetUseGameRecording(switchedOn);
        // Each pass grants exactly one of the two conditions: first a recorder without the switch,
        // then the switch without a recorder.
        _recorder.available = !switchedOn;
        StartGame();
        EXPECT_FALSE(Shows("StudioButton")) << switchedOn;
    }
}

TEST_F(RecordingFlowTest, CancellingResumesTheGameAndBringsTheButtonBack) {
    OpenStudio();
    EXPECT_EQ(Clock::TimeScale(), 0);
    Press("RecordExitButton");
    // Time scale is 0 while the popup is open, so closing it must not depend on scaled time.
    RunSeconds(1.1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(Shows("StudioButton") && Shows("Money") && !Shows("RecordingPopup"));
}

TEST_F(RecordingFlowTest, SharingWaitsForTheFileEvenAcrossTheEndOfTheLevel) {
    RecordFor(0);
    EXPECT_TRUE(RecordingManager::WaitForVideoProccess);
    // The countdown shows 6 as the fade begins and stops the recording when it would show 0.
    EXPECT_EQ(TextOf("SecondsLeft"), "6");
    EXPECT_NEAR(SecondsUntil([this] { return !_recorder.recording; }), 5.4, 0.06);
    Press("ShareButton");
    // The recorder has stopped but its preview path is still empty, so the press must not share
    // anything yet.
    EXPECT_EQ(_recorder.shares, 0);
    Game().FinishMiniGame(true);
    RunSeconds(5);
    _recorder.preview = "video.mp4";
    RunFrames(2);
    // The session has moved on to the next level, which makes the Ga expected in the trace below
    // the recorded level and not the current one.
    ASSERT_EQ(LevelManager::Session()->CurrentLevelID(), LevelIDs::Ab);
    Press("ShareButton");
    RunSeconds(0.3);
    EXPECT_EQ(_recorder.shares, 1);
    EXPECT_TRUE(Shows("StudioButton") && !Shows("SharingPopup"));
    // It names the level that it shows.
    const auto sent = std::ranges::find(_trace, "UI_Button_Share_Start", &Trace::Entry::name);
    ASSERT_NE(sent, _trace.end());
    EXPECT_THAT(sent->details, testing::HasSubstr(R"("LevelTag":"Ga")"));
}

TEST_F(RecordingFlowTest, TheButtonGreysAndTakesNoTapWhileTheGameStandsStill) {
    GameConfig::SetKeyUsingGames({"G"});
    GameConfig::SetCanShowKeySlotsOverlay(true);
    Settings::SetInt("__REWARDEDKEYKEY__", 2);
    // Two keys are already stored, so the one won in this level is enough to open the chest room.
    StartGame({"Ga3", "Gb"});
    RunSeconds(0.1);
    // The reference is used again after both rooms have closed, so it relies on the button being
    // hidden or greyed in between, not destroyed and built anew.
    const auto& button = Scenes::FindObject("StudioButton")->Require<Button>();
    EXPECT_TRUE(button.IsInteractable());
    Game().FinishMiniGame(true);
    // The wheel after the level, and then the chest room that the level's key opens.
    const std::vector<std::pair<const char*, Action>> stillnesses = {
        {"SoftWheel", [] { GameManager::MicroGameSystemManager().CurrentMicroGameManager->DeActivateMicroGame(); }},
        {"ChestRoom", [] { RewardedKeysManager::ChestOpeningMetaMiniGameManager()->ChestGameFinished.Raise(); }}};
    for (const auto& [shown, close] : stillnesses) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(RunUntil([&] { return Shows(shown); }));
        RunFrames();
        EXPECT_FALSE(Shows("StudioButton") && button.IsInteractable());
        // The button may be either hidden or greyed at this point. If it can still be seen, a tap
        // on it must not open the popup.
        if (Shows("StudioButton")) Press("StudioButton");
        RunSeconds(0.4);
        EXPECT_FALSE(Shows("RecordingPopup"));
        close();
    }
    ASSERT_TRUE(RunUntil([] { return !Shows("ChestRoom"); }));
    RunFrames();
    EXPECT_TRUE(Shows("StudioButton") && button.IsInteractable());
}

TEST_F(RecordingFlowTest, ALevelThatEndsWhileRecordedIsSharedInTheNext) {
    RecordFor(1);
    Game().FinishMiniGame(true);
    SecondsUntil([this] { return !_recorder.recording; });
    // Stopping the recorder and offering the video are separate steps: the first has happened
    // here, while the popup needs a further wait.
    EXPECT_FALSE(Shows("SharingPopup"));
    SecondsUntil([] { return Shows("SharingPopup"); });
    RunSeconds(1.5);
    Press("ShareExitButton");
    const auto sent = std::ranges::find(_trace, "UI_Button_Share_Cancel", &Trace::Entry::name);
    ASSERT_NE(sent, _trace.end());
    EXPECT_THAT(sent->details, testing::HasSubstr(R"("LevelTag":"Ga")"));
}

TEST_F(RecordingFlowTest, AFailureIsReportedOnceAndResetsEverything) {
    // The countdown stops the recorder after about 5.4 seconds, so at 7.5 the failure arrives when
    // recording is already over.
    RecordFor(7.5);
    // This call must not leave a second handler on the recorder, or the single failure below would
    // be reported twice.
    RecordingManager::Initialise();
    int reports = 0;
    RecordingManager::OnRecordingStateChange.Subscribe(*this, [&](RecordingState) { ++reports; });
    _recorder.DidRecordingStateChange.Raise(RecordingState::Failed, "disk full");
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(Shows("RestartButton") && Shows("Money") && !Shows("SharingPopup"));
}

TEST_F(RecordingFlowTest, AnEncoderThatDiesOrIsMissingLeavesNoFile) {
    // The first program starts and exits at once with an error, the second cannot be started at
    // all. Both have to end in the same outcome.
    for (const char* program : {"/bin/false", "/no/such/program"}) {
        VideoEncoder encoder(program, _dataDirectory / "videos" / "lost.mp4", {640, 640});
        encoder.Add(Bitmap({640, 640}), 3);
        encoder.Finish();
        encoder.CatchUp();
        EXPECT_EQ(encoder.Outcome(), false) << program;
        // The directory itself must exist, since is_empty throws for a missing path.
        EXPECT_TRUE(std::filesystem::is_empty(_dataDirectory / "videos"));
    }
}

using RecordingTest = SideSceneFixture;

TEST_F(RecordingTest, TheShippedGameWritesAVideoOfItsCountdownAndHandsItOn) {
    Start({.game = {.size = {55, 97}, .level = LevelIDs::Ga}, .render = true});
    ConsentSdk::Get().Grant();
    std::string url;
    Application::UrlRequested.Subscribe(*this, [&](const std::string& requested) { url = requested; });
    ASSERT_TRUE(RunUntil([] { return Shows("StudioButton"); }));
    Press("StudioButton");
    RunSeconds(0.4);
    Press("RecordStartButton");
    ASSERT_TRUE(RunUntil(&RecordingManager::IsRecording));
    // The window changes size in the middle of the recording, and the video must still be finished
    // and readable.
    Screen::SetWindowSize({60, 90});
    ASSERT_TRUE(RunUntil(&RecordingManager::IsPreviewAvailable));
    RunSeconds(0.4);
    Press("ShareButton");

    const std::string file = *RecordingManager::GetRecordingFile();
    EXPECT_EQ(url, "file://" + file);
    // With these options ffprobe prints the bare duration and nothing else, so a single number can
    // be scanned from its output.
    FILE* probe = popen(("ffprobe -v error -show_entries format=duration -of csv=p=0 " + file).c_str(), "r");
    double seconds = 0;
    EXPECT_EQ(std::fscanf(probe, "%lf", &seconds), 1);
    pclose(probe);
    // This is the same 5.4 seconds that the countdown takes with the fake recorder, now measured
    // in the written file.
    EXPECT_NEAR(seconds, 5.4, 0.2);
}

}  // namespace
