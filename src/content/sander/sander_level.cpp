#include "content/sander/sander_level.h"

#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/common/hand.h"
#include "content/common/stage.h"
#include "content/sander/machine.h"
#include "content/screens/mini_game_widgets.h"
#include "core/framework/touch_hint.h"
#include "core/utilities/input_position_util.h"
#include "engine/animation/animator.h"
#include "engine/app/screen.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/sander/depth_effects.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::Sander {
namespace {

constexpr float kDiscZ = TransformCrossSectionController::LIMIT_Z;
/// From here the workpiece's front meets the disc just as the bar starts to fill.
constexpr float kStartZ = 0.4f;
constexpr float kFinishZ = 0.92f;
constexpr float kStartX = 0.36f;
/// The fingers reach the disc at the depth that fails.
constexpr float kFingertipZ = kDiscZ - kFinishZ - ObjectBehaviour::kFailMargin;
constexpr float kSafeFrom = 0.68f;
constexpr float kSafeTo = 0.88f;
/// The middle of what is left at the end, which the workpiece turns about.
const Vector3 kPivot{0, 0.2f, -0.3f};

/// A pace well below the most that a frame counts.
constexpr float kHintPushSeconds = 2;
/// Where the hand starts, in screen widths from the bottom left: above the banner.
constexpr Vector2 kHintStart{0.62f, 0.24f};
/// From straight up, the way that a steering sander's workpiece goes on the screen (its yaw and bias).
constexpr float kSteeredPushTilt = 28;
const StageSetup kStage{.camera = {.target = {0.3f, 0.16f, 0.44f}, .distance = 4.75f, .pitch = 29, .yaw = -38},
                        .floor = {0.4f, kFloorY, 0.8f},
                        .floorSize = 5,
                        .sunYaw = 22,
                        .sunPitch = 48};

/// Where a screen point shows on the picture's plane.
Vector3 Seen(const Camera& camera, Vector2 pixel) {
    const CameraPose& pose = kStage.camera;
    const Plane picture = Plane::Through(pose.target, pose.Rotation() * Math::kForward);
    return InputPositionUtil::ScreenToWorldPosition(pixel, camera, picture);
}

/// The push that takes the bar to the middle of its zone as the rules take the finger: about 80 pixels to the disc and
/// 800 in contact with it.
float WinningPushPixels() {
    return ObjectController::PushPixelsToBar((kSafeFrom + kSafeTo) / 2, kStartZ, kFinishZ);
}

void Lay(EasyTutorialHandler& phases, std::size_t phase, const Camera& camera, Vector2 from, Vector2 to) {
    phases._tutorialPhases[phase].FromObject->SetPosition(Seen(camera, from));
    phases._tutorialPhases[phase].ToObject->SetPosition(Seen(camera, to));
}

/// A sander that only goes forward counts the finger's rise: the hand pushes straight up, below and beside the action.
void LayOutForwardPush(EasyTutorialHandler& phases, std::size_t phase, const Camera& camera) {
    const Vector2 start = kHintStart * Screen::Width();
    Lay(phases, phase, camera, start, start + Vector2(0, WinningPushPixels()));
}

/// The hand's pushes are laid out on the screen as long as the push that wins: one that steers counts the finger's
/// movement along the way that the workpiece goes on the screen.
void LayOutPushes(EasyTutorialHandler& phases, const Camera& camera) {
    LayOutForwardPush(phases, 0, camera);
    const float tilt = glm::radians(kSteeredPushTilt);
    const Vector2 steered = WinningPushPixels() * Vector2(std::sin(tilt), std::cos(tilt));
    const Vector2 steeredStart = kHintStart * Screen::Width() - Vector2(steered.x / 2, 0);
    Lay(phases, 1, camera, steeredStart, steeredStart + steered / 2.0f);
    Lay(phases, 2, camera, steeredStart + steered / 2.0f, steeredStart + steered);
}

void AddZoom(SceneObject& camera) {
    CameraPose close = kStage.camera;
    close.distance *= 0.87f;
    close.target += Vector3(0.06f, 0.1f, 0.1f);
    Animator& animator = camera.Add<Animator>();
    const auto rest = [&](const CameraPose& pose) { return AnimationClip().Position(camera, {{0, pose.Position()}}); };
    animator.AddState("Wide", rest(kStage.camera)).OnTrigger("ZoomOut").Blend(0.6f);
    animator.AddState("Close", rest(close)).OnTrigger("ZoomIn").Blend(0.9f);
}

ParticleController& AddDust(SceneObject& parent, const Workpiece& workpiece) {
    SceneObject& object = parent.AddChild("Dust", {0, workpiece.height / 2, kDiscZ - 0.04f});
    ParticleController& effects = object.Add<ParticleController>();
    effects._slurp = workpiece.sound;
    effects._particles = {AddParticles(object, "Chips", {0.12f, 0.1f, 0}, {0.75f, 0.8f, -0.45f},
                                       {.mesh = CrumbMesh(),
                                        .rate = 150,
                                        .loop = true,
                                        .shape = EmitterShape::Cone(38, 0.1f),
                                        .lifetime = {0.9f, 1.6f},
                                        .speed = {0.8f, 2.4f},
                                        .size = {0.018f, 0.045f},
                                        .spin = {300, 900},
                                        .colors = workpiece.dust,
                                        .gravity = 5,
                                        .drag = 1,
                                        .floorY = kFloorY + 0.01f}),
                          AddParticles(object, "Haze", {0, 0.05f, -0.05f}, {0.4f, 1, -0.3f},
                                       {.material = Materials::Sprite(Icons::kSoftDot),
                                        .rate = 16,
                                        .loop = true,
                                        .shape = EmitterShape::Cone(60, 0.18f),
                                        .lifetime = {0.5f, 0.8f},
                                        .speed = {0.3f, 0.7f},
                                        .size = {0.25f, 0.4f},
                                        .colors = {workpiece.dust.front().WithAlpha(0.45f)},
                                        .sizeOverLife = {{0, 0.5f}, {1, 1.2f}},
                                        .alphaOverLife = {{0, 0}, {0.2f, 1}, {1, 0}}})};
    return effects;
}

/// The patch of dust that the workpiece rubs into the disc.
PainterController& AddSmear(SceneObject& parent, const Workpiece& workpiece) {
    SceneObject& object = parent.AddChild("Smear", {0, workpiece.height / 2, kDiscZ - 0.008f}).SetActive(false);
    object.Add<SpriteRenderer>(Materials::Sprite(Icons::kSoftDot), Vector2(0.85f)).color = workpiece.dust.front();
    return object.Add<PainterController>();
}

/// Returns the marker of its front face.
SceneObject& AddWorkpiece(SceneObject& parent, const Workpiece& workpiece) {
    SceneObject& piece = parent.AddChild("Workpiece", kPivot);
    // The piece being played.
    piece.Add<KeptClearOfBubbles>();
    WornFace& wear = piece.Add<WornFace>();
    wear._marker = piece.AddChild("Face", Vector3(0, kPivot.y, kFront) - kPivot);
    for (int index = 0; index < std::ssize(workpiece.layers); ++index) {
        const Workpiece::Layer& layer = workpiece.layers[index];
        const MaterialPtr material = Share(layer.material);
        material->order = index;
        const MeshPtr mesh = MeshCache::Get(fmt::format("sander/{} {}", workpiece.name, index), layer.build);
        wear._layers.push_back({AddMesh(piece, "Layer", mesh, -kPivot, material), layer.setback});
    }
    return *wear._marker;
}

}  // namespace

