/*
 * Builds a sand bed that is raked by dragging, with an island and falling petals around it.
 * BuildScene makes the canvas first, because the touch input is attached to it, and then hands
 * that one input both to the rake and to the button that switches views. The rake's tooth objects
 * are what the sand's tracks are given to follow. Two cameras share a starting pose and are
 * enabled in turn.
 */
#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/prototypes/prototypes.h"
#include "content/prototypes/zen_garden_models.h"
#include "engine/geometry/model.h"
#include "minigames/zen_garden/arc_ball.h"
#include "minigames/zen_garden/curve_controller.h"
#include "minigames/zen_garden/sand_tracks.h"
#include "minigames/zen_garden/zen_rake_controller.h"

namespace Content::ZenGarden {
namespace {

using namespace Assets::MiniGame::ZenGarden;

const CameraPose kRakingView{.distance = 9.4f, .pitch = 48};

void AddIsland(SceneObject& root) {
    const Pattern moss{.kind = Pattern::Kind::Grit, .color = Color::Hex(0x4FB868, 0.25f), .scale = 70};
    // The stage is given a floor of size 0, so this island is the ground of the scene.
    AddMesh(root, "Island", MeshCache::Get("zen/island", IslandMesh), {}, Share(Material{.pattern = moss}))
        .castShadows = false;
    AddMesh(root, "Garden", MeshCache::Get("zen/garden", GardenMesh));
    AddParticles(root, "Petals", {-1, 1.1f, 2.3f}, {0.6f, -0.2f, -1},
                 {.mesh = FlakeMesh(),
                  .rate = 2.5f,
                  .loop = true,
                  .shape = EmitterShape::Cone(35, 0.4f),
                  .lifetime = {3.0f, 5.0f},
                  .speed = {0.3f, 0.6f},
                  .size = {0.07f, 0.1f},
                  .spin = {60, 160},
                  .colors = {Color::Hex(0xFFB8D4)},
                  .gravity = 0.1f,
                  .floorY = 0.02f});
    auto& curve = root.AddChild("Curve").Add<CurveController>();
    curve.CurveOrigin = curve.Object();
    curve.y = -0.3f;
    curve.falloff = 2.7f;
}

void AddSandAndRake(SceneObject& root, ZenRakeInputManager& input) {
    const MeshPtr sheet = MeshCache::Get("zen/sand", [] {
        Model model;
        model.Add(Shape::Grid(Vector2(kBedSide)), Finish::Matte(Color::Hex(0xFFF0CC)));
        return model.Merged();
    });
    const Pattern grains{.kind = Pattern::Kind::Grit, .color = Color::Hex(0xC9A56B, 0.16f), .scale = 90};
    auto& tracks = AddMesh(root, "Sand", sheet, {}, Share(Material{.pattern = grains})).Object().Add<SandTracks>();
    // The same side as the sheet's mesh above; the two must stay equal for the furrows to lie
    // where the teeth pass.
    tracks.Side = kBedSide;
    // Half the spacing, 0.08, lets the furrows of neighbouring teeth just meet.
    tracks.FurrowRadius = kToothSpacing / 2;

    SceneObject& rake = AddMesh(root, "Rake", MeshCache::Get("zen/rake", RakeMesh), {0, 0, 0.6f}).Object();
    // Spreads the teeth evenly about the rake's middle: five of them stand at x = -0.32, -0.16, 0,
    // 0.16 and 0.32, the same places as in RakeMesh. As children of the rake they move with it.
    for (int i = 0; i < kTeeth; ++i)
        tracks.Teeth.push_back(rake.AddChild("Tooth", {(i - (kTeeth - 1) / 2.0f) * kToothSpacing, 0, 0}));
    auto& controller = rake.Add<ZenRakeController>();
    controller._inputManager = input;
    // The marker hangs from the root and not from the rake, so moving the rake doesn't drag it
    // along.
    controller._targetPosWithoutLerp = root.AddChild("Marker");
    controller.CharacterModel = rake;
    // The stack of stones behind the bed.
    controller.Target = root.AddChild("Target", {0.1f, 0, 2.15f});
    // So that the rake keeps pace with the finger.
    controller._stepSize = 0.004f;
    controller._yMin = -1.2f;
    controller._yMax = 1.1f;
}

/// Raking and looking around both want the finger, so a button switches between them.
void AddViewSwitch(SceneObject& root, Canvas& canvas, Camera& raking, ZenRakeInputManager& input) {
    Camera& orbiting = AddCamera(root, kRakingView);
    // The orbit camera starts disabled, so that the scene opens in the raking view.
    orbiting.SetEnabled(false);
    auto& ball = orbiting.Object().SetName("OrbitCamera").Add<ArcBall>();
    ball.minRadius = 6;
    ball.targetRadius = 14;
    ball.maxRadius = 24;
    // Finds the text by the name that AddPrototypeCanvas gives it. The result is used without a
    // check, so the two names must change together.
    Text& caption = canvas.Object().Find("Caption")->Require<Text>();
    const Layout corner = Layout::At(Anchor::kTopRight, {-105, -110}, Vector2(Look::kButtonSize));
    Look::IconButton(canvas.Object(), "LookAroundButton", corner, "icons/orbit.svg").Clicked.Subscribe(ball, [&] {
        // Taken before anything is switched, this is the state to go to; the cameras, the input
        // and the caption all follow from it.
        const bool looking = !orbiting.IsEnabled();
        ball.TakeOverFrom(raking.Object().Position());
        orbiting.SetEnabled(looking);
        raking.SetEnabled(!looking);
        // With the input's object inactive, a drag turns the view and leaves the sand as it is.
        input.Object().SetActive(!looking);
        caption.text = looking ? "Look Around!" : "Rake The Sand!";
    });
}

}  // namespace

void BuildScene(SceneObject& root) {
    Camera& camera = AddLoneStage(root, {.camera = kRakingView, .floorSize = 0}, Sweep(Palette::kPeach));
    AddIsland(root);
    Canvas& canvas = AddPrototypeCanvas(root, "Zen Garden", "Rake The Sand!", {0, -300});
    auto& input = AddTouchInput<ZenRakeInputManager>(canvas);
    AddSandAndRake(root, input);
    AddViewSwitch(root, canvas, camera, input);
}

}  // namespace Content::ZenGarden
