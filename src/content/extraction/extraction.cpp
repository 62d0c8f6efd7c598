/*
 * Builds the game of picking seeds out of fruit with a knife or a spoon. BuildScene sets up the
 * board, the input and the hint once, and gives the bridge a function for each level. When run,
 * such a function makes the produce with its seeds, then the tool, and links the two to each
 * other. Taking out a seed sets off juice, finishing a part sets off sparkles, and finishing the
 * level brings the celebration. The hint is shared, so it looks up the current level's tool
 * whenever it shows.
 */
#include "content/extraction/extraction.h"

#include "content/cleaning/loose_pieces.h"
#include "content/common/effects.h"
#include "content/common/hint_demo.h"
#include "content/common/stage.h"
#include "content/extraction/produce.h"
#include "content/extraction/stroke_hint.h"
#include "content/screens/mini_game_widgets.h"
#include "core/framework/touch_hint.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/extraction/asmr_extracting_minigame_manager.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::Extraction {
namespace {

using namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated;
using namespace Palette;

constexpr int kPrize = 60;
constexpr float kFloorY = -0.12f;
constexpr float kSecondsPerTurn = 2.6f;
/// How far beyond the outermost seeds the tool may go.
constexpr float kMargin = 0.1f;
const Vector3 kRestPlace{-0.12f, 0, -1.14f};
const Vector3 kRestAngles{-12, -84, 0};
/// On the handle, near the blade or bowl.
const Vector3 kGrip{0, 0.08f, -0.22f};
/// In metres a second.
constexpr float kHintSpeed = 1.4f;
constexpr float kHintLeastSeconds = 1;
/// Past the last seed of a lane, so that the bowl or blade goes right over it.
constexpr float kHintOvershoot = 0.3f;
/// A dragging hand waits this long before each stroke and after it.
constexpr float kHintPauseSeconds = 1;
/// Longer than the tool takes to lean back to rest.
constexpr float kPutAwaySeconds = 0.3f;

const StageSetup kStage{.camera = {.target = {0, 0.25f, -0.08f}, .distance = 5.3f, .pitch = 56},
                        .floor = {0, kFloorY, 0},
                        .floorSize = 4.5f};

// Both tools have their tip at the origin, and their handle back along -z and a little raised.

Mesh KnifeMesh() {
    // Built flat and merged first, so that the 24 degree turn below tilts blade and handle as one
    // about the tip. The handle's end, 1.02 back, rises by about 0.41.
    Model knife;
    const Contour blade{{0, 0.06f}, {0.09f, -0.06f}, {0.14f, -0.24f}, {0.15f, -0.5f}, {-0.04f, -0.5f}, {-0.04f, -0.1f}};
    knife.Add(Shape::Slab(Outlines::Rounded(blade, 0.02f), 0.024f, 0.009f), Finish(kSteel, 0.85f, 0.45f));
    knife.Add(Shape::RoundedBox({0.21f, 0.07f, 0.05f}, 0.02f, 1), Finish::Steel()).At({0.05f, 0, -0.51f});
    knife.Add(Shape::RoundedBox({0.15f, 0.1f, 0.5f}, 0.045f), Finish::Glossy(kViolet)).At({0.03f, 0, -0.77f});
    knife.Add(Shape::Cylinder(0.022f, 0.11f, -1, 10), kWhite).At({0.03f, 0, -0.65f}).Repeated(3, {0, 0, -0.12f});
    Model model;
    model.Add(knife.Merged()).Turned({24, 0, 0});
    return model.Merged();
}

Mesh SpoonMesh() {
    Model model;
    const Finish steel(kSteel, 0.85f, 0.45f);
    // The outline goes up the outside and comes back down the inside, which gives the bowl its
    // thickness. Stretching it along z makes the round bowl oval.
    const Contour bowl{{0, -0.05f}, {0.09f, -0.03f}, {0.14f, 0.03f}, {0.125f, 0.035f}, {0.08f, -0.01f}, {0, -0.028f}};
    model.Add(Shape::Lathe(bowl, {.smooth = true}), steel)
        .Scaled({1, 1, 1.35f})
        .Turned({14, 0, 0})
        .At({0, 0.04f, -0.04f});
    model.Add(Shape::Tube({{0, 0.1f, -0.2f}, {0, 0.19f, -0.32f}, {0, 0.27f, -0.5f}}, 0.028f), steel);
    // Starts at the point where the thin stem ends, so the two must be changed together.
    model.Add(Shape::TaperedTube({{0, 0.27f, -0.5f}, {0, 0.44f, -0.9f}}, {0.048f, 0.075f}, {.sides = 14}),
              Finish::Glossy(kBlue));
    return model.Merged();
}

/// The two posts that a turning cob lies on.
Mesh SpitMesh() {
    Model model;
    model.Add(Shape::Cone(0.11f, 0.06f, 0.48f), Finish::Glossy(kCoral)).At({0, -0.24f, 1.24f}).Mirrored(Axis::Z);
    model.Add(Shape::Sphere(0.1f), Finish::Glossy(kCoral)).At({0, 0, 1.24f}).Mirrored(Axis::Z);
    return model.Merged();
}

void AddBoard(SceneObject& stage) {
    const MeshPtr mesh = MeshCache::Get("extraction/board", [] {
        Model model;
        const Contour outline{{-0.93f, -1.38f}, {0.93f, -1.38f}, {0.93f, 1.42f},  {0.24f, 1.42f},
                              {0.24f, 1.9f},    {-0.24f, 1.9f},  {-0.24f, 1.42f}, {-0.93f, 1.42f}};
        const Contour hole = Outlines::Moved(Outlines::Circle(0.09f), {0, 1.68f});
        // The slab is 0.12 thick and its middle is placed at half of kFloorY, so its top is at
        // height 0 and its underside on the floor.
        model.Add(Shape::Slab(Outlines::Rounded(outline, 0.22f, 5), -kFloorY, 0.035f, {hole}),
                  Finish::Wood(Color::Hex(0xC98A55)));
        return model.Merged();
    });
    const Pattern grain{
        .kind = Pattern::Kind::Wood, .color = Color::Hex(0x8A5230, 0.3f), .scale = 7, .origin = {0.2f, -0.5f, 0}};
    AddMesh(stage, "Board", mesh, {0, kFloorY / 2, 0}, Share(Material{.pattern = grain}));
    // A press must strike something to take hold of the tool.
    stage.AddChild("Ground", {0, -2, 0}).Add<BoxCollider>(Vector3(60, 0.2f, 60));
}

/// At the foot of the first lane of seeds, where the hand first takes it up.
Vector3 FirstRest(const Produce& produce) {
    // Seed positions are relative to the produce, so its origin is added to bring them into the
    // level's space. There must be at least one part.
    std::vector<Vector3> seeds;
    for (const Produce::Seed& seed : produce.parts.front()) seeds.push_back(produce.origin + seed.position);
    const ToolType tool = produce.tool == Produce::Tool::Knife ? ToolType::Knife : ToolType::Spoon;
    const std::optional<Lane> lane = LaneThrough(seeds, tool, produce.turns, produce.origin.x);
    // With no lane to be found, x falls back to kRestPlace. The height is raised by the produce's
    // own working height.
    return {lane ? lane->x : kRestPlace.x, kRestPlace.y + produce.workHeight, kRestPlace.z};
}

ASMR_ExtracterBehaviour& AddTool(SceneObject& root, const Produce& produce) {
    const bool knife = produce.tool == Produce::Tool::Knife;
    const MeshPtr mesh =
        knife ? MeshCache::Get("extraction/knife", KnifeMesh) : MeshCache::Get("extraction/spoon", SpoonMesh);
    // Used twice, for the tool and for the Rest object, which stays behind as the pose to return
    // to when the tool has moved.
    const Vector3 rest = FirstRest(produce);
    SceneObject& object = root.AddChild("Tool", rest).SetLocalEulerAngles(kRestAngles);
    AddMesh(object, "Look", mesh);
    // On the tool itself and not on its Look, so the swelling in AddGrip does not change what the
    // tool touches.
    object.Add<BoxCollider>(knife ? Vector3(0.16f, 0.32f, 0.2f) : Vector3(0.2f, 0.3f, 0.22f)).IsTrigger = true;
    auto& tool = object.Add<ASMR_ExtracterBehaviour>();
    tool.Type = knife ? ASMR_ExtracterBehaviour::Type::Knife : ASMR_ExtracterBehaviour::Type::Spoon;
    tool.initTransform = root.AddChild("Rest", rest).SetLocalEulerAngles(kRestAngles);
    tool.PlaneObj = root;
    return tool;
}

ParticleSystem& AddJuice(SceneObject& root, Color color) {
    // One system serves all the seeds of a level. At 3 drops a seed, its limit of 90 covers 30
    // seeds at the same time.
    return AddParticles(root, "Juice", {}, Math::kUp,
                        {.mesh = DropletMesh(),
                         .maxCount = 90,
                         .shape = EmitterShape::Cone(55, 0.03f),
                         .lifetime = {0.25f, 0.45f},
                         .speed = {1, 2.2f},
                         .size = {0.025f, 0.055f},
                         .colors = {color},
                         .gravity = 7});
}

void AddSeed(SceneObject& part, const Produce& produce, const Produce::Seed& seed, ParticleSystem& juice) {
    MeshRenderer& look =
        AddMesh(part, "Seed", MeshCache::Get("extraction/seed of " + produce.name, produce.seed), seed.position);
    look.tint = seed.color;
    SceneObject& object = look.Object().SetLocalRotation(seed.rotation);
    auto& piece = object.Add<ASMR_ExtractingPieceBehaviour>();
    FurnishLoosePiece(piece, produce.seedRadius);
    piece.OnExtracted.Subscribe(piece, [&object, &juice] {
        SeeOff(object, {0, 2.4f, 0});
        // The shared system has to be brought to this seed before it emits, or the drops would
        // come from wherever it was last used.
        juice.Object().SetPosition(object.Position());
        juice.Emit(3);
    });
}

void AddTurning(SceneObject& body, const std::vector<Handle<SceneObject>>& turning) {
    AnimationClip turn(kSecondsPerTurn);
    // All parts get the same keys and so turn in step with the flesh. 0 and 360 degrees are the
    // same pose, and the linear ease keeps the speed even, about 138 degrees a second, so the loop
    // shows no hitch.
    for (const auto& object : turning) turn.Rotation(*object, {{0, {}}, {kSecondsPerTurn, {0, 0, 360}, Ease::Linear}});
    Animator& animator = body.Add<Animator>();
    animator.AddState("Still").When(ASMR_ExtracterBehaviour::Rotate, false);
    animator.AddState("Turning", turn.Loop()).When(ASMR_ExtracterBehaviour::Rotate, true);
    AddMesh(body, "Spit", MeshCache::Get("extraction/spit", SpitMesh));
}

ASMR_ExtractingObjectBehaviour& AddProduce(SceneObject& root, const Produce& produce) {
    SceneObject& body = root.AddChild("Produce", produce.origin);
    auto& behaviour = body.Add<ASMR_ExtractingObjectBehaviour>();
    ParticleSystem& juice = AddJuice(root, produce.juice);
    // Each part turns by itself, so that a seed which has left it flies free.
    std::vector<Handle<SceneObject>> turning{
        AddMesh(body, "Flesh", MeshCache::Get("extraction/" + produce.name, produce.body)).Object()};
    // Declared outside the loop, so it grows from part to part. If the first part's seeds span x
    // -0.3 to 0.1 and the second's 0 to 0.5, the second part's limits are -0.4 and 0.6, and the
    // tool can still reach over the first.
    Bounds reach;
    for (const std::vector<Produce::Seed>& seeds : produce.parts) {
        // This reference holds until the next pass, when emplace_back may move the vector's
        // elements. The handler below therefore captures the sparkles and not the part.
        ObjectPart& part = behaviour.PartParents.emplace_back();
        part.Parent = turning.emplace_back(body.AddChild("Part"));
        part.PartExtracterTransform = root.AddChild("Lean").SetLocalEulerAngles({0, -30, 0});
        for (const Produce::Seed& seed : seeds) {
            AddSeed(*part.Parent, produce, seed, juice);
            reach.Include(seed.position);
        }
        part.MinX = reach.min.x - kMargin;
        part.MaxX = reach.max.x + kMargin;
        // Placed above the part's first seed, so a part must have at least one.
        ParticleSystem& sparkles = AddSparkles(root, seeds[0].position + produce.origin + Vector3(0, 0.3f, 0), 1.2f);
        part.PartFinish.Subscribe(sparkles, [&sparkles] { sparkles.Play(); });
    }
    if (produce.turns) AddTurning(body, turning);
    return behaviour;
}

/// At the last seed the tool is put away and the empty fruit hops under confetti.
void AddCelebration(ASMR_ExtractingLevelManager& level) {
    ParticleSystem& confetti = AddConfetti(level.Object(), {0, 0.4f, -0.2f}, 2.6f);
    level.OnLevelFinish.Subscribe(level, [&level, &confetti] {
        confetti.Play();
        SceneObject& body = level.ObjectBehaviour->Object();
        // One PingPong brings the body back down to where it began.
        Tween::MoveLocal(body, Axis::Y, body.LocalPosition().y + 0.3f, 0.22f).Ease(Ease::OutQuad).PingPong(1);
        // Once it is home, as a tool still held is put away first.
        Delay(level, kPutAwaySeconds, [&level] {
            Tween::Move(level.ExtracterBehaviour->Object(), {2.6f, 1.2f, -1}, 0.5f).Ease(Ease::InBack);
        });
    });
}

ASMR_ExtractingLevelManager& BuildLevel(SceneObject& root, const Produce& produce) {
    auto& level = root.SetName(produce.name).Add<ASMR_ExtractingLevelManager>();
    // Produce and tool must both exist before they can be linked, and the links go both ways
    // because each works with the other.
    level.ObjectBehaviour = AddProduce(root, produce);
    level.ExtracterBehaviour = AddTool(root, produce);
    // The pieces being played and the tool in hand.
    level.ObjectBehaviour->Object().Add<KeptClearOfBubbles>();
    level.ExtracterBehaviour->Object().Add<KeptClearOfBubbles>();
    level.ObjectBehaviour->ExtracterBehaviour = level.ExtracterBehaviour;
    level.ExtracterBehaviour->ObjectBehaviour = level.ObjectBehaviour;
    auto& rest = level.ExtracterBehaviour->Object().Add<LaneRest>();
    rest.produce = level.ObjectBehaviour;
    rest.turning = produce.turns;
    AddCelebration(level);
    return level;
}

/// Wherever the finger comes down, the tool swells for a moment as it is taken up.
void AddGrip(ASMR_ExtractingInputManager& input, ASMR_ExtracterBehaviour& tool) {
    constexpr float kSwell = 1.15f;
    constexpr float kSwellSeconds = 0.09f;
    // AddTool gives the mesh child this name; the two must stay the same.
    SceneObject& look = *tool.Object().Find("Look");
    input.OnSelect.Subscribe(look, [&look, &tool](const PointerEventData&) {
        if (!tool.Enabled) return;
        // A second press within 0.18 seconds would find the tool still swollen. Starting again
        // from 1 keeps it from growing with every press.
        look.SetLocalScale(1);
        Tween::Scale(look, kSwell, kSwellSeconds).Ease(Ease::OutQuad).PingPong(1);
    });
}

/// The hand takes the tool up by its handle and leads it along the next lane of seeds, which its bowl or blade clears.
void AddHint(ASMR_ExtractingBridger& bridge) {
    TouchHint& hint = AddTouchHint(bridge, HandPhase{.from = kRestPlace});
    auto& strokes = hint.Object().Add<StrokeHint>();
    strokes.bridge = bridge;
    strokes.grip = kGrip;
    strokes.overshoot = kHintOvershoot;
    strokes.speed = kHintSpeed;
    strokes.leastSeconds = kHintLeastSeconds;
    auto& demo = hint.Object().Add<HintDemo>();
    demo.waitSeconds = demo.holdSeconds = kHintPauseSeconds;
    hint.Showing.Subscribe(demo, [&demo, &bridge] {
        // Looked up at each showing, because the hint is made before any level and the tool
        // changes with the level. With no tool present, the demo is not played.
        const auto* tool = bridge.Object().GetInChildren<ASMR_ExtracterBehaviour>();
        if (!tool) return;
        demo.look = tool->Object().Find("Look");
        demo.Play();
    });
    hint.Stopped.Subscribe(demo, &HintDemo::Stop);
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<ASMR_ExtractingBridger>(root, kStage);
    AddBoard(bridge.Object());
    bridge.InputManager = AddTouchInput<ASMR_ExtractingInputManager>(*bridge.Canvas);
    for (const auto produce : {Pomegranate, Corn, Watermelon, Peas}) {
        // `produce` is a function pointer and is copied, as the loop variable is gone when the
        // level is built. The bridge is held by reference and must outlive the function.
        bridge.Levels.push_back([produce, &bridge](SceneObject& level) -> ASMR_ExtractingLevelManager& {
            ASMR_ExtractingLevelManager& built = BuildLevel(level, produce());
            // The input is shared by the levels, so each new tool has to be hooked up to it.
            AddGrip(*bridge.InputManager, *built.ExtracterBehaviour);
            return built;
        });
    }
    AddHint(bridge);
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<ASMR_ExtractingMinigameManager>();
    manager._gameScore = kPrize;
    // No levels are listed here, as the bridge already holds them.
    manager._light.CustomSkyBox = Sweep(Color::Hex(0x8FE3D2));
    return manager;
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::ASMRExtraction, BuildManager, BuildScene};
}

}  // namespace Content::Extraction
