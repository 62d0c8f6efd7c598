#include "content/water_gun/water_gun.h"

#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/common/hint_demo.h"
#include "content/common/stage.h"
#include "content/screens/mini_game_widgets.h"
#include "content/water_gun/models.h"
#include "core/managers/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paint_brush.h"
#include "engine/paint/paint_layer.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "minigames/water_gun/cleaning_sander_canvas_bar.h"
#include "minigames/water_gun/spinning_sander_cleaning_minigame_manager.h"
#include "minigames/water_gun/water_jet.h"
#include "platform/look/icons.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::WaterGun {
namespace {

using namespace MiniGame::SpinningSander_Minigame::Scripts;
using namespace MiniGame::SpinningSanderCleaning_Minigame;
using namespace Palette;
using MiniGame::SpinningSanderCleaning_Minigame::Scripts::CleaningSanderCanvasBar;

constexpr int kPrize = 60;
/// The share of the mud that must go; the rest is rinsed off at the end. It spares the last scraps, so that the last
/// few percent are not a hunt.
constexpr float kCleanEnough = 0.9f;
constexpr float kWaterY = -0.7f;
constexpr float kStepSize = 0.0012f;
/// About the pixels of the hint's stroke across the duck.
constexpr float kHintDrag = 420;
constexpr float kHintStrokeSeconds = 0.8f;
/// How long each of the tutorial's two phases shows.
constexpr float kHintTurnSeconds = 1;
constexpr float kJetRange = 4;
constexpr Color kWater = Color::Hex(0x7FD4FF);
const Vector3 kGunStart{-1.7f, -0.12f, 0.1f};
/// How far the gun slides, in metres below and above its start. At the top, tilted up, it reaches the hat.
constexpr float kSlideDown = 0.36f;
constexpr float kSlideUp = 0.32f;
/// How far it slides from side to side. Its stops lie where, tilted the way the drag went, it reaches past the beak
/// and the tail, and it stays in view from 3:4 to 9:21.
constexpr float kRightStop = -0.3f;
constexpr float kLeftStop = 0.7f;
/// Turned a little toward the tail, so that the gun reaches it without leaving the screen at the right.
const Vector3 kNozzleTurn{-10, 97, 0};
/// Across, up and along the jet: a stroke of a person's thumb cleans a band of about the hat's width.
const Vector3 kSplashReach{0.35f, 0.32f, 0.5f};

// The gun points along +x, so that is the way the camera looks.
const StageSetup kStage{.camera = {.target = {0, -0.12f, -0.1f}, .distance = 6, .pitch = 19, .yaw = 100},
                        .floor = {0, kWaterY - 0.42f, 0},
                        .floorSize = 6,
                        .sunYaw = 24,
                        .sunPitch = 28};

SceneObject& AddSplash(SceneObject& parent) {
    SceneObject& splash = parent.AddChild("Splash");
    AddParticles(splash, "Drops", {}, -Math::kRight,
                 {.mesh = DropletMesh(),
                  .rate = 130,
                  .loop = true,
                  .shape = EmitterShape::Ring(0.05f, 25),
                  .lifetime = {0.3f, 0.55f},
                  .speed = {1, 2.2f},
                  .size = {0.025f, 0.06f},
                  .colors = {kWhite, kWater, kWater},
                  .gravity = 6});
    AddParticles(splash, "Mist", {}, -Math::kRight,
                 {.material = Materials::Sprite(Icons::kSoftDot),
                  .rate = 24,
                  .loop = true,
                  .lifetime = {0.2f, 0.3f},
                  .speed = 0.4f,
                  .size = {0.3f, 0.45f},
                  .colors = {kWhite.WithAlpha(0.6f)},
                  .alphaOverLife = {{0, 1}, {1, 0}}});
    return splash;
}

LineRenderer& AddStream(SceneObject& nozzle, float width, Color color, int order) {
    auto& stream = nozzle.Add<LineRenderer>(
        Share(Material{.shading = Material::Shading::Unlit, .blend = Material::Blend::Alpha, .order = order}));
    stream.width = width;
    stream.taper = {{0, 0.3f}, {1, 1}};
    stream.startColor = stream.endColor = color;
    return stream;
}

/// Slides the gun along with the hand of its scene's tutorial, away from the finger, as a drag anywhere moves it.
class GunDemo : public HintDemo {
protected:
    void Start() override {
        const auto* manager = Object().GetInParents<SpinningSanderCleaningMinigameManager>();
        if (!manager) return;
        const auto* bridge =
            dynamic_cast<const SpinningSanderBridgingCleaningManager*>(manager->BridgingManager().Get());
        if (!bridge) return;
        TutorialHandler& tutorial = *bridge->TutorialHandler;
        tutorial.Started.Subscribe(*this, &HintDemo::Play);
        tutorial.Stopped.Subscribe(*this, &HintDemo::Stop);
    }
};

void AddDemo(SceneObject& root, SceneObject& nozzle) {
    auto& demo = root.Add<GunDemo>();
    demo.look = nozzle;
    demo.offset = {0, 0, kHintDrag * kStepSize};
    demo.strokeSeconds = kHintStrokeSeconds;
    demo.holdSeconds = kHintTurnSeconds - kHintStrokeSeconds;
    demo.pingPong = true;
}

CleaningLevelDataManager& BuildLevel(SceneObject& root) {
    auto& gun = root.Add<WaterGunController>();
    gun._object = root.AddChild("Gun", kGunStart);
    // The tool in hand.
    gun._object->Add<KeptClearOfBubbles>();
    gun._targetPosWithoutLerp = root.AddChild("Target");
    gun._stepSize = kStepSize;
    gun._xMin = kGunStart.y - kSlideDown;
    gun._xMax = kGunStart.y + kSlideUp;
    gun._yMin = kRightStop;
    gun._yMax = kLeftStop;

    SceneObject& nozzle = gun._object->AddChild("Nozzle").SetLocalEulerAngles(kNozzleTurn);
    // Held askew about its tip, since from straight behind it would not look like a gun.
    AddMesh(nozzle, "Body", GunMesh()).Object().SetLocalEulerAngles({4, -24, -24});
    auto& brush = nozzle.AddChild("Painter").SetActive(false).Add<PaintBrush>();
    brush.RayLength = kJetRange;
    brush.Reach = kSplashReach;
    gun._painter = brush.Object();
    gun._waterParticle = AddParticles(nozzle, "Water", {}, Math::kForward,
                                      {.mesh = DropletMesh(),
                                       .loop = true,
                                       .shape = EmitterShape::Cone(2.5f),
                                       .lifetime = 0.28f,
                                       .speed = 7,
                                       .size = {0.04f, 0.07f},
                                       .colors = {kWhite},
                                       .followEmitter = true});

    auto& jet = nozzle.Add<WaterJet>();
    jet._gun = gun;
    jet._streams = {AddStream(nozzle, 0.17f, kWater.WithAlpha(0.7f), 0),
                    AddStream(nozzle, 0.06f, kWhite.WithAlpha(0.85f), 1)};
    jet._splash = AddSplash(root);
    jet._range = kJetRange;

    AddDemo(root, nozzle);

    auto& level = root.Add<CleaningLevelDataManager>();
    level.Controller = gun;
    return level;
}

ChangeCounterBehaviour& AddDuck(SceneObject& parent) {
    SceneObject& duck = AddMesh(parent, "Duck", DuckMesh()).Object();
    duck.Add<KeptClearOfBubbles>();
    duck.Add<MeshCollider>(DuckMesh());
    duck.Add<PaintLayer>().Untouched = MudAt;
    auto& counter = duck.Add<ChangeCounter>(duck.Add<PaintableTexture>(DuckMesh(), glm::ivec2(192)));
    counter.Region = [](Vector3 point) { return point.y > kWaterY + 0.1f; };
    auto& goal = duck.Add<ChangeCounterBehaviour>();
    goal.Counter = counter;
    goal.PaintValue = kCleanEnough * counter.Total();
    return goal;
}

/// The duck drops into the tub at the start; at the end it is rinsed, and leaps and twirls.
void AddActing(SpinningSanderBridgingCleaningManager& bridge, SceneObject& actor) {
    SceneObject& stage = bridge.Object();
    auto& detector = stage.Add<AnimEventTriggerDetector>();
    ParticleSystem& sparkles = AddSparkles(stage, {-0.7f, 0.2f, 0}, 2.2f);
    ParticleSystem& confetti = AddConfetti(stage, {-0.6f, -0.3f, 0}, 2.8f);
    PaintableTexture& mud = *bridge.PaintableTexture;
    const auto rinse = [&mud](float reach) { mud.Paint({.toBrush = Math::Compose({}, {}, Vector3(1 / reach))}); };

    AnimationClip opening(0.7f);
    opening.Position(actor, {{0, {0, 0.7f, 0}}, {0.6f, {}, Ease::OutBounce}}).Call(0.7f, [&detector] {
        detector.OnAnimEventNonParam();
    });
    AnimationClip ending(1.5f);
    ending.Value(rinse, {{0, 0.3f}, {0.3f, 2}})
        .Position(actor, {{0.3f, {}}, {0.7f, {0, 0.5f, 0}, Ease::OutQuad}, {1.4f, {}, Ease::OutBounce}})
        .Rotation(actor, {{0.3f, {}}, {1.2f, {0, 360, 0}}})
        .Call(0.1f, [&sparkles] { sparkles.Play(); })
        .Call(0.3f, [] { SoundManager::PlayOneShot(SoundTypes::Squish, 1.6f); })
        .Call(0.6f, [&confetti] { confetti.Play(); });

    bridge.AnimEventTriggerDetector = detector;
    bridge.Animator = stage.Add<Animator>();
    bridge.Animator->AddState("Opening", opening);
    bridge.Animator->AddState("End", ending).OnTrigger("End");
}

void AddBar(Canvas& canvas, ChangeCounterBehaviour& goal) {
    const BarElements elements = AddCountingBar(canvas.Object(), "0%");
    elements.Bar->color = kWater;
    auto& bar = elements.Bar->Object().Add<CleaningSanderCanvasBar>();
    bar._counterBehaviour = goal;
    bar._canvasElements = {elements};
}

/// The two phases take turns each second: a drag across the duck one way, then back.
void AddHints(SpinningSanderBridgingCleaningManager& bridge) {
    const Vector3 right{-0.8f, 0.05f, -0.45f}, left{-0.8f, 0.05f, 0.45f};
    const HandPhase leftward{.from = right, .to = left, .loop = LoopTypes::None, .seconds = kHintStrokeSeconds};
    const HandPhase rightward{.from = left, .to = right, .loop = LoopTypes::None, .seconds = kHintStrokeSeconds};
    EasyTutorialHandler& phases = AddTutorial(bridge.Object(), nullptr, {leftward, leftward, rightward});
    bridge.TutorialHandler = phases.Object().Add<TutorialHandler>();
    bridge.TutorialHandler->_easyTutorialHandler = phases;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<SpinningSanderBridgingCleaningManager>(root, kStage);
    FrameByShape(*bridge.Camera, {.squat = 44});
    bridge.InputManager = AddTouchInput<SpinningSanderCleaningInputManager>(*bridge.Canvas);
    SceneObject& bath = bridge.Object().AddChild("Bath").SetLocalEulerAngles({0, 90, 0});
    AddMesh(bath, "Tub", TubMesh(), {0, kWaterY, 0});
    // Catches a jet that just misses, so that it still rinses the duck's outline.
    bath.AddChild("Backstop", {0, 0, 0.2f}).Add<BoxCollider>(Vector3(6, 6, 0.1f));

    ChangeCounterBehaviour& goal = AddDuck(bath);
    goal._onPaintEnd.Subscribe(bridge, &SpinningSanderBridgingCleaningManager::FinishGame);
    bridge.PaintableTexture = goal.Counter->Surface;
    AddActing(bridge, goal.Object());
    AddBar(*bridge.Canvas, goal);
    AddHints(bridge);
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<SpinningSanderCleaningMinigameManager>();
    manager._gameScore = kPrize;
    manager._light.CustomSkyBox = Sweep(Color::Hex(0xA9B8FF));
    manager._levelData = {BuildLevel};
    return manager;
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::CleaningSander, BuildManager, BuildScene};
}

}  // namespace Content::WaterGun
