/*
 * Builds the mini-game in which wood is planed away from a painted figure. Game() hands over two
 * builders: BuildManager for the manager with its prize and skins, and BuildScene for the stage,
 * the bench and a controller with one level template per figure. When a template runs, BuildLevel
 * puts the block, the tool and the reveal under the level's root. Progress is read by a counter
 * from the paintable sheet on the block, and its two limits are set from the counter's total. The
 * tool has to be added before the reveal, whose animator is stored in the tool's controller.
 */
#include "content/plane/plane_game.h"

#include "content/common/effects.h"
#include "content/common/skins.h"
#include "content/common/stage.h"
#include "content/plane/figures.h"
#include "content/plane/planes.h"
#include "content/screens/mini_game_widgets.h"
#include "core/managers/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/paint/carved_block.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paint_brush.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/plane/japanese_plane_mini_game_manager.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::HandPlane {
namespace {

using namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts;
using namespace Palette;

constexpr int kPrize = 60;
constexpr int kSkinPrice = 400;
/// The most wood that can come off; it stands on y = 0. Each block has its own outline and height within it.
const Vector3 kBlock{1.6f, Figure::kHeight + 0.07f, 2.2f};
constexpr float kBoardThickness = 0.1f;
constexpr float kFloorY = -0.26f;
constexpr Color kFreshWood = Color::Hex(0xFFE6B8);
/// The shares of the wood that may be left when the finger lifts, and while it is down.
constexpr float kLeftAtRelease = 0.07f;
constexpr float kLeftAtMost = 0.02f;
constexpr float kShavingSeconds = 5;
/// Shavings are tossed to about here, just beyond the block.
constexpr float kShavingHeapZ = 1.6f;

const StageSetup kStage{.camera = {.target = {0, 0, -0.08f}, .distance = 5.9f, .pitch = 52, .yaw = -9},
                        .floor = {0, kFloorY, 0.4f},
                        .floorSize = 5};

/// A tray with a clamp at each corner, and the part of the block that stays.
Mesh BenchMesh() {
    Model model;
    model.Add(Shape::RoundedBox({kBlock.x + 0.3f, 0.16f, kBlock.z + 0.3f}, 0.07f), Finish(kTeal, 0.4f))
        .At({0, kFloorY + 0.08f, 0});
    // One corner is placed and mirrored on both axes to make four. The clamp's top is at -0.07 +
    // 0.06 = -0.01, below the wood, so that it stays clear of the plane.
    const Vector3 corner(kBlock.x / 2 + 0.06f, -0.07f, kBlock.z / 2 - 0.25f);
    model.Add(Shape::RoundedBox({0.13f, 0.12f, 0.3f}, 0.04f, 1), Finish::Glossy(kYellow))
        .At(corner)
        .Mirrored(Axis::X)
        .Mirrored(Axis::Z);
    model.Add(Shape::Cylinder(0.04f, 0.15f, 0.012f, 6), Finish::Steel()).At(corner).Mirrored(Axis::X).Mirrored(Axis::Z);
    // The board's top is 0.004 below y = 0, so that it does not coincide with the underside of the
    // wood and the figure. Its foot sinks 0.004 into the tray, which ends at -0.1.
    model
        .Add(Shape::RoundedBox({kBlock.x, kBoardThickness, kBlock.z}, 0.008f, 1),
             Finish::Wood(kFreshWood.Darker(0.08f)))
        .At({0, -kBoardThickness / 2 - 0.004f, 0});
    return model.Merged();
}

CarvedBlock& AddBlock(SceneObject& root, const Figure& figure) {
    SceneObject& object = AddMesh(root, "Block", nullptr, {}, Share(Material{.pattern = figure.grain})).Object();
    // The piece being played.
    object.Add<KeptClearOfBubbles>();
    // The sheet covers the whole of kBlock and is the same for every figure, so one cached mesh
    // will do; the outline decides which part of it counts.
    const MeshPtr sheet = MeshCache::Get("plane/sheet", [] { return Shape::Grid({kBlock.x, kBlock.z}); });
    auto& counter = object.Add<ChangeCounter>(object.Add<PaintableTexture>(sheet, glm::ivec2(52, 56)));
    counter.CountsRemaining = true;
    // Without this the empty corners outside the outline would count as wood still to be planed.
    // The outline is copied, so the closure does not depend on the figure passed in.
    counter.Region = [outline = figure.outline](Vector3 point) { return outline({point.x, point.z}) <= 0; };
    CarvedBlock& block = object.Add<CarvedBlock>();
    block.Size = {kBlock.x, Figure::kHeight + figure.cover, kBlock.z};
    block.Outline = figure.outline;
    block.Outside = Finish::Matte(figure.wood);
    block.Inside = Finish::Wood(kFreshWood);
    return block;
}

/// At the end the last of the wood goes and the figure jumps up to face the player.
Animator& AddReveal(SceneObject& root, CarvedBlock& block, const Figure& figure) {
    SceneObject& body = AddMesh(root, "Figure", figure.BodyMesh()).Object();
    ParticleSystem& confetti = AddConfetti(root, {0, 0.2f, 0}, 3);
    AnimationClip show(1);
    // A little wood may still be left by now; raising the least cut to 1 over 0.2 seconds takes it
    // off as the figure starts to rise. The turn of 360 degrees ends where it began, but for a
    // tilt of -32 and the camera's own yaw of -9.
    show.Value([&block](float share) { block.SetLeastCut(share); }, {{0, 0}, {0.2f, 1}})
        .Position(body, {{0, {}}, {0.5f, {0.1f, 0.62f, -0.85f}, Ease::OutBack}})
        .Rotation(body, {{0.1f, {}}, {0.9f, {-32, -9, 360}, Ease::OutBack}})
        .Call(0.1f, [&confetti] { confetti.Play(); });
    Animator& animator = root.Add<Animator>();
    animator.AddState("Hidden");
    animator.AddState("Show", show).OnTrigger(ToolController::Show);
    return animator;
}

Spiral& BuildShaving(SceneObject& object, Color wood) {
    // Its first step lies in the plane's mouth, and it winds up and out to one side.
    object.SetName("Shaving").SetLocalPosition({-0.05f, 0.24f, 0.04f}).SetLocalEulerAngles({0, 0, -62});
    const Pattern streaks{
        .kind = Pattern::Kind::Stripes, .color = wood.WithAlpha(0.55f), .scale = 19, .axis = Math::kUp};
    object.Add<MeshRenderer>(nullptr, Share(Material{.color = kFreshWood, .pattern = streaks}));
    Spiral& spiral = object.Add<Spiral>();
    spiral.radius = 0.125f;
    spiral.width = 0.014f;
    spiral.height = 0.13f;
    spiral.length = 0;
    spiral.sides = 16;
    spiral.offset = 0.17f;
    object.Add<SpiralLengthControl>()._spiral = spiral;
    return spiral;
}

/// Flicks a loose shaving off the block, so that it hides nothing, and clears it away later.
void Toss(RigidBody& body) {
    SceneObject& shaving = body.Object();
    Random& random = Random::Looks();
    const float side = shaving.Position().x < 0 ? -1 : 1;
    // The speed along z grows with the distance still to go: 2.4 from z = 0 but 0.9 from z = 1, so
    // either would reach the heap in two thirds of a second. The sideways push is away from the
    // middle, with x = 0 counted as right.
    body.Velocity = {side * random.Range(0.0f, 0.5f), random.Range(2.2f, 2.6f),
                     (kShavingHeapZ - shaving.Position().z) * 1.5f};
    body.AngularVelocity = random.OnUnitSphere() * 6.0f;
    body.AngularDrag = 4;
    SoundManager::PlayOneShot(SoundTypes::JapanesePlaneRelease);
    Delay(shaving, kShavingSeconds, [&shaving] {
        // Physics is switched off before the shrinking starts, so that the shaving neither falls
        // nor pushes others meanwhile. The body and the collider are not made in BuildShaving, but
        // have to be on the object by now.
        shaving.Require<RigidBody>().MakeKinematic();
        shaving.Require<MeshCollider>().SetEnabled(false);
        Tween::Scale(shaving, 0.0f, 0.3f).Ease(Ease::InBack).OnComplete([&shaving] { shaving.Destroy(); });
    });
}

SpiralGenerator& AddShavings(SceneObject& model, Color wood) {
    auto& generator = model.AddChild("Mouth").Add<SpiralGenerator>();
    generator._spiralTemplate = [wood](SceneObject& object) -> Spiral& { return BuildShaving(object, wood); };
    generator._maxSpiralLenght = 2.6f;
    generator._lengthIncreaseValue = 0.085f;
    generator.Released.Subscribe(generator, Toss);
    ParticleSystem& chips = AddParticles(model, "Chips", {0, 0.12f, 0.05f}, {0, 1, 0.3f},
                                         {.mesh = FlakeMesh(),
                                          .shape = EmitterShape::Box({0.4f, 0.05f, 0}, 50),
                                          .lifetime = {0.4f, 0.7f},
                                          .speed = {1.2f, 2.4f},
                                          .size = {0.04f, 0.08f},
                                          .spin = {300, 900},
                                          .colors = {kFreshWood, wood},
                                          .gravity = 7});
    generator.Extended.Subscribe(chips, [&chips] { chips.Emit(1); });
    return generator;
}

void AddTool(JapanesePlaneLevelManager& level, Color wood, float height) {
    SceneObject& object = level.Object().AddChild("Tool", {0, height, 0});
    object.Add<KeptClearOfBubbles>();
    const Vector3 start(0, 0, -kBlock.z / 2 + 0.04f);
    SceneObject& model = object.AddChild("Plane", start);
    // The bench plane comes first, then the two that BuildManager offers, in the same order.
    for (const Skin skin : {Skin::Bench, Skin::Racer, Skin::Crocodile})
        level.ToolObjects.push_back(AddPlane(model, skin));

    auto& movement = object.Add<MovementController>();
    movement._movingModelTransform = model;
    movement._targetWithoutLerpTransform = object.AddChild("Target", start);
    movement._lerpSpeed = 22;
    movement._stepSize = 0.003f;
    // The controller's y is z here. The plane goes from -1.06 to 1.18 along z, past the far end at
    // 1.1, and to 0.7 on either side, from where the blade still takes in the edge at 0.8.
    movement._xMaxClamp = kBlock.x / 2 - 0.1f;
    movement._xMinClamp = -movement._xMaxClamp;
    movement._yMinClamp = start.z;
    movement._yMaxClamp = kBlock.z / 2 + 0.08f;

    // Off at first, so that it cuts nothing until it is switched on; the tool controller gets it
    // as _paintSphere. It hangs on the model and not on the target, so the cut is where the plane
    // is seen.
    auto& blade = model.AddChild("Blade").SetActive(false).Add<PaintBrush>();
    blade.Shape = BrushShape::Box;
    blade.Reach = {0.22f, 1, 0.2f};
    blade.Softness = 0.35f;

    level._toolController = object.Add<ToolController>();
    level._toolController->_movementController = movement;
    level._toolController->_spiralGenerator = AddShavings(model, wood);
    level._toolController->_paintSphere = blade.Object();
}

JapanesePlaneLevelManager& BuildLevel(SceneObject& root, const Figure& figure) {
    auto& level = root.SetName(figure.name).Add<JapanesePlaneLevelManager>();
    CarvedBlock& block = AddBlock(root, figure);
    level._paintCounter = block.Object().Require<ChangeCounter>();
    // AddBlock has set the region by now, so the total leaves out the corners that are not wood.
    // Of a total of 2000, 140 may be left at release and 40 while the finger is down; fractions
    // are dropped.
    level._finishValue = static_cast<int>(kLeftAtRelease * level._paintCounter->Total());
    level._fullFinishValue = static_cast<int>(kLeftAtMost * level._paintCounter->Total());
    AddTool(level, figure.wood, block.Size.y);
    level._toolController->_objectAnimator = AddReveal(root, block, figure);
    return level;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<JapanesePlaneBridger>(root, kStage);
    SceneObject& stage = bridge.Object();
    SceneObject& bench = AddMesh(stage, "Bench", MeshCache::Get("plane/bench", BenchMesh)).Object();
    // The box ends at kHeight, so a shaving that falls back comes to rest level with the figure's
    // top and not on the wood above it.
    bench.Add<BoxCollider>(Vector3(kBlock.x, 0.4f, kBlock.z), Vector3(0, Figure::kHeight - 0.2f, 0));
    stage.AddChild("Ground", {0, kFloorY - 0.5f, 0}).Add<BoxCollider>(Vector3(20, 1, 20));

    auto& controller = stage.AddChild("Controller").Add<JapanesePlaneController>();
    controller._miniGameCamera = bridge.Camera;
    controller._miniGameCanvas = bridge.Canvas;
    controller._inputHandler = AddTouchInput<DragInputHandler>(*bridge.Canvas);
    // The camera rides on the point it looks at.
    controller._cameraLookAt = stage.AddChild("LookAt");
    bridge.Camera->Object().SetParent(*controller._cameraLookAt);
    for (const Figure& figure : Figures()) {
        // The figure is copied because the list lasts only as long as this loop, while the
        // controller keeps the templates.
        controller._levels.push_back(
            [figure](SceneObject& level) -> JapanesePlaneLevelManager& { return BuildLevel(level, figure); });
    }
    bridge.Controller = controller;
    AddTouchHint(bridge, {.from = {0.4f, 0.2f, -0.9f}, .to = Vector3(0.4f, 0.2f, 0.7f)});
}

Template<SceneObject> ShowPiece(Skin skin) {
    return [skin](SceneObject& root) -> SceneObject& {
        // The turn and the scale are on the pose, so they also act on the plane's offset, and the
        // root's own transform stays free for whoever places the piece.
        AddPlane(root.AddChild("Pose").SetLocalEulerAngles({0, 115, 0}).SetLocalScale(0.9f), skin)
            .SetLocalPosition({0, -0.22f, 0.1f});
        return root;
    };
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<JapanesePlaneMiniGameManager>();
    manager._gameScore = kPrize;
    manager._switches.IsMultitouchOn = true;
    manager._light.CustomSkyBox = Sweep(Color::Hex(0xA5E6B8));
    manager.ObjectPrizeForSashimiWithMoney = kSkinPrice;
    OfferSkin(manager, "Racer Plane", "skins/plane_racer.svg", ShowPiece(Skin::Racer));
    OfferSkin(manager, "Crocodile Plane", "skins/plane_crocodile.svg", ShowPiece(Skin::Crocodile));
    return manager;
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::JapanesePlane, BuildManager, BuildScene};
}

}  // namespace Content::HandPlane
