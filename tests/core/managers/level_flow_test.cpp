/*
 * Plays whole levels through the real managers and checks the order of level events, their timing
 * and what is saved. The fixture `LevelFlowTest` logs the events under short names, and its
 * helpers run the game until a given name appears. Most tests finish a level by hand, then disturb
 * the flow with restarts, damaged saves or reward games. The log is shared by the helpers and the
 * tests, so it matters when it is cleared.
 */
#include <climits>

#include "core/managers/micro_game_system_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "engine/render/camera.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "support/game_fixture.h"
#include "ui/panels/game_panel_ui.h"

using namespace testing;

namespace {

// In seconds, about three frames at 60 a second.
constexpr double kSlack = 0.05;
constexpr const char* kLevelKey = "__FISHLEVELSAVEKEY__";
constexpr const char* kMoneyKey = "__SCORESAVEKEY__";

// Does nothing on its own, so a test sees just the flow that `MicroGameManager` and its host
// provide.
class BlankRewardGame : public MicroGameManager {
    void HandleRewardedButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void SetButtonsActive() override {}
    void SetButtonsDeactive() override {}
};

class LevelFlowTest : public GameFixture {
protected:
    LevelFlowTest() {
        Note(LevelManager::LevelDataLoaded, "loaded");
        Note(LevelManager::LevelSessionStarted, "started");
        Note(LevelManager::FrontMicroGameStarted, "front");
        // Also raised when a level has no front game, so it marks the moment from which any level
        // can be played.
        Note(LevelManager::FrontMicroGameFinished, "playable");
        Note(LevelManager::Scored, "scored");
        Note(LevelManager::EndMicroGameStarted, "end");
        Note(LevelManager::EndMicroGameFinished, "over");
        Note(LevelManager::LevelSessionCompleted, "completed");
        Note(LevelManager::LevelRestarted, "restarted");
    }

    // Accepts an event with any parameters and drops them. The name is kept as a pointer, so it
    // must be a literal or live as long as the test.
    template <class... Args>
    void Note(Event<Args...>& event, const char* name) {
        event.Subscribe(*this, [this, name](Args...) { _events.push_back(name); });
    }

    // Clears the log first: an event that has already come does not count, and afterwards the log
    // holds only what came during the wait.
    double SecondsUntilEvent(const std::string& name) {
        _events.clear();
        return SecondsUntil([&] { return std::ranges::count(_events, name) > 0; });
    }

    // Returns once the following level can be played, not when the won one completes.
    void WinAndGoOn() {
        Game().FinishMiniGame(true);
        SecondsUntilEvent("playable");
    }