SpinningSanderBridgingManager& AddSanderStage(SceneObject& root) {
    auto& bridge = AddStage<SpinningSanderBridgingManager>(root, kStage);
    FrameByShape(*bridge.Camera, {.squat = 44});
    AddZoom(bridge.Camera->Object());
    bridge.InputManager = AddTouchInput<SpinningSanderInputManager>(*bridge.Canvas);
    bridge.CanvasBarBehaviour = AddSafeZoneBar(bridge.Canvas->Object(), kSafeFrom, kSafeTo);

    // A dragging hand waits a second before it moves. The two alternating phases get a second each, so they are the
    // two halves of one push, with the hand gliding.
    const HandPhase push{.seconds = kHintPushSeconds};
    const HandPhase firstHalf{.action = HandActionTypes::Free, .seconds = kHintPushSeconds / 2};
    const HandPhase secondHalf = firstHalf;
    EasyTutorialHandler& phases = AddTutorial(bridge.Object(), nullptr, {push, firstHalf, secondHalf});
    LayOutPushes(phases, *bridge.Camera);
    Screen::Resized.Subscribe(phases, [&phases, &camera = *bridge.Camera] { LayOutPushes(phases, camera); });
    bridge.TutorialHandler = phases.Object().Add<TutorialHandler>();
    bridge.TutorialHandler->_easyTutorialHandler = phases;
    return bridge;
}

