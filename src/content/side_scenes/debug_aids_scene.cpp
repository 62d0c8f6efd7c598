/*
 * Builds a yard with a trampoline and a bouncing ball for trying out the debug helpers: an
 * orbiting camera, slow motion, a frame rate display and a change of view size. BuildDebugAids
 * makes a showroom, fills its world, attaches the helpers to its camera and to root, and adds a
 * tray of two buttons. The buttons' actions hold references to scene objects, so those must live
 * as long as the tray.
 */
#include "content/rewards/reward_kit.h"
#include "content/side_scenes/scenery.h"
#include "content/side_scenes/side_scenes.h"
#include "core/debug/debug_aids.h"
#include "core/debug/debug_cameras.h"
#include "core/debug/debug_labels.h"

namespace Content::SideScenes {

namespace {

constexpr int kMostTiles = 9;
constexpr int kTileStep = 3;

Mesh YardMesh() {
    Model model;
    Scenery::AddIsland(model, {3.5f, 3.5f}, Palette::kGreen, Color::Hex(0xB87A4B));
    model.Add(Scenery::RoundTree(Palette::kTeal)).Scaled(2.2f).At({1.6f, 0, 2});
    model.Add(Scenery::Fir(Palette::kTeal)).Scaled(2.4f).At({-2.2f, 0, 1.3f});
    model.Add(Scenery::Boulder(Palette::kSteel)).Scaled(1.8f).At({1.7f, 0, -2});
    model.Add(Shape::Cylinder(1.25f, 0.1f), Finish::Rubber(Palette::kInk)).At({0, 0.5f, 0});
    model.Add(Shape::Torus(1.3f, 0.16f), Finish::Plastic(Palette::kBlue)).At({0, 0.52f, 0});
    // One leg at the ring's radius of 1.3, copied every 60 degrees.
    model.Add(Shape::Rod({1.3f, 0, 0}, {1.3f, 0.5f, 0}, 0.07f), Finish::Steel()).Around(Axis::Y, 6);
    return model.Merged();
}

/// It bounces in game time, to show the slow motion.
void AddBall(SceneObject& world) {
    const MeshPtr mesh = MeshCache::Get("beach ball", [] {
        Model model;
        // The sine changes sign every 60 degrees, which makes six stripes of alternating colour.
        model.Add(Shape::Sphere(0.7f, 24), Finish::Glossy(Palette::kWhite)).FacesColored([](Vector3 at) {
            return std::sin(std::atan2(at.x, at.z) * 3) > 0 ? Palette::kCoral : Palette::kYellow;
        });
        return model.Merged();
    });
    SceneObject& ball = AddMesh(world, "Ball", mesh, {0, 1.2f, 0}).Object().SetLocalEulerAngles({30, 0, 20});
    Tween::MoveLocal(ball, Axis::Y, 4, 0.55f).Ease(Ease::OutQuad).PingPong();
    Tween::Turn(ball, Math::kUp, 360, 2).Repeat();
}

}  // namespace

void BuildDebugAids(SceneObject& root) {
    const StageSetup setup{.camera = {.distance = 19, .pitch = 30}};
    const Rewards::Showroom showroom =
        Rewards::AddShowroom(root.AddChild("DebugAids"), setup, Palette::kWhite, Palette::kSky);
    SceneObject& world = showroom.world.SetLocalPosition({0, -400, 0});
    AddMesh(world, "Yard", MeshCache::Get("debug yard", YardMesh));
    AddBall(world);

    Camera& camera = showroom.camera;
    camera.orthographicSize = 7;
    auto& orbit = camera.Object().Add<CameraOrbit>();
    orbit.target = world;
    // Starts at the stage's own distance of 19, within the limits below, so the two views agree
    // when orbiting begins.
    orbit.distance = setup.camera.distance;
    orbit.distanceMin = 10;
    orbit.distanceMax = 26;
    orbit.xSpeed = 0.5f;
    auto& sizer = camera.Object().Add<CameraMovement>();
    sizer._camera = camera;

    root.AddChild("FrameRate").Add<FPSDisplay>();
    root.AddChild("GameName").Add<GameNameGuiDisplay>()._emptyLines = 8;
    Look::Label(showroom.canvas.Object(), "Help", Layout::At(Anchor::kBottom, {0, 270}, {960, 120}),
                "Right mouse button: orbit.  Wheel: zoom.", 44);

    // Decides by the clock and not by a flag of its own: at normal speed it asks for slow motion,
    // at any other speed it asks to end it.
    const Action slow = [&toggler = root.Add<SlowmoToggler>()] { toggler.Slowmo(Clock::TimeScale() == 1); };
    const Action widen = [&camera, &sizer, tiles = 0]() mutable {
        // Steps through 3, 6, 9 and back to 0, since 12 % 12 is 0. The count lives in the lambda,
        // hence mutable, and 0 means the perspective view.
        tiles = (tiles + kTileStep) % (kMostTiles + kTileStep);
        camera.orthographic = tiles > 0;
        sizer.ChangeSize(tiles);
        Console::Log("Opened tiles:", tiles);
    };
    AddTray(root, {{"Slow Motion", slow}, {"Wider View", widen}}, showroom.canvas.depth);

    ReplaceLevel(showroom.light);
}

}  // namespace Content::SideScenes
