/*
 * Builds the crushing game: a belt carries items out of a hood and under a press, with a camera, a
 * progress bar and a tapping hand around it. Game hands out two builders. BuildScene makes what
 * the levels share, such as the stage, the machine and the input, while BuildManager lists levels
 * as templates that add a belt line and a press when they run. The constants below bind these
 * parts together, since frame, belt, items, press and pooler are placed from the same heights and
 * z values. Meshes are cached by name, so a builder behind a name must give the same shape each
 * time.
 */
#include "content/crusher/crusher.h"

#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/common/stage.h"
#include "content/crusher/crushables.h"
#include "content/screens/mini_game_widgets.h"
#include "engine/geometry/model.h"
#include "engine/physics/physics.h"
#include "minigames/crusher/conveyor.h"
#include "minigames/crusher/crushing_things_minigame_manager.h"

namespace Content::Crusher {
namespace {

using namespace MiniGame::CrushThings;
using namespace MiniGame::Squeezer::Squeezer_Scripts;
using namespace CrushingThings_Scripts;
using namespace Palette;

// The belt's top is at height 0 and runs towards -z, under the press at the origin.
constexpr int kPrize = 60;
constexpr float kFloorY = -0.95f;
constexpr float kBeltWidth = 1.5f;
constexpr float kBeltLength = 13;
// The belt runs from z 5.5, just behind the hood, to -7.5: the middle at -1 plus and minus half of
// 13.
constexpr float kBeltMiddleZ = -1;
// Sets both the repeats of the belt's texture and its scroll speed, so the drawn slats keep pace
// with the items: at 1.15 metres a second the texture runs 2.3 slats a second.
constexpr float kSlatsPerMetre = 2;
constexpr float kHoodZ = 4.2f;
constexpr float kHeadY = 2.85f;
// World height of the plate's underside at rest. An item's collider ends at about 0.96, so items
// pass below with half a metre to spare.
constexpr float kPlateRestY = 1.45f;
// World height of the underside at the bottom of the stroke, 1.33 below rest.
constexpr float kPlateBottomY = 0.12f;
constexpr float kCameraYaw = -30;
// Used for the item's trigger and for the pooler's place. The two must agree, or items would come
// back at the wrong spot.
constexpr float kItemDepth = 0.6f;
/// An item leaves the line after this many crushes, so a line of four or more always yields the twenty.
constexpr int kStages = LinePooler::kMostCrushesToRespawn + 1;
constexpr Color kFrame = Color::Hex(0x4D8DFF);

void AddConveyorFrame(Model& model) {
    // Middle of a side rail: half the belt, 0.75, plus 0.08 gives 0.83. The rail is 0.2 wide, so
    // it overlaps the belt's edge by 0.02 and leaves no slit.
    const float side = kBeltWidth / 2 + 0.08f;
    model.Add(Shape::RoundedBox({0.2f, 0.42f, kBeltLength}, 0.08f), kFrame)
        .At({side, -0.13f, kBeltMiddleZ})
        .Mirrored(Axis::X);
    // Eleven caps from z -4.4 to 3.6, set on the rail's outer face at 0.83 + 0.1. Unlike the rail
    // and the legs they are not mirrored, so they sit on the +x side alone.
    model.Add(Shape::Cylinder(0.09f, 0.06f, 0.02f, 10), Finish::Steel())
        .Turned({0, 0, 90})
        .At({side + 0.1f, -0.13f, -4.4f})
        .Repeated(11, {0, 0, 0.8f});
    // A leg is 0.7 high with its middle 0.35 above the floor, so it stands on the floor and ends
    // at -0.25, inside the rail, whose underside is at -0.34.
    model.Add(Shape::RoundedBox({0.18f, 0.7f, 0.24f}, 0.05f, 1), kInk.Lighter(0.15f))
        .At({side, kFloorY + 0.35f, -4})
        .Repeated(4, {0, 0, 2.4f})
        .Mirrored(Axis::X);
    model.Add(Shape::RoundedBox({2.15f, 1.85f, 1.7f}, 0.3f, 3), kYellow).At({0, 0.65f, kHoodZ + 0.1f});
    // The hood is a closed box with no opening cut into it. This dark panel lies in its front
    // face, at kHoodZ + 0.1 - 0.85, and passes for the mouth the items come out of.
    model.Add(Shape::Extrude(Outlines::Rectangle({kBeltWidth, 1.45f}, 0.22f), 0.06f, 0.02f), Finish::Matte(kInk))
        .At({0, 0.52f, kHoodZ - 0.75f});
    model.Add(Shape::Capsule(0.16f, 0.5f), Finish::Glossy(kCoral)).At({0, 1.62f, kHoodZ - 0.2f});
}

Mesh MachineMesh() {
    Model model;
    AddConveyorFrame(model);
    model.Add(Shape::RoundedBox({1.1f, 0.3f, 1.4f}, 0.1f), kInk.Lighter(0.15f)).At({-1.5f, kFloorY + 0.15f, 0});
    // The column fills the height from floor to head: 3.8 high, with its middle at 0.95.
    model.Add(Shape::RoundedBox({0.7f, kHeadY - kFloorY, 0.9f}, 0.16f, 3), kCoral)
        .At({-1.4f, (kHeadY + kFloorY) / 2, 0});
    model.Add(Shape::RoundedBox({2.5f, 0.8f, 1.2f}, 0.24f, 4), kCoral).At({-0.6f, kHeadY, 0});
    model.Add(Shape::Cylinder(0.42f, 1.3f, 0.08f, 24), kInk.Lighter(0.15f)).At({0, kHeadY, 0});
    model.Add(Shape::Cylinder(0.075f, 0.06f, 0.02f, 6), Finish::Steel())
        .Turned({90, 0, 0})
        .At({-1.45f, kHeadY, -0.61f})
        .Repeated(2, {0.35f, 0, 0});
    // The emblem and the two bolts above sit at z -0.61, a hair in front of the head's face at
    // -0.6, so that they are not buried in it.
    model
        .Add(Shape::Extrude(
                 {{0.1f, 0.27f}, {-0.17f, -0.05f}, {-0.02f, -0.05f}, {-0.1f, -0.27f}, {0.17f, 0.07f}, {0.03f, 0.07f}},
                 0.05f, 0),
             kYellow)
        .At({0, kHeadY, -0.61f});
    model.Add(Shape::Tube({{-0.3f, kHeadY + 0.52f, 0}, {-0.8f, kHeadY + 0.7f, 0}, {-1.35f, kHeadY + 0.36f, 0}}, 0.07f),
              Finish::Rubber(kYellow));
    return model.Baked(0.5f);
}

MeshRenderer& AddBelt(SceneObject& level) {
    // One slat is 16 pixels long: a dark pixel for the gap, a light one for the edge, and the
    // plain colour for the rest.
    Bitmap slat({1, 16}, {72, 70, 112, 255});
    slat.At(0, 0) = {43, 35, 80, 255};
    slat.At(0, 1) = {96, 95, 140, 255};
    const TexturePtr texture = Texture::FromBitmap(std::move(slat));
    // Needed because the sheet shows the image 26 times, 13 metres at 2 slats each, and the line
    // scrolls it further. Without it the slats could not tile.
    texture->repeat = true;
    const MeshPtr sheet = MeshCache::Get("crusher/belt", [] { return Shape::Grid({kBeltWidth, kBeltLength}); });
    return AddMesh(level, "Belt", sheet, {0, 0, kBeltMiddleZ},
                   Share(Material{.texture = texture, .textureScale = {1, kBeltLength * kSlatsPerMetre}}));
}

CrushedParticles AddExplosion(SceneObject& item, const Crushable& kind, int stage) {
    // Crumbs shrink with each crush: 0.2 at stage 0, about 0.105 at stage 2 and 0.071 at stage 4.
    const float size = 0.2f / (1 + 0.45f * stage);
    ParticleSystem& system = AddParticles(item, "Explosion", {0, 0.15f, 0}, Math::kUp,
                                          {.mesh = CrumbMesh(),
                                           .bursts = {{34}},
                                           .seconds = 0.1f,
                                           .playOnShow = false,
                                           .shape = EmitterShape::Ring(0.45f, 42),
                                           .lifetime = {0.8f, 1.5f},
                                           .speed = {1.8f, 5.0f},
                                           .size = {0.5f * size, size},
                                           .spin = {300, 900},
                                           .colors = kind.debris,
                                           .gravity = 11,
                                           .floorY = kFloorY + 0.04f});
    // Together with playOnShow being off, this keeps the burst from going off when the item
    // appears.
    system.SetEmissionEnabled(false);
    return {{system}};
}

MeshPtr ChunkMesh() {
    return MeshCache::Get("crusher/chunk", [] {
        return Shape::Slab({{-0.55f, -0.3f}, {0.15f, -0.48f}, {0.62f, 0.05f}, {0.1f, 0.5f}, {-0.4f, 0.25f}}, 0.5f,
                           0.08f);
    });
}

/// What stays on the belt: fewer and coarser pieces at first, dust at the end.
ParticleSystem& AddDebris(SceneObject& item, const Crushable& kind, int stage) {
    // More than 27 hours in seconds, so a heap outlasts any normal round instead of fading on the
    // belt.
    constexpr float kForGood = 1e5f;
    // From 0.36 at stage 0 to 0.09 at stage 4, while the burst below grows from 12 pieces to 100.
    const float size = 0.36f / (1 + 0.75f * stage);
    // The strong drag stops the pieces soon after they burst out, so they settle as a heap, and
    // followEmitter lets that heap ride along with its item. The first two stages use chunks that
    // cast shadows; later ones use crumbs without shadows, as there are many more of them.
    ParticleSystem& system = AddParticles(item, "Debris", {0, size * 0.35f, 0}, Math::kUp,
                                          {.mesh = stage < 2 ? ChunkMesh() : CrumbMesh(),
                                           .bursts = {{12 + 22 * stage}},
                                           .seconds = 0.1f,
                                           .playOnShow = false,
                                           .shape = EmitterShape::Ring(0.04f, 0),
                                           .lifetime = kForGood,
                                           .speed = {0.3f, 6.2f + 0.4f * stage},
                                           .size = {0.65f * size, size},
                                           .spin = 1e-3f,
                                           .colors = kind.debris,
                                           .drag = 12,
                                           .followEmitter = true,
                                           .castShadows = stage < 2});
    system.SetEmissionEnabled(false);
    return system;
}

// An item holds its whole model and, prepared in advance, an explosion and a debris heap for each
// stage. Its origin is on the belt's surface, so z alone places it on the line.
void AddItem(SceneObject& line, const Crushable& kind, float z) {
    SceneObject& item = line.AddChild(kind.name, {0, 0, z});
    item.Add<BoxCollider>(Vector3(0.9f, 0.95f, kItemDepth), Vector3(0, 0.48f, 0)).IsTrigger = true;
    CrushingGroup& group = item.Add<CrushedObjectBehaviour>().CrushingGroup;
    group.Object = AddMesh(item, "Model", MeshCache::Get("crusher/" + kind.name, kind.build))
                       .Object()
                       .SetLocalEulerAngles({0, -18, 0})
                       .SetLocalScale(1.1f);
    // Maps a stage number to its named field, in the order of crushing. Five fields are listed, so
    // kStages has to be five: with a smaller value this does not compile, and a larger one leaves
    // null entries that the loop would write through.
    CrushedParticles* debris[kStages] = {&group.BigParticles, &group.MediumParticles, &group.SmallParticles,
                                         &group.MicroParticles, &group.AdditionalParticles_1};
    // Links the heaps into a chain, each one's DebrisHeap pointing to the heap of the next stage.
    // Nothing points to the first heap, and the last has no Next.
    DebrisHeap* previous = nullptr;
    for (int stage = 0; stage < kStages; ++stage) {
        group.Explodes.push_back(AddExplosion(item, kind, stage));
        ParticleSystem& heap = AddDebris(item, kind, stage);
        debris[stage]->Particle = {heap};
        if (previous) previous->Next = heap;
        previous = &heap.Object().Add<DebrisHeap>();
    }
}

// Sets the items at even distances along one loop and puts the pooler at its far end. `kinds` must
// not be empty, as the spacing divides by its size.
void AddLine(SceneObject& level, const std::vector<Crushable>& kinds, float speed) {
    auto& line = level.AddChild("Line").Add<MovingLine>();
    line._direction = MovingLine::MoveDirection::Forward;
    line._processLineRenderer = AddBelt(level);
    line.Speed = speed;
    line.TextureSpeed = speed * kSlatsPerMetre;
    // Also the gap between the last item and the first one once that has come round, so the line
    // shows no seam. With four kinds it is a quarter of the loop.
    const float spacing = LinePooler::kLoopLength / kinds.size();
    // The last kind starts in the hood and the first is furthest ahead: with four kinds, three
    // quarters of a loop towards the press and beyond.
    const float firstZ = kHoodZ - spacing * (kinds.size() - 1);
    for (std::size_t i = 0; i < kinds.size(); ++i) AddItem(line.Object(), kinds[i], firstZ + spacing * i);

    // Placed so that an item which meets it, out of sight, comes back inside the hood.
    SceneObject& pooler = level.AddChild("Pooler", {0, 0.5f, kHoodZ - LinePooler::kLoopLength - 0.5f - kItemDepth / 2});
    // The box is 1 deep, so its near face is at kHoodZ - kLoopLength - 0.3. An item's front face
    // is 0.3 ahead of its middle, so they touch when the middle is exactly one loop length from
    // kHoodZ.
    pooler.Add<BoxCollider>(Vector3(kBeltWidth, 1, 1)).IsTrigger = true;
    pooler.Add<RigidBody>().MakeKinematic();
    pooler.Add<LinePooler>();
}

CrusherBehaviour& AddPress(SceneObject& level) {
    // The press moves in the mount's space. Raising the mount by this much makes a local height of
    // kBottomY come out at kPlateBottomY in the world, and taking it off again below puts the
    // resting press at kPlateRestY.
    const float mountY = kPlateBottomY - CrusherBehaviour::kBottomY;
    SceneObject& press = level.AddChild("Mount", {0, mountY, 0}).AddChild("Press", {0, kPlateRestY - mountY, 0});
    const MeshPtr plate = MeshCache::Get("crusher/plate", [] {
        Model model;
        // Half of 0.34 up, so the origin is the plate's underside. The heights of the press all
        // count from there.
        model.Add(Shape::RoundedBox({1.35f, 0.34f, 1.3f}, 0.07f), kYellow).At({0, 0.17f, 0});
        return model.Merged();
    });
    const MeshPtr ram = MeshCache::Get("crusher/ram", [] {
        Model model;
        model.Add(Shape::RoundedBox({1.22f, 0.16f, 1.17f}, 0.06f), Finish::Steel()).At({0, 0.37f, 0});
        model.Add(Shape::Cylinder(0.4f, 0.14f), kInk.Lighter(0.15f)).At({0, 0.5f, 0});
        // Reaches from 0.5 to 2.2 above the underside. With the plate at its lowest the top is at
        // 2.32, still inside the head's cylinder, which begins at 2.2, so no gap opens between
        // them.
        model.Add(Shape::Cylinder(0.26f, 1.7f, 0.04f), Finish::Steel()).At({0, 1.35f, 0});
        return model.Baked();
    });
    const Pattern hazard{.kind = Pattern::Kind::Stripes, .color = kInk, .scale = 3.2f, .axis = {1, 1, 1}};
    // The plate is a mesh of its own because the stripes would otherwise cover the steel ram too.
    AddMesh(press, "Plate", plate, {}, Share(Material{.pattern = hazard}));
    AddMesh(press, "Ram", ram);
    // Starts at the plate's underside and reaches up from it, so the plate meets an item with its
    // lower face.
    press.Add<BoxCollider>(Vector3(1.3f, 1, 1), Vector3(0, 0.5f, 0)).IsTrigger = true;
    press.Add<RigidBody>().MakeKinematic();
    auto& crusher = press.Add<CrusherBehaviour>();
    crusher._transform = press;
    crusher.CrushingVibration = press.Add<MiniGame::Squeezer::AHAPVibrator>();
    return crusher;
}

// Gives back a recipe, not a level. It copies the function pointer and the speed, since it runs
// after this call has returned, and it asks for the kinds anew each time a level is built.
Template<CrushingThingsLevelData> Level(std::vector<Crushable> (*kinds)(), float speed) {
    return [=](SceneObject& level) -> CrushingThingsLevelData& {
        AddLine(level, kinds(), speed);
        auto& data = level.Add<CrushingThingsLevelData>();
        data.Controller = AddPress(level);
        // Comes after AddPress, as the event belongs to the press that Controller now points to.
        data.Controller->OnFinished.Subscribe(AddConfetti(level, {0.6f, 0.6f, -0.8f}, 3.8f), &ParticleSystem::Play);
        return data;
    };
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<CrushingThingsMinigameManager>();
    manager._levelData = {Level(Treats, 1.15f), Level(Household, 1.4f)};
    manager._light.CustomSkyBox = Sweep(Color::Hex(0x93E3BE));
    manager._gameScore = kPrize;
    return manager;
}

/// Hangs the camera in a rig, a little to the side of where a crush shakes it to.
void RigCamera(SceneObject& camera) {
    constexpr float kRestX = CrusherBehaviour::kShakeX - 0.07f;
    // Placed so that the camera sits at kRestX along the rig's own x axis, which the shared
    // rotation turns across the picture. That leaves it 0.07 short of kShakeX. The camera must
    // already have a parent.
    SceneObject& rig = camera.Parent()->AddChild("CameraRig", camera.LocalPosition() - camera.Right() * kRestX);
    camera.SetParent(rig.SetLocalRotation(camera.LocalRotation()));
}

/// Quick taps at one place, the hand rising clear between them, and then a rest: a hold would crush only once.
std::vector<HandPhase> Taps(Vector3 place, int taps) {
    constexpr float kPressSeconds = 0.3f;
    constexpr float kLiftSeconds = 0.14f;
    constexpr float kRestSeconds = 0.7f;
    const Vector3 lifted = place + Vector3(0.15f, 0.8f, 0);
    const auto hover = [](Vector3 from, Vector3 to, float seconds) {
        return HandPhase{HandActionTypes::Free, from, to, LoopTypes::None, seconds};
    };
    // Three taps give nine phases: three presses, three lifts, two returns and the rest, which is
    // 0.9 + 0.7 + 0.7 = 2.3 seconds. One tap takes 1.14 seconds.
    std::vector<HandPhase> phases;
    for (int tap = 0; tap < taps; ++tap) {
        phases.push_back({HandActionTypes::Click, place, place, LoopTypes::None, kPressSeconds});
        phases.push_back(hover(place, lifted, kLiftSeconds));
        // No return after the last tap, because the rest that follows is spent at the lifted
        // place.
        if (tap + 1 < taps) phases.push_back(hover(lifted, place, kLiftSeconds));
    }
    phases.push_back(hover(lifted, lifted, kRestSeconds));
    return phases;
}

void BuildScene(SceneObject& root) {
    // The press stands clear of the side buttons and the bar, from 3:4 to 9:21.
    const CameraPose pose{.target = {-0.5f, 1.6f, 0.2f}, .distance = 12.4f, .pitch = 24, .yaw = kCameraYaw};
    auto& bridge = AddStage<CrushingThingsBridgingManager>(
        root, {.camera = pose, .floor = {0, kFloorY, 0}, .floorSize = 16, .sunYaw = 30, .sunPitch = 44});
    RigCamera(bridge.Camera->Object());
    FrameByShape(*bridge.Camera, {.squat = 42, .usual = 40, .tall = 36});
    AddMesh(bridge.Object(), "Machine", MeshCache::Get("crusher/machine", MachineMesh));
    bridge.InputManager = AddTouchInput<SqueezerInputManager>(*bridge.Canvas);
    bridge.BarBehaviour = bridge.Object().Add<CrusherThingsCanvarBarBehaviour>();
    bridge.BarBehaviour->_canvasBar = {AddCountingBar(bridge.Canvas->Object(), "0%")};
    // On the press's plate, far enough in that the hand stays on a tall screen.
    const Vector3 press{0.8f, 0.35f, 0.35f};
    AddTouchHint(bridge, Taps(press, 3));
    // Once the bar is full, a single tap, over and over until it comes.
    TouchHint& lastTap = AddTouchHint(bridge, Taps(press, 1));
    // Starts hidden, so that the two hands do not tap at once. The bridge is given a handle to it
    // for the end of the level.
    lastTap.Object().SetName("LastTapHint").SetActive(false);
    bridge.LastTapHint = lastTap;
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::CrushingThings, BuildManager, BuildScene};
}

}  // namespace Content::Crusher