    std::vector<std::string> _events;
};

TEST_F(LevelFlowTest, AWonLevelPaysSavesAndLeadsToTheNext) {
    StartGame({"Ga", "Ca", "Ab"});
    EXPECT_THAT(_events, ElementsAre("loaded", "started", "playable"));

    Game().FinishMiniGame(true);
    // The first result stands: this second finish neither takes back the win nor completes the
    // level again.
    Game().FinishMiniGame(false);
    EXPECT_EQ(LevelManager::Session()->Score(), kPrize);
    // Until the level completes, the prize is in the session alone and not in the saves.
    EXPECT_FALSE(Settings::HasKey(kMoneyKey));
    EXPECT_NEAR(SecondsUntil([&] { return !Traced(Trace::Kind::Event).empty(); }), 1.1, kSlack);
    EXPECT_NEAR(SecondsUntilEvent("completed"), 0.5, kSlack);
    EXPECT_THAT(_events, ElementsAre("over", "completed"));
    EXPECT_THAT(_completions, ElementsAre(true));
    EXPECT_THAT(Traced(Trace::Kind::Screen), IsSupersetOf({"LevelEndPopup", "HeavenParticles"}));
    EXPECT_EQ(Settings::GetInt("MiniGamePlayed_G"), 1);

    // The wait for the next level is in game time.
    Clock::SetTimeScale(0);
    RunSeconds(5);
    Clock::SetTimeScale(1);
    // Still the full second, since the five seconds at time scale 0 did not count.
    EXPECT_NEAR(SecondsUntilEvent("loaded"), 1, kSlack);
    RunSeconds(1);
    EXPECT_FALSE(UIManager::ActivePopupType());
    // This is "Ab", whose b stands for level index 1. "Ca" is passed over: the fixture has no such
    // game, and a play list of "Ca" alone counts as empty.
    EXPECT_EQ(Game().GameType(), MiniGameTypes::SpinningSander);
    EXPECT_EQ(LevelManager::Session()->MiniGameLevelIndex(), 1);

    Restart();
    StartGame();
    // The label shows the stored index plus one.
    EXPECT_EQ(TextOf("Level"), "Level 2");
    EXPECT_EQ(TextOf("Amount"), "30");
}

TEST_F(LevelFlowTest, TheConfettiOfAWonLevelEndsAsTheNextLevelLoads) {
    StartGame({"Ga", "Ca"});
    const TransitionUI& confetti = *GameManager::UIManager().Transitions().at(TransitionParticleTypes::HeavenParticles);
    Game().FinishMiniGame(true);
    SecondsUntilEvent("completed");
    RunSeconds(0.2);
    // Shows that the confetti did open; without this the check after the load would prove nothing.
    EXPECT_TRUE(confetti.IsOpen());
    SecondsUntilEvent("loaded");
    EXPECT_FALSE(confetti.IsOpen());
}

TEST_F(LevelFlowTest, ALostLevelAdvancesUnpaidAndUncheered) {
    StartGame();
    Game().FinishMiniGame(false);
    // A second less than a won level, which takes 1.1 + 0.5 = 1.6 s.
    EXPECT_NEAR(SecondsUntilEvent("completed"), 0.6, kSlack);
    EXPECT_EQ(Settings::GetInt(kLevelKey), 1);
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(Settings::GetInt(kMoneyKey, -1), 0);
    EXPECT_THAT(Traced(Trace::Kind::Screen), Not(Contains("HeavenParticles")));
}

TEST_F(LevelFlowTest, NoTweenOfARestartedLevelOutlivesItsScene) {
    StartGame({"Ga"});
    const Handle<Camera> camera = Game().MiniGameCamera();
    bool ranWithoutScene = false;
    // Lasts ten seconds and belongs to an object of the level. If it outlived the restart, its
    // callback would find the camera's handle empty.
    Tween::Value(Game().Object().AddChild("Level"), 0.0f, 1.0f, 10, [&](float) { ranWithoutScene |= !camera; });
    Press("RestartButton");
    RunSeconds(1);
    EXPECT_FALSE(camera);
    EXPECT_FALSE(ranWithoutScene);
}

TEST_F(LevelFlowTest, ARestartDropsTheAttemptsMoneyAndItsFailScreen) {
    StartGame();
    // Compared again after the restart, to catch objects that the old attempt leaves behind.
    const int objects = Scenes::LiveObjectCount();
    Game().GainScore(7, FeedbackType::None);
    Game().OpenRewardedPopup();
    _events.clear();
    Press("RestartButton");
    RunSeconds(3);
    EXPECT_THAT(_events, UnorderedElementsAre("restarted", "over", "loaded", "started", "playable"));
    EXPECT_FALSE(UIManager::ActivePopupType());
    EXPECT_EQ(TextOf("Amount"), "0");
    EXPECT_EQ(Scenes::LiveObjectCount(), objects);
    WinAndGoOn();
    // The 7 gained before the restart are gone: one prize is all that was paid.
    EXPECT_EQ(GameDataManager::Score(), kPrize);
}

TEST_F(LevelFlowTest, RestartingInEveryFrameFromTheFinishOnCompletesAndPaysOnce) {
    LoadMainScene({"Ga"});
    GamePanelUI::RestartLevelClicked.Raise();
    RunFrames();
    Game().FinishMiniGame(true);
    // The condition itself asks for a restart before each check, so the request falls into every
    // stage from the finish to the next level.
    ASSERT_TRUE(RunUntil([] {
        GamePanelUI::RestartLevelClicked.Raise();
        return LevelManager::Session()->CurrentLevelIndex() == 1;
    }));
    RunSeconds(5);
    EXPECT_THAT(_completions, ElementsAre(true));
    EXPECT_EQ(GameDataManager::Score(), kPrize);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
    EXPECT_THAT(Scenes::FindAll<MiniGameSceneBridgingManager>(true), SizeIs(1));
}

TEST_F(LevelFlowTest, AGameWithItsOwnRestartSystemStaysUnlessTheButtonReplacesIt) {
    _games = {BlankGame(MiniGameTypes::PopIt, {.HasOwnRestartSystem = true})};
    StartGame();
    // A handle turns false when its object is destroyed, which tells a game that reset itself from
    // one that was replaced.
    const Handle<MiniGameManager> first = Game();
    first->FinishMiniGame(false);
    first->RestartMiniGame();
    RunSeconds(2);
    EXPECT_TRUE(first && first->IsPlayable());

    Press("RestartButton");
    RunFrames(3);
    EXPECT_FALSE(first);
    EXPECT_THAT(Scenes::FindAll<MiniGameSceneBridgingManager>(true), SizeIs(1));
    // The lost finish was withdrawn by the game's own restart, so it never completed the level.
    EXPECT_THAT(_completions, IsEmpty());
}

TEST_F(LevelFlowTest, StoredNumbersOutOfRangeNeitherWrapNorCrash) {
    Settings::SetInt(kLevelKey, -5);
    StartGame();
    EXPECT_EQ(TextOf("Level"), "Level 1");

    // One more would overflow a signed int, which is undefined in C++. Level and money stop at the
    // limit instead.
    Settings::SetInt(kLevelKey, INT_MAX);
    Settings::SetInt(kMoneyKey, INT_MAX - 1);
    Restart();
    StartGame();
    WinAndGoOn();
    EXPECT_EQ(Settings::GetInt(kLevelKey), INT_MAX);
    EXPECT_EQ(Settings::GetInt(kMoneyKey), INT_MAX);
    EXPECT_EQ(LevelManager::Session()->CurrentLevelIndex(), INT_MAX);
}

TEST_F(LevelFlowTest, AnEmptyPlayListIsReportedAndLeavesTheScreenHarmless) {
    StartGame({"Ca"});
    // None of these three calls finds a session to work on, and together they leave a single
    // error.
    Press("RestartButton");
    GameDataManager::OnBonusGameScored(5);
    GameManager::LevelManager().LoadNextLevel();
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("No Levels Found!"));
    EXPECT_FALSE(LevelManager::Session());
}

