/*
 * Drives a zen garden, a ball pit and a soap slicer by feeding finger events between playtest
 * steps, then reads positions, bounds and text straight from the scene objects. `Swipe` does a
 * whole press, move and release; tests that need the state at the moment of release feed the
 * events themselves. Scene objects are mostly found by name, and each test starts the scene it
 * needs.
 */
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "minigames/ball_pit/ball_pit_controller.h"
#include "minigames/ball_pit/ball_pit_manager.h"
#include "minigames/zen_garden/sand_tracks.h"
#include "minigames/zen_garden/zen_rake_controller.h"
#include "playtest/sight.h"
#include "support/engine_fixture.h"
#include "support/playtest_fixture.h"

using namespace MiniGame::BallPool;

class PrototypesTest : public PlaytestFixture {
protected:
    // The lookup result is dereferenced unchecked, so the name must exist in the running scene.
    static SceneObject& Named(const char* name) { return *Scenes::FindObject(name); }

    // Steps before each move, so the press gets a frame of its own. With 12 frames, move k lands
    // k/12 of the way and the last exactly on `to`; the two pauses let that last move and then the
    // release be processed.
    void Swipe(Vector2 from, Vector2 to, int frames = 12) {
        Input::Feed::FingerDown(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            _playtest->Step();
            Input::Feed::FingerMove(0, Math::Lerp(from, to, static_cast<float>(frame) / frames));
        }
        RunSeconds(0.05);
        Input::Feed::FingerUp(0);
        RunSeconds(0.05);
    }
};

TEST_F(PrototypesTest, EachSurvivesTheMonkey) {
    for (const char* scene : {"zen-garden", "ball-pit", "soap-slicer"}) {
        StartScene(scene, BotKind::Monkey);
        RunSeconds(5);
    }
}

TEST_F(PrototypesTest, TheRakeStaysInItsBedAndLeavesFurrows) {
    StartScene("zen-garden");
    EXPECT_LT(RenderSettings::Current().bend.y, 0);
    const auto& sand = *Scenes::Find<Assets::MiniGame::ZenGarden::SandTracks>();
    Swipe({540, 1200}, {540, 300});
    RunSeconds(0.5);
    // The first swipe keeps to the middle of the screen, so the sand is dug at x = 0 and still
    // exactly flat at x = 1.
    EXPECT_LT(sand.HeightAt({0, -0.4f}), -0.9f);
    EXPECT_EQ(sand.HeightAt({1, -0.4f}), 0);

    Swipe({100, 900}, {1000, 900});
    RunSeconds(0.5);
    const SceneObject& rake = Named("Rake");
    EXPECT_THAT(rake.Position(), IsNear(Vector3(1, 0, -1.2f), 0.01f));
    EXPECT_THAT(rake.Forward(), IsNear(Math::Normalized(Named("Target").Position() - rake.Position()), 0.01f));
}

TEST_F(PrototypesTest, TheRakeKeepsUpAndTheLookGlidesAsFarAtAnyFrameRate) {
    std::vector<float> rakeTrails, glides;
    for (const double fps : kFrameRates) {
        StartScene("zen-garden");
        const auto& rake = *Scenes::Find<Assets::MiniGame::ZenGarden::ZenRakeController>();
        Stroke({540, 700}, {540, 1000}, 0.5, 1 / fps);
        // Measured before the finger lifts: the model may trail the unsmoothed target by less than
        // 0.01 at each frame rate.
        rakeTrails.push_back(glm::distance(rake.CharacterModel->Position(), rake._targetPosWithoutLerp->Position()));
        Input::Feed::FingerUp(0);
        RunSeconds(0.1, 1 / fps);

        const Vector2 button = ScreenPointOf(Named("LookAroundButton"));
        // Equal ends and a single move make this swipe a tap.
        Swipe(button, button, 1);
        const SceneObject& camera = Camera::Main()->Object();
        Stroke({300, 900}, {500, 900}, 0.2, 1 / fps);
        Input::Feed::FingerUp(0);
        const Vector3 atRelease = camera.Position();
        RunSeconds(1.5, 1 / fps);
        glides.push_back(glm::distance(atRelease, camera.Position()));
    }
    EXPECT_THAT(rakeTrails, testing::Each(testing::Lt(0.01f)));
    EXPECT_THAT(glides, testing::Each(testing::FloatNear(glides[0], 0.1f * glides[0])));
}

