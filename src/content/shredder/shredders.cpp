/*
 * Puts together both shredder games: the stage, three machines, the things to shred and the offers
 * of new skins. Game and ExtendedGame hand their levels and a level builder to BuildScene, which
 * wraps each list of things in a function that builds that level later. AddThing makes a thing as
 * one whole mesh with hidden pieces and a hand, under a body that can shake. Colours travel from a
 * piece to the particles through ShredColor and the machine's PieceCaught event. StrokeLayout
 * keeps the hint in step with the drag that the thing in play needs.
 */
#include "content/shredder/shredders.h"

#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/common/hand.h"
#include "content/common/skins.h"
#include "content/common/stage.h"
#include "content/screens/mini_game_widgets.h"
#include "content/shredder/machines.h"
#include "content/shredder/things.h"
#include "core/framework/easy_tutorial_handler.h"
#include "core/framework/touch_hint.h"
#include "core/utilities/input_position_util.h"
#include "engine/math/shapes.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "minigames/shredder/extended_edition.h"

namespace Content::ShredderArt {
namespace {

using namespace Shredder;
using Stages = std::vector<const Thing*>;

constexpr int kPrize = 70;
constexpr int kSkinPrice = 450;
constexpr float kPlayY = ExtendedShredder::ShredderMachineLevelManager::kPlayHeight;
/// Above the screen, where later stages wait.
constexpr float kWaitingY = 4.6f;
/// The fail line, just below this, is where the hand meets the teeth.
constexpr float kCorrectY = -0.03f;
// Shared by the bar on the screen and by StrokeLayout, which aims at the middle, 0.78, so the hint
// keeps pointing into the zone when these change.
constexpr float kSafeFrom = 0.68f;
constexpr float kSafeTo = 0.88f;
constexpr float kMetresPerPixel = 0.008f;
constexpr float kSidewaysPlay = 0.16f;
/// Where the hand's stroke ends, so that a drag stays above the banner.
constexpr float kLowestFingerPixels = 200;
constexpr float kHintSeconds = 1.2f;
constexpr std::size_t kEveryNthIsDetail = 5;
const StageSetup kStage{.camera = {.target = {0.02f, 0.27f, 0}, .distance = 6.5f, .pitch = 27, .yaw = -14},
                        .floor = {0, kFloorY, 0.6f},
                        .floorSize = 6};

/// Where the hand takes hold of a thing in play.
constexpr Vector3 kHintGrip{0.1f, 1, -0.3f};

/// Lays the hand's stroke out on the screen as long as the drag that takes the thing in play to the middle of the
/// bar's safe zone, as the rules take the finger: the smoothing that shares out the drag is a remote setting. The hand
/// pushes straight down the screen, since the thing follows the finger's drop in pixels whatever the shape of the
/// screen, and starts higher up where the thing sits too low for the whole stroke.
class StrokeLayout : public Component {
public:
    // BuildScene sets both right after adding the component; LateUpdate relies on them and on a
    // first tutorial phase with both of its end objects.
    Handle<EasyTutorialHandler> phases;
    Handle<Camera> camera;

protected:
    void LateUpdate() override {
        // Searched for each frame, because levels are built after this component and their thing
        // in play can change. With none in play, the hint's ends are left as they are.
        const auto* level = Object().Parent()->GetInChildren<ShredderMachineLevelManager>();
        if (!level || !level->ObjectController || !level->ObjectController->IsInPlay()) return;
        const float pixels = level->ObjectController->DragPixelsToBar((kSafeFrom + kSafeTo) / 2);
        const Vector2 grip(camera->WorldToScreenPoint(kHintGrip));
        // With 300 pixels to drag and the grip at 350, the stroke starts at 500 and ends at 200;
        // with the grip at 700 it starts there and ends at 400.
        const Vector2 from{grip.x, std::max(grip.y, kLowestFingerPixels + pixels)};
        // Facing the camera, the plane holds both ends at one depth, so the stroke keeps its
        // length in pixels.
        const Plane picture = Plane::Through(kHintGrip, kStage.camera.Rotation() * Math::kForward);
        const auto seen = [&](Vector2 pixel) {
            return InputPositionUtil::ScreenToWorldPosition(pixel, *camera, picture);
        };
        phases->_tutorialPhases[0].FromObject->SetPosition(seen(from));
        phases->_tutorialPhases[0].ToObject->SetPosition(seen(from - Vector2(0, pixels)));
    }
};

void AddPiece(SceneObject& body, const MeshPtr& mesh, PieceType type) {
    // Its origin is its middle, about which it tumbles and shrinks.
    const Bounds bounds = mesh->ComputeBounds();
    SceneObject& object = body.AddChild("Piece", bounds.Center());
    // The mesh is shifted back by as much as its parent was moved, so the piece keeps its place
    // within the thing. It starts hidden, as the whole mesh is shown first.
    AddMesh(object, "Shard", mesh, -bounds.Center()).SetEnabled(false);
    object.Add<RigidBody>().MakeKinematic();
    object.Add<BoxCollider>(bounds.Size() * 0.6f).IsTrigger = true;
    auto& piece = object.Add<ShreddedObjectPieceBehaviour>();
    piece.PieceType = type;
    piece._forceOffsetX = piece._forceOffsetZ = 70;
    piece._forceOffsetY = 150;
    piece._torqueOffset = 12;
    // The middle vertex stands for the whole piece, number 50 out of 100, so a mesh must have at
    // least one vertex.
    piece.ShredColor = mesh->vertices[mesh->vertices.size() / 2].color;
}

// Moves the body and not the thing's own object, so the shake adds to the height the controller
// gives. Both states key position and rotation, which lets Still bring the body back to zero after
// Shaking; the shaking keys begin and end at zero, so the loop closes smoothly.
Animator& AddShake(SceneObject& body) {
    const Keyframes<Vector3> jitter{
        {0, {}}, {0.03f, {0.02f, 0.01f, 0}}, {0.06f, {-0.02f, -0.008f, 0.01f}}, {0.09f, {}}};
    const Keyframes<Vector3> wobble{{0, {}}, {0.025f, {0, 0, -1.2f}}, {0.07f, {0, 0, 1.2f}}, {0.09f, {}}};
    auto& animator = body.Add<Animator>();
    animator.AddState("Still", AnimationClip(0.1f).Position(body, {{0, {}}}).Rotation(body, {{0, {}}}))
        .When(ShredderMachineLevelManager::Shake1, false)
        .Blend(0.1f);
    animator.AddState("Shaking", AnimationClip(0.09f).Position(body, jitter).Rotation(body, wobble).Loop())
        .When(ShredderMachineLevelManager::Shake1, true);
    return animator;
}

/// A thing with the hand that presses it down.
template <class Controller>
ExtendedShredder::LevelObject AddThing(SceneObject& level, const Thing& thing, float height) {
    SceneObject& object = level.AddChild(thing.name, {0, height, 0});
    auto& controller = object.Add<Controller>();
    controller._correctYPos = controller._failYPos = kCorrectY;
    controller._stepSize = kMetresPerPixel;
    controller.MinX = -kSidewaysPlay;
    controller.MaxX = kSidewaysPlay;
    // The lowest point lies 0.12 below kCorrectY, so the thing can be pushed past the correct
    // height; were it above, that height could not be reached.
    controller.MinY = kTeethY;
    controller.MaxY = kPlayY;
    object.Add<RigidBody>().MakeKinematic();
    // Reaches from 0.05 above the thing to 0.05 below it, as the origin is at the top.
    object.Add<BoxCollider>(Vector3(0.8f, kThingHeight + 0.1f, 0.3f), Vector3(0, -kThingHeight / 2, 0)).IsTrigger =
        true;

    SceneObject& body = object.AddChild("Body");
    const BrokenThing broken = Broken(thing);
    controller.DummyMesh = AddMesh(body, "Whole", broken.whole).Object();
    for (std::size_t index = 0; index < broken.pieces.size(); ++index) {
        // Of 12 pieces, numbers 0, 5 and 10 become details.
        AddPiece(body, broken.pieces[index], index % kEveryNthIsDetail == 0 ? PieceType::Detail : PieceType::Generic);
    }
    HandBehaviour& hand = AddHand(body, {-0.24f, -0.04f, 0.03f});
    hand.Object().SetLocalEulerAngles({8, -80, 0}).SetLocalScale(1.45f);
    return {controller, hand, AddShake(body)};
}

void AddCelebration(ShredderMachineLevelManager& level) {
    // The confetti is made now, on subscribing, but the controller is read only when the level
    // ends, so the thing that moves is the one the level holds by then.
    level.OnLevelComplete.Subscribe(level, [&level, &confetti = AddConfetti(level.Object(), {}, 3.2f)](bool isSuccess) {
        if (!isSuccess) return;
        confetti.Play();
        Tween::MoveLocal(level.ObjectController->Object(), Axis::Y, 0.8f, 0.5f).Ease(Ease::OutBack);
    });
}

// Uses the first thing alone, so the list must not be empty and further entries have no effect.
ShredderMachineLevelManager& BuildLevel(SceneObject& root, const Stages& stages) {
    auto& level = root.Add<ShredderMachineLevelManager>();
    const auto [controller, hand, animator] = AddThing<ShreddedObjectController>(root, *stages.front(), kPlayY);
    level.ObjectController = controller;
    level.HandBehaviour = hand;
    level.Animator = animator;
    AddCelebration(level);
    return level;
}

ShredderMachineLevelManager& BuildExtendedLevel(SceneObject& root, const Stages& stages) {
    auto& level = root.Add<ExtendedShredder::ShredderMachineLevelManager>();
    for (const Thing* thing : stages) {
        // Taken before the push, while an empty list still marks the first thing. That one starts
        // at play height; the others wait higher up, switched off.
        const bool isFirst = level._levelObjects.empty();
        level._levelObjects.push_back(
            AddThing<ExtendedShredder::ShreddedObjectController>(root, *thing, isFirst ? kPlayY : kWaitingY));
        level._levelObjects.back().ObjectController->Object().SetActive(isFirst);
    }
    AddCelebration(level);
    return level;
}

/// Strips fall into the bin, and chips leap from the teeth, in the colours of what was caught last.
void AddShreds(ShredderMachineBehaviour& machine) {
    constexpr std::size_t kRememberedColors = 4;
    SceneObject& object = machine.Object();
    // The strips rest 0.04 above the top of the base plate, which is at kFloorY + 0.12. Lifetimes
    // of 12 to 16 seconds let a heap build up, with maxCount as its limit.
    ParticleSystem& strips = AddParticles(object, "Strips", {0, kOutletY, -0.2f}, {0, -1, -0.25f},
                                          {.mesh = FlakeMesh(),
                                           .loop = true,
                                           .playOnShow = false,
                                           .maxCount = 500,
                                           .shape = EmitterShape::Box({1.1f, 0.4f, 0.02f}, 25),
                                           .lifetime = {12, 16},
                                           .speed = {0.2f, 0.8f},
                                           .size = {0.08f, 0.15f},
                                           .spin = {100, 400},
                                           .gravity = 2.5f,
                                           .floorY = kFloorY + 0.16f});
    ParticleSystem& chips = AddParticles(object, "Chips", {0, kTeethY, -0.15f}, {0, 1, -0.2f},
                                         {.mesh = CrumbMesh(),
                                          .playOnShow = false,
                                          .shape = EmitterShape::Box({0.8f, 0.2f, 0.02f}, 35),
                                          .lifetime = {0.45f, 0.75f},
                                          .speed = {1.6f, 3.2f},
                                          .size = {0.035f, 0.085f},
                                          .spin = {300, 800},
                                          .gravity = 8});
    machine.ShredParticle = strips;
    machine.PieceCaught.Subscribe(machine, [&strips, &chips](const ShreddedObjectPieceBehaviour& piece) {
        std::vector<Color>& colors = strips.settings.colors;
        // Newest first, four at most. Red on an empty list gives four reds, since resize pads with
        // the newest; blue after it gives one blue and three reds, so the mix shifts over several
        // catches.
        colors.insert(colors.begin(), piece.ShredColor);
        colors.resize(kRememberedColors, piece.ShredColor);
        chips.settings.colors = colors;
        chips.Emit(10);
        strips.Emit(6);
    });
}

ShredderMachineBehaviour& AddMachine(SceneObject& stage, Skin skin) {
    SceneObject& object = stage.AddChild("Machine").SetActive(false);
    AddMachineModel(object, skin);
    // The trigger's top lies exactly at kTeethY, as the 0.25 taken off is half its height, so a
    // piece meets it on reaching the teeth.
    object.Add<BoxCollider>(Vector3(1.3f, 0.5f, 0.9f), Vector3(0, kTeethY - 0.25f, 0)).IsTrigger = true;
    auto& machine = object.Add<ShredderMachineBehaviour>();
    AddShreds(machine);
    return machine;
}

/// The machine within a unit cube, for the reward games.
Template<SceneObject> Miniature(Skin skin) {
    return [skin](SceneObject& root) -> SceneObject& {
        constexpr float kScale = 0.48f;
        // Lifts the model by 0.336, which puts the middle between the floor and height zero at the
        // root's origin.
        AddMachineModel(root.AddChild("Machine", {0, -kFloorY / 2 * kScale, 0}).SetLocalScale(kScale), skin);
        return root;
    };
}

template <class Manager>
MiniGameManager& BuildManager(SceneObject& root, Color backdrop) {
    auto& manager = root.Add<Manager>();
    manager._gameScore = kPrize;
    manager._hasFailScreen = true;
    manager._light.CustomSkyBox = Sweep(backdrop);
    manager.ObjectPrizeForSashimiWithMoney = kSkinPrice;
    // Workshop is not on offer. The two offers follow the enum's order, as do the machines in
    // BuildScene.
    OfferSkin(manager, "Muncher", "skins/shredder_monster.svg", Miniature(Skin::Monster));
    OfferSkin(manager, "Royal Shredder", "skins/shredder_royal.svg", Miniature(Skin::Royal));
    return manager;
}

void BuildScene(SceneObject& root, ShredderMachineLevelManager& (*build)(SceneObject&, const Stages&),
                const std::vector<Stages>& levels) {
    auto& bridge = AddStage<ShredderMachineBridgingManager>(root, kStage);
    FrameByShape(*bridge.Camera, {.squat = 40, .usual = 36, .tall = 33});
    bridge.InputManager = AddTouchInput<ShredderMachineInputManager>(*bridge.Canvas);
    bridge.CanvasBarBehaviour = AddSafeZoneBar(bridge.Canvas->Object(), kSafeFrom, kSafeTo);
    for (const Skin skin : {Skin::Workshop, Skin::Monster, Skin::Royal})
        bridge.ShredderMachines.push_back(AddMachine(bridge.Object(), skin));
    for (const Stages& stages : levels) {
        // Copies of build and stages go into the function, as it can run after this call has
        // returned and levels is gone.
        bridge._levelPrefabs.push_back(
            [build, stages](SceneObject& level) -> ShredderMachineLevelManager& { return build(level, stages); });
    }
    // Only a start is given here: StrokeLayout, added to the same object, places both ends while a
    // thing is in play.
    const HandPhase push{.from = kHintGrip, .seconds = kHintSeconds};
    auto& phases = AddTouchHint(bridge, push).Object().Require<EasyTutorialHandler>();
    auto& layout = phases.Object().Add<StrokeLayout>();
    layout.phases = phases;
    layout.camera = bridge.Camera;
}

}  // namespace

MiniGameEntry Game() {
    const auto manager = [](SceneObject& root) -> MiniGameManager& {
        return BuildManager<ShredderMachineMinigameManager>(root, Color::Hex(0xFFB9CB));
    };
    const auto scene = [](SceneObject& root) { BuildScene(root, BuildLevel, {{&kPhone}, {&kRobot}, {&kPineapple}}); };
    return {MiniGameTypes::ShredderMachineASMR, manager, scene};
}

MiniGameEntry ExtendedGame() {
    const auto manager = [](SceneObject& root) -> MiniGameManager& {
        return BuildManager<ExtendedShredder::ShredderMachineMinigameManager>(root, Color::Hex(0xB4BDFA));
    };
    // Levels of two, two, three and three things; the first of each is in play from the start.
    const auto scene = [](SceneObject& root) {
        BuildScene(root, BuildExtendedLevel,
                   {{&kChocolate, &kSodaCan},
                    {&kCalculator, &kBook},
                    {&kSodaCan, &kPineapple, &kChocolate},
                    {&kBook, &kPhone, &kRobot}});
    };
    return {MiniGameTypes::ShredderMachineExtendedEdition, manager, scene};
}

}  // namespace Content::ShredderArt
