#include "content/squeezer/squeezer.h"

#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/screens/mini_game_widgets.h"
#include "content/squeezer/squeezables.h"
#include "engine/deform/deformers.h"
#include "engine/geometry/model.h"
#include "minigames/squeezer/pressure_gauge.h"
#include "minigames/squeezer/squeezer_minigame_manager.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::Squeezer {
namespace {

using namespace MiniGame::Squeezer;
using namespace Squeezer_Scripts;
using namespace Palette;

constexpr int kPrize = 40;
constexpr float kBaseY = 0.36f;
constexpr float kAnvilY = 0.48f;
constexpr float kPlateStartY = 2.25f;
constexpr float kBeamY = 3.3f;
constexpr float kPostX = 1.3f;
constexpr float kPressSpeed = 0.36f;
/// Longer than any level lasts.
constexpr float kForGood = 600;
constexpr Color kHousing = Color::Hex(0x444A8C);

void AddGauge(Model& model, Vector3 middle) {
    model.Add(Shape::Cylinder(0.33f, 0.14f, 0.04f, 28), Finish::Steel()).Turned({90, 0, 0}).At(middle);
    const Vector3 face = middle - Vector3(0, 0, 0.07f);
    model.Add(Shape::Cylinder(0.27f, 0.02f, 0.005f, 28), Finish::Matte(kWhite)).Turned({90, 0, 0}).At(face);
    const Color zones[] = {kCoral, kYellow, kGreen};
    for (int i = 0; i < 3; ++i) {
        model.Add(Shape::Torus(0.2f, 0.028f, 24, 6, 72), zones[i])
            .Turned({-90, 0, 0})
            .Turned({0, 0, -24 + 78.0f * i})
            .At(face);
    }
}

Mesh FrameMesh() {
    Model model;
    model.Add(Shape::RoundedBox({3.1f, 0.3f, 2.3f}, 0.12f, 3), kHousing).At({0, kBaseY - 0.15f, 0});
    model.Add(Shape::Cylinder(0.18f, 0.1f, -1, 12), Finish::Rubber(kInk))
        .At({1.25f, 0.05f, 0.85f})
        .Mirrored(Axis::X)
        .Mirrored(Axis::Z);
    model.Add(Shape::Cylinder(1.0f, 0.14f, 0.04f, 40), Finish::Steel()).At({0, kAnvilY - 0.07f, 0});
    model.Add(Shape::Cylinder(0.12f, kBeamY - kBaseY), Finish::Steel())
        .At({kPostX, (kBeamY + kBaseY) / 2, 0})
        .Mirrored(Axis::X);
    for (const float y : {kBaseY + 0.08f, kBeamY - 0.36f}) {
        model.Add(Shape::Cylinder(0.2f, 0.17f, 0.05f), kYellow).At({kPostX, y, 0}).Mirrored(Axis::X);
    }
    model.Add(Shape::RoundedBox({3.1f, 0.6f, 0.9f}, 0.17f, 4), kCoral).At({0, kBeamY, 0});
    model.Add(Shape::Cylinder(0.42f, 1.04f, 0.07f, 28), kHousing).At({0, kBeamY + 0.04f, 0});
    model.Add(Shape::Cylinder(0.15f, 0.14f, 0.03f, 6), Finish::Steel())
        .At({kPostX, kBeamY + 0.35f, 0})
        .Mirrored(Axis::X);
    model.Add(Shape::Cylinder(0.07f, 0.06f, 0.02f, 6), Finish::Steel())
        .Turned({90, 0, 0})
        .At({0.75f, kBeamY, -0.46f})
        .Repeated(2, {0.45f, 0, 0})
        .Mirrored(Axis::X);
    model.Add(Shape::Tube({{0.3f, kBeamY + 0.42f, 0}, {0.6f, kBeamY + 0.56f, 0}, {0.9f, kBeamY + 0.28f, 0}}, 0.055f),
              Finish::Rubber(kTeal));
    model.Add(Shape::Cylinder(0.11f, 0.09f, 0.035f), Finish::Glossy(kGreen)).At({1.25f, kBaseY + 0.03f, -0.88f});
    model.Add(Shape::Cylinder(0.11f, 0.09f, 0.035f), Finish::Glossy(kCoral)).At({-1.25f, kBaseY + 0.03f, -0.88f});
    AddGauge(model, {0, kBeamY + 0.03f, -0.5f});
    return model.Baked();
}

/// A blot of radius about 1.
Mesh Splat(float thickness) {
    constexpr int kPoints = 14;
    Contour outline;
    for (int i = 0; i < kPoints; ++i) {
        const float angle = Math::kTau * i / kPoints;
        const float reach = i % 2 ? 0.86f : 1.04f + 0.07f * std::sin(i * 2.3f);
        outline.push_back(Vector2(std::cos(angle), std::sin(angle)) * reach);
    }
    return Shape::Slab(Outlines::Smoothed(outline, 3), thickness, thickness * 0.45f);
}

/// Juice over the anvil, down the front of the base and on the floor.
Mesh PuddleMesh() {
    const Finish wet = Finish::Glossy(kWhite);
    Model model;
    model.Add(Shape::Cylinder(1.03f, 0.18f, 0.06f, 32), wet).At({0, kAnvilY - 0.06f, 0});
    model.Add(Splat(0.06f), wet).Scaled({1.22f, 1, 1.06f}).At({0, kBaseY + 0.01f, 0});
    for (const Vector2& drip :
         {Vector2(-0.5f, 0.2f), Vector2(-0.08f, 0.02f), Vector2(0.12f, 0.16f), Vector2(0.5f, 0.02f)}) {
        model.Add(
            Shape::Tube({{drip.x, kBaseY - 0.01f, -0.9f}, {drip.x, kBaseY - 0.04f, -1.11f}, {drip.x, drip.y, -1.14f}},
                        0.065f),
            wet);
    }
    model.Add(Splat(0.05f), wet).Scaled({0.85f, 1, 0.45f}).At({0.15f, 0.02f, -1.35f});
    model.Add(Splat(0.05f), wet).Scaled({0.22f, 1, 0.2f}).At({-1.0f, 0.02f, -1.6f});
    return model.Merged();
}

/// Each system pours out its rate for a moment, besides the one particle that the press asks of it.
std::vector<Handle<ParticleSystem>> AddBurst(SceneObject& level, const Squeezable& thing) {
    const Vector3 waist{0, kAnvilY + 0.35f, 0};
    const ParticleSettings juice{.mesh = DropletMesh(),
                                 .rate = 480,
                                 .seconds = 0.3f,
                                 .playOnShow = false,
                                 .shape = EmitterShape::Ring(0.75f, 42),
                                 .lifetime = {0.6f, 1.3f},
                                 .speed = {1.0f, 5.2f},
                                 .size = {0.05f, 0.17f},
                                 .colors = {thing.juice, thing.juice.Lighter(0.3f)},
                                 .gravity = 9,
                                 .floorY = 0.04f};
    const ParticleSettings pieces{.mesh = thing.piece,
                                  .rate = 170,
                                  .seconds = 0.12f,
                                  .playOnShow = false,
                                  .shape = EmitterShape::Ring(0.8f, 58),
                                  .lifetime = kForGood,
                                  .speed = {2.0f, 3.6f},
                                  .size = {0.7f * thing.pieceSize, 1.25f * thing.pieceSize},
                                  .spin = {200, 600},
                                  .colors = thing.pieceColors,
                                  .gravity = 9,
                                  .floorY = 0.09f,
                                  .castShadows = true};
    const ParticleSettings puddle{.mesh = MeshCache::Get("squeezer/puddle", PuddleMesh),
                                  .playOnShow = false,
                                  .lifetime = kForGood,
                                  .speed = 0,
                                  .size = 1,
                                  .colors = {thing.juice},
                                  .sizeOverLife = {{0, 0.8f}, {0.4f / kForGood, 1}}};
    return {AddParticles(level, "Juice", waist, Math::kUp, juice),
            AddParticles(level, "Pieces", waist, Math::kUp, pieces),
            AddParticles(level, "Puddle", {}, Math::kUp, puddle)};
}

/// A disc of yellow and ink wedges, twisted so that they slant like warning tape.
Mesh PlateMesh() {
    constexpr int kWedges = 24;
    const auto twisted = [](Vector3 p) { return Math::Euler({0, -45 * p.y, 0}) * p; };
    const Mesh wedge =
        Shape::Lathe({{0.92f, 0}, {0.92f, 0.28f}}, {.sides = 2 * kWedges, .rounding = 0.05f, .arc = 360.0f / kWedges});
    Model model;
    model.Add(wedge, kYellow).Deformed(twisted).Around(Axis::Y, kWedges / 2);
    model.Add(wedge, kInk).Deformed(twisted).Turned({0, 360.0f / kWedges, 0}).Around(Axis::Y, kWedges / 2);
    return model.Merged();
}

/// Its origin is the middle of the plate's underside.
SceneObject& AddPress(SceneObject& level) {
    SceneObject& press = level.AddChild("Press", {0, kPlateStartY, 0});
    const MeshPtr ram = MeshCache::Get("squeezer/ram", [] {
        Model model;
        model.Add(Shape::Cone(0.62f, 0.4f, 0.16f, 0.03f, 32), Finish::Steel()).At({0, 0.35f, 0});
        model.Add(Shape::Cylinder(0.27f, 2.6f, 0, 28), Finish::Steel()).At({0, 1.6f, 0});
        return model.Merged();
    });
    // The tool, without its ram, which goes up into the beam out of sight.
    AddMesh(press, "Plate", MeshCache::Get("squeezer/plate", PlateMesh)).Object().Add<KeptClearOfBubbles>();
    // The ram ends inside the beam, however far it is drawn in.
    AddMesh(press, "Ram", ram, {}, Share(Material{.clip = ClipPlane{{0, kBeamY, 0}, Math::kUp}}));
    return press;
}

/// The needle climbs as the object is squashed and falls back when it bursts.
void AddNeedle(SceneObject& level, SqueezerController& controller, float touchY) {
    const MeshPtr mesh = MeshCache::Get("squeezer/needle", [] {
        Model model;
        model.Add(Shape::Cone(0.028f, 0.008f, 0.22f, 0, 8), kInk).At({0, 0.11f, 0});
        model.Add(Shape::Sphere(0.05f, 10), kInk);
        return model.Merged();
    });
    auto& gauge = AddMesh(level, "Needle", mesh, {0, kBeamY + 0.03f, -0.61f}).Object().Add<PressureGauge>();
    gauge.Press = controller;
    gauge.TouchY = touchY;
}

Template<SqueezerLevelData> Level(Squeezable (*make)()) {
    return [make](SceneObject& level) -> SqueezerLevelData& {
        const Squeezable thing = make();
        SceneObject& object = AddMesh(level, "Object", thing.mesh, {0, kAnvilY, 0}, thing.material).Object();
        // The piece being played.
        object.Add<KeptClearOfBubbles>();
        SceneObject& press = AddPress(level);
        auto& squash = press.Add<SquashDeformer>();
        squash.floor = object;
        squash.height = thing.height;
        squash.widest = 1.55f;
        object.Add<Deformable>().deformers = {squash};

        auto& controller = press.Add<SqueezerController>();
        controller.Speed = kPressSpeed;
        controller.SqueezePoint = kAnvilY + thing.height * thing.burstsAt;
        controller.DisablePoint = thing.survives ? 0 : controller.SqueezePoint;
        controller.LimitY = kAnvilY + (thing.survives ? 0.2f : 0.07f);
        controller._particles = AddBurst(level, thing);
        controller.SqueezedObject = object;
        controller._ahapVibrator = press.Add<AHAPVibrator>();
        AddNeedle(level, controller, kAnvilY + thing.height);

        ParticleSystem& confetti = AddConfetti(level, {0, 1.2f, -0.6f}, 3.2f);
        controller.SqueezeFinished.Subscribe(confetti, &ParticleSystem::Play);
        auto& data = level.Add<SqueezerLevelData>();
        data.Controller = controller;
        return data;
    };
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<SqueezerMinigameManager>();
    manager._levelData = {Level(Orange), Level(RubberDuck), Level(Watermelon)};
    manager._light.CustomSkyBox = Sweep(kLilac);
    manager._gameScore = kPrize;
    return manager;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<SqueezerBridgingManager>(
        root, {.camera = {.target = {0, 1.72f, 0}, .distance = 9.9f, .pitch = 15, .yaw = -12},
               .floorSize = 9,
               .sunPitch = 36});
    AddMesh(bridge.Object(), "Frame", MeshCache::Get("squeezer/frame", FrameMesh));
    bridge.InputManager = AddTouchInput<SqueezerInputManager>(*bridge.Canvas);
    const HandPhase hint{.action = HandActionTypes::Click, .from = {0.75f, 1.0f, -1.2f}, .seconds = 1.4f};
    AddTouchHint(bridge, hint);
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::Squeezer, BuildManager, BuildScene};
}

}  // namespace Content::Squeezer