TouchHint& AddPushHint(SpinningSanderBridgingManager& bridge) {
    TouchHint& hint = AddTouchHint(bridge, HandPhase{.seconds = kHintPushSeconds});
    auto& phases = hint.Object().Require<EasyTutorialHandler>();
    LayOutForwardPush(phases, 0, *bridge.Camera);
    Screen::Resized.Subscribe(phases, [&phases, &camera = *bridge.Camera] { LayOutForwardPush(phases, 0, camera); });
    return hint;
}

LevelDataManager& BuildLevel(SceneObject& root, const Workpiece& workpiece) {
    SceneObject& carriage = root.SetName(workpiece.name).AddChild("Carriage", {kStartX, 0, 0});
    ObjectController& controller = carriage.Add<ObjectController>();
    controller._targetPosWithoutLerp = carriage.AddChild("Target");
    controller._object = carriage.AddChild("Object", {0, 0, kStartZ});
    controller._objectBehaviour = controller._object->Add<ObjectBehaviour>();
    controller._objectBehaviour->_finishPositionZ = kFinishZ;

    auto& contact = AddWorkpiece(*controller._object, workpiece).Add<TransformCrossSectionController>();
    contact._particleController = AddDust(carriage, workpiece);
    contact._painterController = AddSmear(carriage, workpiece);
    controller._crossSectionController = contact;

    LevelDataManager& level = root.Add<LevelDataManager>();
    level.Controller = controller;
    level.HandBehaviour = AddHand(*controller._object, {0, workpiece.height - 0.025f, kFingertipZ});
    return level;
}

void AddShowOff(LevelDataManager& level) {
    SceneObject& piece = *level.Object().Find("Workpiece");
    ParticleSystem& confetti = AddConfetti(level.Object(), {0.1f, 0.6f, 0.7f}, 2);
    level.Controller->OnFinished.Subscribe(level, [&level, &piece, &confetti](bool isSuccess) {
        if (!isSuccess) return;
        level.HandBehaviour->Animator->SetTrigger("Withdraw");
        confetti.Play();
        Tween::MoveLocal(piece, kPivot + Vector3(0.12f, 0.2f, -0.14f), 0.5f).Ease(Ease::OutBack);
        Tween::RotateLocal(piece, {-14, 158, 0}, 0.6f).Ease(Ease::OutBack).Delay(0.12f);
        Tween::Scale(piece, 1.3f, 0.5f).Ease(Ease::OutBack).Delay(0.2f);
    });
}

void AddSendOff(LevelDataManager& level) {
    constexpr float kStaySeconds = 0.55f;
    const Vector3 shown{0.42f, 0.46f, 0.5f};
    SceneObject& piece = *level.Object().Find("Workpiece");
    ParticleSystem& sparkles = AddSparkles(level.Object(), shown, 1.3f);
    level.Controller->OnFinished.Subscribe(level, [&level, &piece, &sparkles, shown](bool isSuccess) {
        if (!isSuccess) return;
        piece.SetParent(level.Object(), true);
        Tween::MoveLocal(piece, shown, 0.35f).Ease(Ease::OutBack);
        Tween::RotateLocal(piece, {-14, 158, 0}, 0.45f).Ease(Ease::OutBack);
        Tween::Scale(piece, 0.01f, 0.25f).Ease(Ease::InBack).Delay(kStaySeconds).OnComplete([&piece, &sparkles] {
            piece.SetActive(false);
            sparkles.Play();
        });
    });
}

}  // namespace Content::Sander
