/*
 * Puts the fidget spinner game together. Game hands out two builders: BuildManager lists three
 * levels as templates that make their spinner only when called, and BuildScene sets up the stage,
 * touch input, speed bar, confetti and hint. Spinner, cap, camera, confetti and hint are all
 * placed by kHub, so they move together.
 */
#include "content/fidget_spinner/fidget_spinner.h"

#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/fidget_spinner/spinner_models.h"
#include "content/screens/mini_game_widgets.h"
#include "engine/physics/collider.h"
#include "minigames/fidget_spinner/fidget_spinner_minigame_manager.h"
#include "minigames/fidget_spinner/spin_blur.h"

namespace Content::FidgetSpinner {
namespace {

using namespace MiniGame::FidgetSpinner;
using namespace FidgetSpinner_Scripts;

/// Swipes are judged round the middle of the screen, so the camera looks straight at this point.
const Vector3 kHub{0, 0.52f, 0};
constexpr int kPrize = 70;
constexpr float kTopSpeed = 36;
constexpr float kFillSpeed = 0.24f;
// Used both for the zone drawn on the bar and for the one the bar's behaviour checks, so the two
// agree.
constexpr AngularVelocityBarBehaviour::BetweenValues kZone{0.6f, 0.9f};

// What sets one level's spinner apart; the top speed is the same for all of them.
struct Spinner {
    MeshPtr (*mesh)();
    Color blur;
    /// A heavy spinner is slow to start and slow to stop.
    float gain;
    float decay;
};

Template<FidgetSpinnerLevelData> Level(Spinner spinner) {
    // Captures the spinner by value, because the template is called after Level has returned and
    // its parameter is gone.
    return [spinner](SceneObject& level) -> FidgetSpinnerLevelData& {
        SceneObject& object = AddMesh(level, "Spinner", spinner.mesh(), kHub).Object();
        object.Add<SphereCollider>(kReach);
        auto& body = object.Add<RigidBody>();
        body.UseGravity = false;
        body.AngularDrag = 0;
        body.FreezePosition = glm::bvec3(true);
        // With its position frozen too, the body can do nothing but turn about y. Having no drag,
        // it leaves the slowing to the controller's negative acceleration.
        body.FreezeRotation = {true, false, true};

        auto& blur = object.Add<SpinBlur>();
        blur.Body = body;
        // Tipped by 90 degrees to lie flat just above the spinner; the sprite is slightly wider
        // than the collider's diameter of 2 * kReach.
        SceneObject& streaks = object.AddChild("Streaks", {0, 0.17f, 0}).SetLocalEulerAngles({90, 0, 0});
        blur.Streaks = streaks.Add<SpriteRenderer>(Materials::Sprite("effects/whirl.svg", Material::Blend::Alpha, 512),
                                                   Vector2(2.1f * kReach));
        blur.Streaks->color = spinner.blur;

        auto& controller = object.Add<FidgetSpinnerController>();
        controller._rigidbody = body;
        controller._positiveAcceleration = spinner.gain;
        controller._negativeAcceleration = spinner.decay;
        controller._maxAngularVelocity = kTopSpeed;
        auto& data = level.Add<FidgetSpinnerLevelData>();
        data.Controller = controller;
        return data;
    };
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<FidgetSpinnerMinigameManager>();
    // The last two numbers are gain and decay. The ship's wheel has the lowest of both, so it acts
    // as the heaviest.
    manager._levelData = {Level({ClassicMesh, Palette::kCoral.Lighter(0.45f), 1.0f, 0.8f}),
                          Level({RainbowStarMesh, Palette::kWhite, 1.2f, 0.7f}),
                          Level({ShipsWheelMesh, Palette::kYellow.Lighter(0.3f), 0.7f, 0.55f})};
    manager._light.CustomSkyBox = Sweep(Color::Hex(0xFFDE7A));
    manager._gameScore = kPrize;
    manager._hasFailScreen = true;
    return manager;
}

AngularVelocityBarBehaviour& AddBar(SceneObject& canvas) {
    CanvasBarBehaviour& look = AddSafeZoneBar(canvas, kZone.Min, kZone.Max);
    auto& bar = look.Object().Add<AngularVelocityBarBehaviour>();
    bar._speed = kFillSpeed;
    bar.AreaValues = kZone;
    bar.FidgetCanvas = {look.Animator, look.AmountText, look.FillBar};
    return bar;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<FidgetSpinnerBridgingManager>(
        root, {.camera = {.target = kHub, .distance = 9.3f, .pitch = 64}, .sunPitch = 50});
    AddMesh(bridge.Object(), "Pad", PadMesh());
    AddMesh(bridge.Object(), "Cap", CapMesh(), kHub);
    bridge.InputManager = AddTouchInput<FidgetSpinnerInputManager>(*bridge.Canvas);
    bridge.AngularVelocityBarBehaviour = AddBar(bridge.Canvas->Object());
    ParticleSystem& confetti = AddConfetti(bridge.Object(), kHub, 3.6f);
    // The event also comes after a lost game, so the result has to be checked.
    bridge.OnFinishGame.Subscribe(confetti, [&confetti](bool won) {
        if (won) confetti.Play();
    });
    // The swipe runs from the player's side to the right and passes about 0.88 from the hub; a
    // line straight through the hub would show no direction of turning.
    const HandPhase hint{
        .from = kHub + Vector3(-0.1f, 0, -1.35f), .to = kHub + Vector3(1.1f, 0, -0.15f), .seconds = 0.7f};
    AddTouchHint(bridge, hint);
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::FidgetSpinner, BuildManager, BuildScene};
}

}  // namespace Content::FidgetSpinner