TEST_F(LevelFlowTest, AGamesParameterCannotReplaceOneOfTheLevelEvent) {
    StartGame();
    // "Pops" is new and is passed on. "LevelTag" clashes with the event's own parameter, which
    // wins, and a warning names it.
    Game().FinishMiniGame(false, {{"LevelTag", std::string("Mine")}, {"Pops", 12}});
    RunSeconds(1);
    const auto event = std::ranges::find(_trace, "GD_LevelComplete", &Trace::Entry::name);
    // Ends the test here, since the lines below read through the iterator.
    ASSERT_NE(event, _trace.end());
    EXPECT_THAT(event->details, AllOf(HasSubstr(R"("LevelNumber":1)"), HasSubstr(R"("LevelTag":"Ga")"),
                                      HasSubstr(R"("ScreenName":"Game")"), HasSubstr(R"("Pops":12)")));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("LevelTag")));
}

TEST_F(LevelFlowTest, AGamesLightReturnsAfterAMetaGameAndDoesNotReachTheNextLevel) {
    StartGame();
    MiniGameSystemManager& host = GameManager::MiniGameSystemManager();
    const RenderSettings& settings = RenderSettings::Current();
    const SkyPtr defaultSky = settings.sky;
    const SkyPtr ownSky = std::make_shared<Sky>();
    Game()._light = {
        .CustomSkyBox = ownSky, .UseCustomShadowDistance = true, .CustomShadowDistance = 5, .UseFog = true};
    // Reads the settings anew on each call. The sky is compared as a pointer, so an equal but
    // different sky would fail.
    const auto light = [&] { return std::tuple(settings.sky, settings.shadowDistance, settings.fog); };

    host.OnOpenLighttAndShadowSettingsOverridable(NewObject().Add<BlankRewardGame>());
    EXPECT_THAT(light(), FieldsAre(defaultSky, 30, false));
    host.OnReturnToMinigame();
    EXPECT_THAT(light(), FieldsAre(ownSky, 5, true));
    // The next level sets no light of its own, so any trace of the last one would show.
    WinAndGoOn();
    EXPECT_THAT(light(), FieldsAre(defaultSky, 30, false));
}

TEST_F(LevelFlowTest, RewardGamesFrameTheLevelWhileTheLastItemIsLocked) {
    constexpr auto kKind = MiniGameTypes::JapanesePlane;
    _games = {BlankGame(kKind)};
    LoadMainScene({"3Da3"});
    MicroGameSystemManager& host = GameManager::MicroGameSystemManager();
    // Replaced before the first frames run, because the front game opens within the next two.
    host._microGames = {};
    host._microGames.Add(MicroGameTypes::Spinner, [](SceneObject& root) -> MicroGameManager& {
        auto& game = root.Add<BlankRewardGame>();
        game._microGameType = MicroGameTypes::Spinner;
        return game;
    });
    RunFrames(2);
    // Game time stands still while the front game is open; declining it lets the level go on.
    EXPECT_EQ(Clock::TimeScale(), 0);
    host.CurrentMicroGameManager->OnNoThanksClicked();
    Game().FinishMiniGame(false);
    RunSeconds(3);
    // An advertisement watched for another placement must not give the reward. The right name
    // joins the game's and the micro game's.
    MX_AdUtility::OnRewardedAdWatched.Raise("unit", "Elsewhere", AdResult::REWARD);
    EXPECT_EQ(RewardedObjectManager::GetSelectedItem(kKind), 0);
    MX_AdUtility::OnRewardedAdWatched.Raise("unit", "JapanesePlaneSpinner", AdResult::REWARD);
    RunSeconds(3);

    // The same tag comes round again, now without "front": with the item won, no reward game
    // opens.
    EXPECT_THAT(_events, ElementsAre("loaded", "started", "front", "playable", "end", "over", "completed", "loaded",
                                     "started", "playable"));
    EXPECT_EQ(RewardedObjectManager::GetSelectedItem(kKind), 2);
    EXPECT_EQ(RewardedObjectManager::GetItemData(kKind, 0), ItemStatus::Unlock);
}

}  // namespace
