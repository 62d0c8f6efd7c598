/*
 * Sets up the main scene around blank mini-games whose outcome the test decides. Each entry pairs
 * a function that adds the game's manager with one that builds its stage and camera.
 * `LoadMainScene` hands over the level order and the games before it loads the scene, and
 * completed levels are noted through a subscription.
 */
#include "support/game_fixture.h"

#include <fmt/format.h>

#include "content/main_scene/main_scene.h"
#include "core/framework/manipulator.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"

GameFixture::GameFixture() : _games{BlankGame(MiniGameTypes::SpinningSander), BlankGame(MiniGameTypes::PopIt)} {
    LevelManager::LevelSessionCompleted.Subscribe(*this,
                                                  [this](LevelCompletion end) { _completions.push_back(end[0]); });
}

Content::MiniGameEntry GameFixture::BlankGame(MiniGameTypes kind, MiniGameManager::Switches switches) {
    const auto manager = [switches](SceneObject& root) -> MiniGameManager& {
        auto& game = root.Add<TemplateMiniGameManager>();
        game._switches = switches;
        game._gameScore = kPrize;
        game._hasFailScreen = true;
        return game;
    };
    const auto scene = [](SceneObject& root) {
        SceneObject& stage = root.AddChild("Stage");
        stage.Add<MiniGameSceneBridgingManager>().Camera = stage.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    };
    return {kind, manager, scene};
}

void GameFixture::LoadMainScene(const std::vector<std::string>& order) {
    // Each name is quoted and joined by commas, so Ga and Ab become "Ga","Ab".
    GameConfig::LevelOrderParser(fmt::format("\"{}\"", fmt::join(order, "\",\"")));
    Content::RegisterMainScene(_games);
    Scenes::Load(Content::kMainScene, Scenes::Mode::Single);
    RunFrames();
}

void GameFixture::StartGame(const std::vector<std::string>& order) {
    LoadMainScene(order);
    // One more frame, in which the first mini-game's scene loads.
    RunFrames();
}

void GameFixture::Press(const std::string& name) {
    const SceneObject* element = Scenes::FindObject(name);
    // A failed assertion leaves only `Press`; the calling test runs on.
    ASSERT_TRUE(element) << name << " is not on show";
    Tap(ScreenRect(*element).Center());
}

std::string GameFixture::TextOf(const std::string& name) {
    const SceneObject* label = Scenes::FindObject(name);
    return label ? label->Require<Text>().text : "";
}

double GameFixture::SecondsUntil(const std::function<bool()>& done) {
    const double start = Clock::RealTime();
    // If `done` never holds, a failure is recorded and the time waited is still returned.
    EXPECT_TRUE(RunUntil(done));
    return Clock::RealTime() - start;
}