TEST_F(PrototypesTest, LookingAroundOrbitsGlidesOutAndLeavesTheRakeAlone) {
    StartScene("zen-garden");
    const Vector2 button = ScreenPointOf(Named("LookAroundButton"));
    Swipe(button, button, 1);
    const SceneObject& camera = Camera::Main()->Object();
    const Vector3 rake = Named("Rake").Position();
    // Angle around the vertical axis through the origin: 0 with the camera on the negative z side,
    // below 0 when its x is negative there.
    const auto heading = [&] { return std::atan2(camera.Position().x, -camera.Position().z); };

    Input::Feed::FingerDown(0, {300, 900});
    for (int frame = 1; frame <= 10; ++frame) {
        _playtest->Step();
        Input::Feed::FingerMove(0, {300 + 20 * frame, 900});
    }
    _playtest->Step();
    Input::Feed::FingerUp(0);
    const float atRelease = heading();
    EXPECT_LT(atRelease, -0.3f);
    RunSeconds(1);
    const float atRest = heading();
    EXPECT_LT(atRest, atRelease - 0.1f);
    RunSeconds(0.5);
    EXPECT_NEAR(heading(), atRest, 1e-3);
    // Wherever the glide ends, the camera still looks at the origin.
    EXPECT_THAT(camera.Forward(), IsNear(-Math::Normalized(camera.Position()), 1e-3f));
    EXPECT_EQ(Named("Rake").Position(), rake);
}

TEST_F(PrototypesTest, EachToyIsFoundAtItsSixthRubAndTheBallsStayInThePit) {
    StartScene("ball-pit");
    RunSeconds(1.1);
    const BallPitManager& hunt = *Scenes::Find<BallPitManager>();
    int gameOvers = 0;
    Scenes::Find<BallPitManager>()->OnGameOver.Subscribe(*this, [&] { ++gameOvers; });
    const auto rub = [&](const ToyObject& toy, int times) {
        const Vector2 point = ScreenPointOf(toy.Object());
        // Each pass is a press of its own that travels 15 pixels and ends on the toy.
        for (int i = 0; i < times; ++i) Swipe(point - Vector2(15, 0), point, 2);
        return Named("Amount").Require<Text>().text;
    };
    // Five rubs leave 0/2 and the sixth gives 1/2. Six more on the same toy change nothing, so a
    // found toy cannot count twice or end the game.
    EXPECT_EQ(rub(*hunt._toyObject_1, 5), "0/2");
    EXPECT_EQ(rub(*hunt._toyObject_1, 1), "1/2");
    EXPECT_EQ(rub(*hunt._toyObject_1, 6), "1/2");
    EXPECT_EQ(gameOvers, 0);
    EXPECT_EQ(rub(*hunt._toyObject_2, 6), "2/2");
    EXPECT_EQ(gameOvers, 1);

    const auto& balls = Named("Balls").Children();
    // Puts one ball outside the 1.5 limit in x; a tenth of a second later it must be back among
    // the others.
    balls.front()->SetPosition({2.7f, 1, 0});
    RunSeconds(0.1);
    for (const auto& ball : balls) {
        const Vector3 place = ball->Position();
        ASSERT_TRUE(std::abs(place.x) < 1.5f && std::abs(place.z) < 2.1f && place.y > 0);
    }
}

TEST_F(PrototypesTest, TheSoapCurlsAsTheKnifeGoesDeeperAndKeepsItsShape) {
    StartScene("soap-slicer");
    const auto front = [] { return Named("Soap").Require<MeshRenderer>().WorldBounds().min.z; };
    const float whole = front();
    Swipe({540, 1200}, {540, 1080});
    const float curled = front();
    EXPECT_LT(curled, whole - 0.1f);

    // Lifting the knife and cutting again only to 1120, short of the 1080 reached before, must
    // leave the curl exactly as it was.
    Swipe({540, 1080}, {540, 1200});
    Swipe({540, 1200}, {540, 1120});
    EXPECT_EQ(front(), curled);

    Swipe({540, 1400}, {540, 100});
    EXPECT_LT(front(), curled);
    EXPECT_GT(Named("Soap").Require<MeshRenderer>().WorldBounds().min.y, 0) << "the knife stops above the board";
}
