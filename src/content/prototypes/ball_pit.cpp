/*
 * Builds the ball pit prototype: a padded pit full of coloured balls, a spreader that follows the
 * finger, and two toys hidden at the bottom. BuildScene makes the pit first, then hands the ball
 * manager one template for each colour and connects the controller to input, spreader and camera.
 * The canvas has to exist before the toy hunt, which adds its bar there and looks up the caption.
 * Finding a toy sends its model to the far wall, and the end of the hunt brings confetti and a new
 * caption.
 */
#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/prototypes/prototypes.h"
#include "content/screens/mini_game_widgets.h"
#include "content/squeezer/squeezables.h"
#include "engine/geometry/model.h"
#include "engine/physics/physics.h"
#include "minigames/ball_pit/ball_pit_controller.h"
#include "minigames/ball_pit/ball_pit_manager.h"

namespace Content::BallPit {
namespace {

using namespace MiniGame::BallPool;
using namespace Palette;

/// The inside of the pit, in x and z.
const Vector2 kInside{2.8f, 4.0f};
// The balls' floor, the hidden toys and the finger's target are all placed relative to this
// height.
constexpr float kPitFloorY = 0.3f;
constexpr float kRimY = 1.2f;
constexpr float kWall = 0.34f;
constexpr float kBallRadius = 0.17f;
constexpr int kBallsOfEachColor = 40;
constexpr float kSpreaderRadius = 0.42f;
constexpr int kFloorLayer = 9;

/// A padded wall: a stack of soft rings.
Mesh PitMesh() {
    const Color rings[] = {kTeal.Lighter(0.25f), kWhite, kTeal.Lighter(0.25f)};
    // Three rings of 0.4 make up the rim height of 1.2.
    const float height = kRimY / std::size(rings);
    Model model;
    for (std::size_t i = 0; i < std::size(rings); ++i) {
        const Contour outside = Outlines::Rounded(Outlines::Rectangle(kInside + 2 * kWall), 0.5f, 6);
        model.Add(Shape::Slab(outside, height, 0.15f, {Outlines::Rectangle(kInside, 0.18f)}), rings[i])
            .At({0, (i + 0.5f) * height, 0});
    }
    // Half a wall wider than the inside on every side, so its edges end within the padding and
    // neither leave a gap nor show outside. Its top is the pit floor.
    model
        .Add(Shape::RoundedBox({kInside.x + kWall, kPitFloorY, kInside.y + kWall}, 0),
             Finish::Matte(kTeal.Darker(0.25f)))
        .At({0, kPitFloorY / 2, 0});
    return model.Merged();
}

void AddPit(SceneObject& root) {
    constexpr float kThick = 1, kTall = 5;
    SceneObject& pit = AddMesh(root, "Pit", MeshCache::Get("pit/pit", PitMesh)).Object();
    // One unit thick, with its upper face exactly at the pit floor.
    pit.Add<BoxCollider>(Vector3(8, kThick, 8), Vector3(0, kPitFloorY - kThick / 2, 0));
    // The finger is followed only as far as the spreader fits. Only rays look for it: as a solid inside the floor
    // it would cost a contact test with every ball that lies on the floor, each step.
    const Vector2 reach = kInside - 2 * kSpreaderRadius;
    // Shrunk by the spreader's diameter to 1.96 by 3.16, so a spreader centred on any point of it
    // stays inside the walls. Its top is at 0.25, just under the floor.
    pit.AddChild("Reach")
        .SetLayer(kFloorLayer)
        .Add<BoxCollider>(Vector3(reach.x, 0.1f, reach.y), Vector3(0, kPitFloorY - 0.1f, 0))
        .IsTrigger = true;

    // A separate object, so that the collider behaviour belongs to the outer triggers and not to
    // the solid walls.
    SceneObject& strays = pit.AddChild("Strays");
    strays.Add<BallWallCollider>();
    for (const Vector3& out : {Math::kRight, -Math::kRight, Math::kForward, -Math::kForward}) {
        const Vector3 size = out.x != 0 ? Vector3(kThick, kTall, 8) : Vector3(8, kTall, kThick);
        // The inner face lies on the edge of the pit: to the right, the middle is (2.8 + 1) / 2 =
        // 1.9 and the wall begins at 1.4. It stands 5 high, far above the visible rim, to hold
        // balls that are thrown up.
        const Vector3 middle = out * (Vector3(kInside.x, 0, kInside.y) + kThick) / 2.0f + Math::kUp * (kTall / 2);
        pit.Add<BoxCollider>(size, middle);
        // Starts one ball diameter behind the wall's face. A ball resting against the wall does
        // not touch it; one whose centre has sunk more than a radius into the wall does.
        strays.Add<BoxCollider>(size, middle + out * (2 * kBallRadius)).IsTrigger = true;
    }
}

Template<SceneObject> Ball(Color color) {
    // Returns a recipe that fills an empty object. The colour is captured by value because the
    // recipe outlives this call, and the white mesh is shared by all colours through the tint.
    return [color](SceneObject& ball) -> SceneObject& {
        auto& look = ball.Add<MeshRenderer>(MeshCache::Get("pit/ball", [] {
            Model model;
            model.Add(Shape::Sphere(kBallRadius, 12), Finish::Glossy(kWhite));
            return model.Merged();
        }));
        look.tint = color;
        look.castShadows = false;
        // The same radius as the mesh, so balls appear to touch where they collide.
        auto& collider = ball.Add<SphereCollider>(kBallRadius);
        collider.Friction = 0.15f;
        collider.Bounciness = 0.3f;
        auto& body = ball.Add<RigidBody>();
        body.Mass = 0.1f;
        body.Drag = 0.8f;
        // A plain ball looks the same however it is turned, and settles sooner if it cannot roll.
        body.FreezeRotation = glm::bvec3(true);
        return ball.SetName("Ball").SetLayer(kBallLayer);
    };
}

RigidBody& AddSpreader(SceneObject& root) {
    const MeshPtr mesh = MeshCache::Get("pit/spreader", [] {
        Model model;
        model.Add(Shape::Sphere(kSpreaderRadius, 24), Finish::Glossy(kWhite));
        model.Add(Shape::Torus(kSpreaderRadius * 0.8f, 0.06f), kCoral).At({0, 0.25f, 0});
        model.Add(Shape::Rod({}, {0.3f, 1.1f, -0.5f}, 0.07f), kWhite);
        model.Add(Shape::Rod({0.22f, 0.8f, -0.36f}, {0.36f, 1.32f, -0.6f}, 0.12f, 14), kCoral);
        return model.Baked();
    });
    SceneObject& spreader = AddMesh(root, "Spreader", mesh, {0, BallPitController::kSpreaderHeight, 0}).Object();
    // Hidden at first. The collider covers the round head alone, so the handle passes through
    // balls.
    spreader.SetLayer(kSpreaderLayer).SetActive(false).Add<SphereCollider>(kSpreaderRadius);
    // As a kinematic body it pushes the balls aside without being pushed back.
    return spreader.Add<RigidBody>().MakeKinematic();
}

Mesh TeddyMesh() {
    const Finish fur = Finish::Matte(Color::Hex(0xC98449)), pale = Finish::Matte(Color::Hex(0xFFE0B8));
    Model model;
    // The body touches y = 0, which lets the teddy sit on whatever height it is given. Its face
    // looks towards -z, the camera's side.
    model.Add(Shape::Ellipsoid({0.38f, 0.42f, 0.33f}), fur).At({0, 0.42f, 0});
    model.Add(Shape::Ellipsoid({0.25f, 0.28f, 0.12f}, 12), pale).At({0, 0.4f, -0.25f});
    model.Add(Shape::Ellipsoid({0.38f, 0.33f, 0.32f}), fur).At({0, 1.02f, 0});
    model.Add(Shape::Ellipsoid({0.14f, 0.14f, 0.08f}, 12), fur).At({0.29f, 1.3f, 0}).Mirrored(Axis::X);
    model.Add(Shape::Ellipsoid({0.08f, 0.08f, 0.04f}, 10), pale).At({0.29f, 1.31f, -0.06f}).Mirrored(Axis::X);
    model.Add(Shape::Ellipsoid({0.15f, 0.12f, 0.1f}, 12), pale).At({0, 0.96f, -0.28f});
    model.Add(Shape::Sphere(0.05f, 8), Finish::Glossy(kInk)).At({0, 1.01f, -0.37f});
    model.Add(Shape::Sphere(0.042f, 8), Finish::Glossy(kInk)).At({0.15f, 1.11f, -0.275f}).Mirrored(Axis::X);
    model.Add(Shape::Rod({0.3f, 0.62f, 0}, {0.56f, 0.78f, -0.1f}, 0.12f), fur).Mirrored(Axis::X);
    model.Add(Shape::Rod({0.2f, 0.14f, -0.1f}, {0.32f, 0.14f, -0.4f}, 0.15f), fur).Mirrored(Axis::X);
    model.Add(Shape::Torus(0.24f, 0.055f), kCoral).At({0, 0.75f, 0});
    return model.Baked();
}

/// It peeps out between the balls, and when it is found leaps onto the far wall.
ToyObject& AddToy(SceneObject& root, std::string name, MeshPtr mesh, Vector2 place, float seatX) {
    SceneObject& object = root.AddChild(std::move(name), {place.x, kPitFloorY, place.y});
    // At this scale the teddy's ears, 1.44 up in its mesh, reach about 1.09 before the tilt, which
    // is below the rim at 1.2.
    SceneObject& model =
        AddMesh(object, "Model", std::move(mesh)).Object().SetLocalScale(0.55f).SetLocalEulerAngles({15, 0, 0});
    // The trigger sits on the unscaled parent, so its sizes are real ones: it covers 0.25 to 0.65
    // above the pit floor.
    object.Add<SphereCollider>(0.2f, Vector3(0, 0.45f, 0)).IsTrigger = true;
    ParticleSystem& sparkles = AddSparkles(object, {0, 1, 0}, 2.2f);
    auto& toy = object.Add<ToyObject>();
    toy.OnCompleted.Subscribe(toy, [&model, &sparkles, seatX] {
        constexpr float kSeconds = 0.8f;
        // The start is read when the toy is found. The seat is the middle of the far wall's top, z
        // = 2.17, and slightly below the rim so that the toy does not hover.
        const Vector3 from = model.Position(), seat{seatX, kRimY - 0.03f, (kInside.y + kWall) / 2};
        sparkles.Play();
        Tween::Scale(model, 0.7f, kSeconds).Ease(Ease::OutBack);
        Tween::Turn(model, Math::kUp, 360, kSeconds).Ease(Ease::OutQuad);
        Tween::Value(model, 0.0f, 1.0f, kSeconds, [&model, from, seat](float t) {
            // A straight line plus a parabola that is zero at both ends and peaks at 1.75 halfway.
            // Only the model flies; the object with its trigger stays in the pit.
            model.SetPosition(Math::Lerp(from, seat, t) + Math::kUp * (7 * t * (1 - t)));
        });
    });
    return toy;
}

void AddToyHunt(SceneObject& root, Canvas& canvas) {
    auto& manager = root.AddChild("Hunt").Add<BallPitManager>();
    // The last argument is the seat's x; the toys take opposite sides so that they do not land on
    // each other.
    manager._toyObject_1 = AddToy(root, "Duck", Squeezer::RubberDuck().mesh, {-0.55f, 0.8f}, -0.7f);
    manager._toyObject_2 = AddToy(root, "Teddy", MeshCache::Get("pit/teddy", TeddyMesh), {0.55f, -0.8f}, 0.7f);
    manager.CanvasBar = manager.Object().Add<BallPitCanvasBarBehaviour>();
    // Assigns just the BarElements part of the bar and leaves the rest of it as it is.
    static_cast<BarElements&>(manager.CanvasBar->_canvasBar) = AddCountingBar(canvas.Object(), "");
    manager.OnGameOver.Subscribe(AddConfetti(root, {0, 1, 0}, 4.5f), &ParticleSystem::Play);
    // The caption must already be on the canvas, as the result of the search is used without a
    // check.
    Text& caption = canvas.Object().Find("Caption")->Require<Text>();
    manager.OnGameOver.Subscribe(caption, [&caption] { caption.text = "All Found!"; });
}

}  // namespace

void BuildScene(SceneObject& root) {
    Camera& camera = AddLoneStage(
        root, {.camera = {.target = {0, 0.8f, 0.25f}, .distance = 10.4f, .pitch = 56}, .floorSize = 8, .sunPitch = 62},
        Sweep(Color::Hex(0xFFB8CF)));
    AddPit(root);
    auto& balls = root.AddChild("Balls").Add<PlasticBallManager>();
    for (const Color& color : {kCoral, kOrange, kYellow, kGreen, kBlue, kViolet})
        balls._plasticBalls.push_back(Ball(color));
    balls._ballCount = kBallsOfEachColor;
    // Half extents for ball centres: 1.23 by 1.83, one radius short of the walls.
    balls._area = kInside / 2.0f - kBallRadius;

    Canvas& canvas = AddPrototypeCanvas(root, "Ball Pit", "Dig Up The Toys!", {360, 0});
    auto& controller = root.AddChild("Controller").Add<BallPitController>();
    controller._inputManager = AddTouchInput<BallPitInputManager>(canvas);
    controller._spreader = AddSpreader(root);
    controller._camera = camera;
    // Matches the layer of the reach box, so the controller's rays ignore balls and walls.
    controller.hitLayers = Layers::Mask(kFloorLayer);
    AddToyHunt(root, canvas);
}

}  // namespace Content::BallPit
