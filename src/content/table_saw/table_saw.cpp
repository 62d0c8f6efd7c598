#include "content/table_saw/table_saw.h"

#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/common/hand.h"
#include "content/common/stage.h"
#include "content/screens/mini_game_widgets.h"
#include "content/table_saw/saw_camera.h"
#include "content/table_saw/saw_hint.h"
#include "content/table_saw/saw_models.h"
#include "content/table_saw/workpieces.h"
#include "engine/animation/animator.h"
#include "engine/geometry/model.h"
#include "engine/physics/physics.h"
#include "minigames/table_saw/table_saw_minigame_manager.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::TableSaw {
namespace {

using namespace TableSawMinigame;

constexpr int kPrize = 70;
/// The blade bites a little before the board reaches the x from which it may no longer cross the blade's line.
const Vector3 kSaw{-562.45f, 0, 0};
const Vector3 kBladeTrigger{2, 2.4f, 0.06f};
/// Of the end of the board that the hand holds.
const Vector3 kBoardStart{-564.75f, 0, 0.25f - kLength};
/// Three cuts against the fence finish a board, whether or not a trim came first, and leave at least 1.3: the hand
/// covers 1.
constexpr float kFinishLength = 1.7f;
/// The hand's push, from where the board starts.
constexpr float kPushMetres = 2;
constexpr float kHandScale = 2.4f;
constexpr float kOffcutSeconds = 2.5f;
/// Shaving the board against the side of the blade makes an offcut in every physics step.
constexpr std::size_t kMostOffcuts = 6;
const StageSetup kStage{
    .camera = SawCamera::Framing(kSaw, kBoardStart), .floor = kSaw + Vector3(0, kFloorY, -1.5f), .floorSize = 15};

/// The top of a mesh at this x, in the cross-section at the finish length.
Vector3 TopAt(const Mesh& mesh, float x) {
    const SliceResult lengthwise = SliceMesh(mesh, Plane::Through({x, 0, 0}, Math::kRight));
    float height = 0;
    for (const Vertex& vertex : lengthwise.positive.mesh.vertices) {
        const Vector3 point = vertex.position;
        if (glm::distance(Vector2(point.x, point.z), Vector2(x, kFinishLength)) < 0.005f)
            height = std::max(height, point.y);
    }
    return {x, height, kFinishLength};
}

/// Dashes that follow the top of the workpiece, across it, at the finish length.
DashedLineController& AddGuideLine(SceneObject& board, const MeshPtr& mesh, Color color) {
    constexpr int kDashes = 5;
    auto& line = board.AddChild("Guide line").Add<DashedLineController>();
    const MaterialPtr paint = Share(Material{.shading = Material::Shading::Unlit});
    const Mesh rest = SliceMesh(*mesh, Plane::Through({0, 0, kFinishLength}, Math::kForward)).negative.mesh;
    const Mesh slab = SliceMesh(rest, Plane::Through({0, 0, kFinishLength - 0.1f}, Math::kForward)).positive.mesh;
    const auto topAt = [&](float x) { return TopAt(slab, x); };
    for (int dash = 0; dash < kDashes; ++dash) {
        const float x = (dash - (kDashes - 1) / 2.0f) * kWidth * 0.2f;
        const Vector3 from = topAt(x - 0.06f), to = topAt(x + 0.06f);
        const Vector3 outward = glm::normalize(glm::cross(Math::kForward, to - from));
        SceneObject& object = line.Object().AddChild("Dash", topAt(x) + outward * 0.03f);
        object.SetLocalRotation(Math::LookRotation(-outward, Math::kForward));
        auto& sprite = object.Add<SpriteRenderer>(paint, Vector2(glm::distance(from, to) * 1.1f, 0.09f));
        sprite.color = color;
        line._dashes.push_back(sprite);
    }
    return line;
}

/// The fingers reach over the far edge, so a blade that would meet them does so before it meets the board.
HandBehaviour& AddHoldingHand(SceneObject& board, float height) {
    HandBehaviour& hand = AddHand(board, {kWidth / 2 + 0.12f, height - 0.03f, 0.55f});
    hand.Object().SetLocalEulerAngles({0, 90, 0}).SetLocalScale(kHandScale);
    hand.Object().Add<BoxCollider>(Vector3(0.38f, 0.3f, 0.5f), Vector3(0, 0, -0.17f)).IsTrigger = true;
    hand.Object().Add<HandCollider>();
    // Drawn out behind the cuff, so that its end stays off the screen when the board is pushed right through.
    hand.Object().Find("Sleeve")->SetLocalScale(Axis::Z, 2).SetLocalPosition(Axis::Z, 0.53f);
    return hand;
}

SliceObjectController& BuildLevel(SceneObject& root, const Workpiece& workpiece) {
    root.SetName(workpiece.name).SetPosition(kBoardStart);
    auto& board = root.Add<SliceObjectController>();
    // The piece being played, with the hand that holds it.
    root.Add<KeptClearOfBubbles>();
    root.Add<RigidBody>().MakeKinematic();
    // A sheet high over the table, which takes a press anywhere on the screen.
    root.Add<BoxCollider>(Vector3(40, 0.1f, 40), Vector3(0, 5, 0)).IsTrigger = true;
    board._maxZ = -kLength - 0.1f;

    const MeshPtr mesh = MeshCache::Get("table-saw/" + workpiece.name, workpiece.build);
    const MaterialPtr cutFace = Share(workpiece.cutFace);
    MeshRenderer& renderer = AddMesh(root, "Board", mesh);
    renderer.materials = {Share(workpiece.surface), cutFace};
    SliceableObject& part = SliceableObject::AddTo(renderer.Object());
    part.CrossSection = cutFace;
    part.FinishLine = kFinishLength;
    part._orientation = Axis::Z;
    part.DashedLineController = AddGuideLine(root, mesh, workpiece.guideLine);
    board._sliceableObject = part;
    board.HandBehaviour = AddHoldingHand(root, mesh->ComputeBounds().max.y);
    return board;
}

/// Each cut throws up dust, and its offcut is cleared away once it has flown.
ParticleSystem& AddSawdust(SliceHandler& handler) {
    ParticleSystem& dust = AddParticles(handler.Object(), "Sawdust", {-1.1f, 0.6f, 0}, {-0.35f, 1, 0.1f},
                                        {.mesh = CrumbMesh(),
                                         .playOnShow = false,
                                         .shape = EmitterShape::Cone(38, 0.25f),
                                         .lifetime = {0.9f, 2},
                                         .speed = {2.5f, 7},
                                         .size = {0.06f, 0.16f},
                                         .spin = {200, 700},
                                         .gravity = 14,
                                         .floorY = 0.04f});
    handler.OffcutMade.Subscribe(
        dust, [&dust, recent = std::deque<Handle<SceneObject>>()](SceneObject& offcut) mutable {
            dust.Emit(70);
            recent.push_back(offcut);
            if (recent.size() > kMostOffcuts) {
                if (recent.front()) recent.front()->Destroy();
                recent.pop_front();
            }
            Tween::Scale(offcut, 0.05f, 0.2f).Delay(kOffcutSeconds).OnComplete([&offcut] { offcut.Destroy(); });
        });
    return dust;
}

SliceHandler& AddSaw(SceneObject& stage) {
    constexpr float kTurnSeconds = 0.55f;
    SceneObject& saw = AddMesh(stage, "Saw", TableMesh(), kSaw).Object();
    saw.Add<BoxCollider>(kTableSize, kTableCenter).Friction = 0.3f;
    saw.Add<BoxCollider>(Vector3(40, 1, 40), Vector3(0, kFloorY - 0.5f, 0));
    SceneObject& disc = AddMesh(saw, "Disc", BladeMesh(), {0, kAxleY, 0}).Object();
    disc.Add<KeptClearOfBubbles>();
    const Keyframes<Vector3> turn{{0, {}}, {kTurnSeconds, {0, 0, 360}, Ease::Linear}};
    disc.Add<Animator>().AddState("Spinning", AnimationClip(kTurnSeconds).Rotation(disc, turn).Loop());

    SceneObject& blade = saw.AddChild("Blade");
    blade.Add<BoxCollider>(kBladeTrigger).IsTrigger = true;
    auto& handler = blade.Add<SliceHandler>();
    handler.KeyCode = U' ';
    handler.CutPlane = blade.AddChild("Cut plane").SetLocalEulerAngles({-90, 0, 0});
    handler._stopper = saw.AddChild("Fence", kFenceCenter).Add<BoxCollider>(kFenceSize);
    handler._stopper->Friction = 0;
    return handler;
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<TableSawMinigameManager>();
    manager._gameScore = kPrize;
    manager._hasFailScreen = true;
    manager._light.CustomSkyBox = Sweep(Color::Hex(0xFFD9A0));
    manager.BoardFinished.Subscribe(
        root, [&manager, &confetti = AddConfetti(root, kSaw + Vector3(-2, 0.5f, -1.3f), 7)] {
            confetti.Play();
            manager.BridgingManager()->Object().GetInChildren<HandBehaviour>()->Animator->SetTrigger("Withdraw");
        });
    return manager;
}

/// The strokes of a cut, each followed by the hand lifted for a moment; their places are the hint's to set.
void AddHint(SceneObject& level, Handle<Camera> camera, SliceObjectController& board) {
    constexpr float kPushSeconds = 0.8f;
    constexpr float kSlideSeconds = 0.6f;
    constexpr float kLiftSeconds = 0.35f;
    constexpr float kRestSeconds = 1;
    const auto stroke = [](float seconds) { return HandPhase{.loop = LoopTypes::None, .seconds = seconds}; };
    const auto lift = [](float seconds) {
        return HandPhase{.action = HandActionTypes::Free, .loop = LoopTypes::None, .seconds = seconds};
    };
    const std::vector phases{stroke(kPushSeconds),  lift(kLiftSeconds), stroke(kPushSeconds), lift(kLiftSeconds),
                             stroke(kSlideSeconds), lift(kLiftSeconds), stroke(kPushSeconds), lift(kRestSeconds)};
    SceneObject& tutorial = AddTutorial(level, camera, phases).Object();
    auto& hint = tutorial.Add<SawHint>();
    hint.board = board;
    // Beside the board on the near side; it is pushed from where it starts to well past where the blade bites.
    hint.press = {-0.7f, 0.6f, 2.25f};
    hint.drawnBackX = kBoardStart.x;
    hint.pushedX = kBoardStart.x + kPushMetres;
    tutorial.Add<TouchHint>();
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<SliceBridge>(root, kStage);
    bridge.Camera->castsPointerRays = true;
    FrameByShape(*bridge.Camera, {.squat = 47});
    bridge.SliceHandler = AddSaw(bridge.Object());
    ParticleSystem& dust = AddSawdust(*bridge.SliceHandler);
    auto& camera = bridge.Camera->Object().Add<SawCamera>();
    camera.saw = kSaw;
    for (const Workpiece& workpiece : Workpieces()) {
        bridge.Levels.push_back([workpiece, &dust, &camera, &bridge](SceneObject& level) -> SliceObjectController& {
            dust.settings.colors = workpiece.dust;
            camera.board = BuildLevel(level, workpiece);
            AddHint(level, bridge.Camera, *camera.board);
            return *camera.board;
        });
    }
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::Slice, BuildManager, BuildScene};
}

}  // namespace Content::TableSaw
