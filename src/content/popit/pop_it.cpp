/*
 * Sets up the bubble popping game: its manager, one level for each toy, and the stage they are
 * played on. BuildManager stores a builder for each toy, and running one makes the toy's body, its
 * bubbles and the board that holds their pops. BuildScene adds what the levels have in common,
 * namely camera, touch input and hint. Bubbles and board are tied by a layer: the bubbles lie on
 * it and the board's mask selects it.
 */
#include "content/popit/pop_it.h"

#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/common/stage.h"
#include "content/popit/toys.h"
#include "content/screens/mini_game_widgets.h"
#include "engine/physics/collider.h"
#include "minigames/popit/pop_it_minigame_manager.h"
#include "ui/overlays/floating_overlays_handler.h"

namespace Content::PopIt {
namespace {

using namespace MiniGame::PopIt;
using namespace MiniGame::PopIt::PopIt_Scripts;

constexpr int kPrize = 50;
constexpr int kBubbleLayer = 9;
const StageSetup kStage{.camera = {.target = {0, 0.1f, 0.03f}, .distance = 5.9f, .pitch = 60},
                        .floorSize = 4,
                        .sunYaw = 95,
                        .sunPitch = 47};

void AddBurst(SceneObject& bubble, Color color) {
    // It shows once the bubble has been pressed flat, and must not be flattened with it.
    SceneObject& upright = bubble.AddChild("Upright").SetLocalScale({1, 20, 1});
    AddParticles(upright, "Burst", {0, Toy::kWellDepth, 0}, Math::kUp,
                 {.mesh = DropletMesh(),
                  .bursts = {{9}},
                  .seconds = 0.1f,
                  .shape = EmitterShape::Ring(0.1f, 48),
                  .lifetime = {0.3f, 0.45f},
                  .speed = {1.3f, 2},
                  .size = {0.045f, 0.075f},
                  .colors = {Color::White(), color.Lighter(0.45f)},
                  .sizeOverLife = {{0.3f, 1}, {1, 0}},
                  .gravity = 4,
                  .drag = 2});
}

PopBehaviour& AddBubble(SceneObject& toy, const Toy::Bubble& bubble) {
    // The grid's y is the world's z. The floor of a well lies at 0.2 - 0.085 = 0.115, and the
    // trigger's radius of half a pitch makes neighbouring bubbles touch without overlapping.
    const Vector3 wellFloor(bubble.place.x, Toy::kThickness - Toy::kWellDepth, bubble.place.y);
    const MaterialPtr material = Share(Material{.color = bubble.color.Lighter(0.2f)});
    SceneObject& object = AddMesh(toy, "Bubble", DomeMesh(), wellFloor, material).Object().SetLayer(kBubbleLayer);
    // Wider than the dome: a thumb is not precise.
    object.Add<SphereCollider>(Toy::kPitch / 2, Vector3(0, Toy::kWellDepth, 0)).IsTrigger = true;
    AddBurst(object, bubble.color);
    PopBehaviour& pop = object.Add<PopBehaviour>();
    // Multiplying the colour by a lighter copy of itself deepens it while keeping its hue close.
    pop._poppedColor = (bubble.color * bubble.color.Lighter(0.55f)).Darker(0.12f);
    return pop;
}

/// At the last pop the toy leaps and twirls under confetti.
void AddCelebration(SceneObject& toy, PopController& board) {
    // The confetti is created once, when subscribing, and the handler keeps a reference to it. The
    // toy needs a parent by then, because the confetti hangs there and does not leap along.
    board.OnAllPopped.Subscribe(toy, [&toy, &confetti = AddConfetti(*toy.Parent(), {0, 0.2f, -0.3f}, 3)] {
        confetti.Play();
        Tween::MoveLocal(toy, Axis::Y, 0.35f, 0.25f).Ease(Ease::OutQuad).PingPong(1);
        Tween::Turn(toy, Math::kUp, 360, 0.8f).Ease(Ease::OutBack);
    });
}

PopItLevelData& BuildLevel(SceneObject& root, const Toy& toy) {
    // The scale is set on the body, so the bubbles added under it shrink with the toy and stay in
    // their wells.
    SceneObject& body = AddMesh(root.SetName(toy.name), "Toy", toy.BodyMesh()).Object().SetLocalScale(toy.scale);
    PopController& board = body.Add<PopController>();
    board.LayerMask = Layers::Mask(kBubbleLayer);
    for (const Toy::Bubble& bubble : toy.Bubbles()) board._pops.push_back(AddBubble(body, bubble));
    AddCelebration(body, board);
    // The pieces being played.
    body.Add<KeptClearOfBubbles>();

    PopItLevelData& level = root.Add<PopItLevelData>();
    level.Controller = board;
    return level;
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<PopItMinigameManager>();
    manager._gameScore = kPrize;
    manager._switches.IsMultitouchOn = true;
    manager._light.CustomSkyBox = Sweep(Palette::kSky);
    for (const Toy& toy : Toys()) {
        // The toy is captured by value: the list returned by Toys is gone after this loop, while
        // the builders are kept.
        manager._levelData.push_back([toy](SceneObject& level) -> PopItLevelData& { return BuildLevel(level, toy); });
    }
    return manager;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<PopItBridgingManager>(root, kStage);
    // Wider on a squat screen, where the toy would otherwise reach down under the level's title.
    FrameByShape(*bridge.Camera, {.squat = 46, .usual = 40, .tall = 40});
    bridge.InputManager = AddTouchInput<PopItInputManager>(*bridge.Canvas);
    // The height of 0.2 is that of the toy's upper face.
    const HandPhase sweep{.from = {-0.6f, 0.2f, 0}, .to = Vector3(0.6f, 0.2f, 0), .loop = LoopTypes::PingPong};
    AddTouchHint(bridge, sweep);
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::PopIt, BuildManager, BuildScene};
}

}  // namespace Content::PopIt
