/*
 * Assembles the vegetable slicing game: the manager with its score and confetti, and the scene
 * with conveyor, knife, bowl, vegetables and touch input. BuildScene makes the parts and then
 * hands them to one another, with the knife at the centre: presses go to it, and its Bit and
 * SliceDropped events drive the steam and juice. The order matters, since the vegetables hold on
 * to the line, the knife and the juice, which must exist before them. Slices are furnished by a
 * callback that each vegetable carries, with the same mesh and materials as the whole.
 */
#include "content/hot_knife/hot_knife.h"

#include "content/common/cut_face.h"
#include "content/common/effects.h"
#include "content/common/framing.h"
#include "content/common/stage.h"
#include "content/hot_knife/machine_models.h"
#include "content/hot_knife/slice_curl.h"
#include "content/hot_knife/vegetables.h"
#include "content/screens/mini_game_widgets.h"
#include "core/framework/input_event_handler.h"
#include "core/framework/touch_hint.h"
#include "engine/geometry/model.h"
#include "engine/physics/physics.h"
#include "minigames/hot_knife/slicer_mini_game_manager.h"
#include "platform/look/icons.h"

namespace Content::HotKnifeArt {
namespace {

using namespace HotKnife;

constexpr int kPrize = 60;
/// The tip starts under the blade, so that the first press cuts it off.
constexpr float kStartZ = -0.12f;
/// A slice comes away when the edge is this close to the belt.
constexpr float kLowerPartHeight = 0.09f;
// Length of the curl clip before the animator's "speed" parameter scales it.
constexpr float kCurlSeconds = 0.55f;
// Sets both the stripes of the belt's material and the length of its animation loop, which must
// agree for the loop to be seamless.
constexpr float kCleatsPerMetre = 4;
/// The post stands clear of the side buttons and its knob below the top bar, from 3:4 to 9:21.
const StageSetup kStage{.camera = {.target = {-0.5f, 0.25f, -0.1f}, .distance = 8.4f, .pitch = 34, .yaw = -22},
                        .floor = {0, kFloorY, 1},
                        .floorSize = 8};

/// Fades the blade's white-hot edge as it cools.
class BladeHeat : public Component {
public:
    // The glow is a sleeve around the blade, which has a renderer of its own, so a shadow from the
    // sleeve would add nothing.
    BladeHeat(SlicerBehaviour& knife, MeshRenderer& glow) : _knife(knife), _glow(glow) { glow.castShadows = false; }

protected:
    // The count is used as alpha just as it is: 0 hides the glow and 1 shows it in full.
    void LateUpdate() override { _glow->tint.a = _knife->_holdDownCount; }

private:
    Handle<SlicerBehaviour> _knife;
    Handle<MeshRenderer> _glow;
};

/// Brings the hand back whenever the belt has stood waiting for the knife for a moment with nothing pressed, since
/// the vegetable goes no further until it is cut.
class KnifeHint : public Component {
public:
    explicit KnifeHint(SlicerBehaviour& knife) : _knife(knife) {}

protected:
    void Start() override {
        // The event is static, so a press anywhere counts, not just one that reaches the knife's
        // own input.
        InputEventHandler::PointerDownStatic.Subscribe(*this, [this](const PointerEventData&) {
            _waited = 0;
            Object().Require<TouchHint>().Stop();
        });
    }

    void Update() override {
        constexpr float kWaitSeconds = 1.5f;
        // A disabled knife collider does not count as waiting, even when the belt stands still and
        // nothing is pressed.
        const bool waiting = !_knife->_processLine->Moving && !_knife->IsHeld() && _knife->Collider->IsEnabled();
        _waited = waiting ? _waited + Clock::DeltaTime() : 0;
        // The exchange is reached only once the time is up, and returns the old value while it
        // sets the new one, so Play runs once in a wait, however long that lasts.
        if (_waited >= kWaitSeconds && !std::exchange(_shown, true)) Object().Require<TouchHint>().Play(0);
        if (!waiting) _shown = false;
    }

private:
    Handle<SlicerBehaviour> _knife;
    float _waited = 0;
    // Starts as true, so the wait at the start of the level does not play the hint from here. The
    // first frame without waiting clears it.
    bool _shown = true;
};

/// What the vegetable and each of its slices are made of. The colliders keep the size of the whole.
SceneObject& FurnishPiece(SceneObject& piece, const MeshPtr& mesh, const std::vector<MaterialPtr>& materials) {
    piece.Add<MeshRenderer>(mesh).materials = materials;
    // While kinematic, the piece is not moved by gravity or contacts; the drag matters once it is
    // let go.
    piece.Add<RigidBody>().MakeKinematic().AngularDrag = 1.5f;
    const Bounds whole = mesh->ComputeBounds();
    piece.Add<MeshCollider>(mesh, true).IsTrigger = true;
    // The box is centred on the belt's surface, so twice the height leaves 0.09 above it. The
    // blade's collider begins at its edge and so enters the box when the edge is 0.09 from the
    // belt. It also reaches 0.2 past both ends.
    const Vector3 lowerPart{whole.Size().x, 2 * kLowerPartHeight, whole.Size().z + 0.4f};
    piece.Add<BoxCollider>(lowerPart, Vector3(0, 0, whole.Center().z)).IsTrigger = true;
    piece.Add<SphereCollider>(0.05f, whole.Center()).IsTrigger = true;
    return piece;
}

// Adds to a piece what it needs to peel away: a curl and a clip that takes it from 0 to 1.
SceneObject& FurnishSlice(SceneObject& slice, const MeshPtr& mesh, const std::vector<MaterialPtr>& materials) {
    FurnishPiece(slice.SetName("Slice"), mesh, materials);
    // The component is added once, as the lambda is made, and the lambda keeps a reference to it.
    // Both belong to the slice, as does the animator that calls it.
    const auto curl = [&curl = slice.Add<SliceCurl>()](float amount) { curl.SetCurl(amount); };
    auto& animator = slice.Add<Animator>();
    animator.AddState("Curl", AnimationClip(kCurlSeconds).Value(curl, {{0, 0}, {kCurlSeconds, 1, Ease::OutQuad}}))
        .SpeedBy("speed");
    // Stays off so that the slice keeps straight until the animator is enabled.
    animator.SetEnabled(false);
    return slice;
}

// Makes a hidden base on the line with the vegetable as its child, and returns both. The base
// starts inactive, so that the vegetables, which share one starting place, don't show together.
SliceableParts AddVegetable(SceneObject& line, const Vegetable& vegetable, SlicerBehaviour& knife,
                            ParticleSystem& juice) {
    SceneObject& base = line.AddChild(vegetable.name, {0, 0, kStartZ}).SetActive(false);
    const MeshPtr mesh = MeshCache::Get("hot-knife/" + vegetable.name, vegetable.body);
    // The order counts: the skin goes on the mesh as it was built, the second material on the
    // faces that a cut opens.
    const std::vector materials{Share(Material{.pattern = vegetable.skin}), Share(CutFace(vegetable.name))};
    SceneObject& main =
        FurnishPiece(base.AddChild("Vegetable").SetLayer(SliceManager::kVegetableLayer), mesh, materials);
    // Captures by value, because it is called after this function has returned. It starts from the
    // uncut mesh, so a slice gets colliders as large as the whole vegetable's.
    main.Add<SliceSource>().Copy = [mesh, materials](SceneObject& slice) -> SceneObject& {
        return FurnishSlice(slice, mesh, materials);
    };
    const MeshPtr leaves = MeshCache::Get("hot-knife/leaves/" + vegetable.name, vegetable.leaves);
    main.Add<SliceableRoot>().Leafs = AddMesh(main, "Leaves", leaves).Object();
    // All the vegetables listen to the same knife, so the check lets just the one on show choose
    // the colour. The droplets themselves come with SliceDropped.
    knife.Bit.Subscribe(base, [&base, &juice, color = vegetable.juice] {
        if (base.IsActive()) juice.settings.colors = {color, color.Lighter(0.5f)};
    });
    return {base, main};
}

SlicerProcessLine& AddConveyor(SceneObject& stage) {
    const MaterialPtr rubber = Share(Material{.pattern = {.kind = Pattern::Kind::Stripes,
                                                          .color = Color::Hex(0x655BA6),
                                                          .scale = kCleatsPerMetre,
                                                          .coverage = 0.3f}});
    // The collider is 0.24 shorter than the mesh about the same centre, so it runs from z -0.05 to
    // 3.21, while the mesh begins at -0.17.
    SceneObject& belt = AddMesh(stage, "Belt", BeltMesh(), {}, rubber).Object();
    // It ends just past the blade, so that a slice tips straight off it.
    belt.Add<BoxCollider>(kBeltSize - Vector3(0, 0, 0.24f), kBeltCenter).Friction = 0.1f;
    // The time in which the line, at its own speed, covers one cleat's spacing of 0.25. The clip
    // slides the pattern by just that much, so the jump back to 0 can't be seen and the stripes
    // keep pace with the vegetable.
    constexpr float kCleatSeconds = 1 / (kCleatsPerMetre * SlicerProcessLine::kSpeed);
    const auto slide = [rubber](float z) { rubber->pattern.origin.z = z; };
    auto& treadMill = belt.Add<Animator>();
    treadMill.AddState("Running", AnimationClip(kCleatSeconds)
                                      .Value(slide, {{0, 0}, {kCleatSeconds, -1 / kCleatsPerMetre, Ease::Linear}})
                                      .Loop());

    // The trigger spans z -1.15 to -0.15 and y 0 to 0.8, the space past the blade where the belt's
    // collider has already ended.
    SceneObject& edge = stage.AddChild("Edge", {0, 0.4f, -0.65f});
    edge.Add<BoxCollider>(Vector3(1, 0.8f, 1)).IsTrigger = true;
    edge.Add<FallOffEdge>();

    auto& line = stage.AddChild("Process line").Add<SlicerProcessLine>();
    // It waits for the first cut: running from the start, it would carry the whole vegetable off the end, and win
    // the level, with no touch at all.
    line.Moving = false;
    line.TreadMill = treadMill;
    return line;
}

// Makes the bowl out of boxes: a bottom, the floor around it and a ring of ten leaning walls.
void AddBowlColliders(SceneObject& stage) {
    constexpr int kWalls = 10;
    constexpr float kThickness = 0.1f;
    SceneObject& bowl = stage.AddChild("Bowl", kBowlBottom);
    bowl.Add<BoxCollider>(Vector3(1.3f, 0.6f, 1.3f), Vector3(0, -0.3f, 0));
    // The floor's top face is meant to be at kFloorY: in the bowl's space that is -0.1, so a box 1
    // high has its centre at -0.6.
    bowl.Add<BoxCollider>(Vector3(30, 1, 30), Vector3(0, kFloorY - kBowlBottom.y - 0.5f, 0));
    // Outward and upward run of the wall, (0.33, 0.5): a lean of about 33 degrees from upright and
    // a length of about 0.6.
    const Vector2 slope{kBowlRimRadius - kBowlBottomRadius, kBowlDepth};
    for (int wall = 0; wall < kWalls; ++wall) {
        SceneObject& spoke = bowl.AddChild("Spoke").SetLocalEulerAngles({0, wall * 360.0f / kWalls, 0});
        // The wall hangs from a turned spoke, so its own z points outwards. Ten walls at the rim
        // radius of 0.95 need a width of about 0.617 to meet, hence 0.62. Half the thickness is
        // added outwards, to keep the inner face on the slope.
        spoke.AddChild("Wall", {0, 0, kBowlBottomRadius})
            .SetLocalEulerAngles({glm::degrees(std::atan2(slope.x, slope.y)), 0, 0})
            .Add<BoxCollider>(Vector3(0.62f, glm::length(slope), kThickness),
                              Vector3(0, glm::length(slope) / 2, kThickness / 2));
    }
}

// The object's origin is on the blade's edge, so its y is the height of the edge above the belt.
// It starts a full stroke up.
SlicerBehaviour& AddKnife(SceneObject& stage) {
    SceneObject& object = stage.AddChild("Knife", {0, SlicerBehaviour::kStroke, 0});
    auto& knife = object.Add<SlicerBehaviour>();
    object.Add<RigidBody>().MakeKinematic();
    knife.Collider = object.Add<BoxCollider>(Vector3(1.1f, 0.9f, 0.03f), Vector3(0, 0.45f, 0));
    knife.Collider->IsTrigger = true;
    knife._onSliceSpeed = 2;
    knife._originalMaterial = Share(Material{.color = Palette::kSteel});
    // A copy, so that changing the blade's look leaves the original to go back to.
    knife._changeableMaterial = Share(*knife._originalMaterial);
    AddMesh(object, "Blade", BladeMesh(), {}, knife._changeableMaterial);
    AddMesh(object, "Handle", HandleMesh());
    // The material must blend by alpha, or the fade that BladeHeat writes would not show.
    object.Add<BladeHeat>(
        knife, AddMesh(object, "Glow", GlowMesh(), {},
                       Share(Material{.shading = Material::Shading::Unlit, .blend = Material::Blend::Alpha})));
    return knife;
}

/// Steam while the blade is in the vegetable, and a spray of juice as it enters and leaves.
ParticleSystem& AddSizzle(SlicerBehaviour& knife) {
    ParticleSystem& steam = AddParticles(knife.Object(), "Steam", {0, 0.1f, -0.05f}, Math::kUp,
                                         {.material = Materials::Sprite(Icons::kSoftDot),
                                          .rate = 36,
                                          .seconds = 0.6f,
                                          .playOnShow = false,
                                          .shape = EmitterShape::Box({0.7f, 0.05f, 0.05f}, 25),
                                          .lifetime = {0.6f, 1},
                                          .speed = {0.5f, 1.1f},
                                          .size = {0.25f, 0.42f},
                                          .sizeOverLife = {{0, 0.4f}, {1, 1.3f}},
                                          .alphaOverLife = {{0, 0.6f}, {1, 0}}});
    // Thrown up and towards -z, the side on which slices come away.
    ParticleSystem& juice = AddParticles(knife.Object(), "Juice", {0, 0.05f, 0}, {0, 1, -0.7f},
                                         {.mesh = DropletMesh(),
                                          .playOnShow = false,
                                          .shape = EmitterShape::Box({0.5f, 0.02f, 0.02f}, 55),
                                          .lifetime = {0.4f, 0.7f},
                                          .speed = {1, 2.4f},
                                          .size = {0.035f, 0.075f},
                                          .gravity = 7});
    // Neither system plays by itself: the bite starts the steam, and the drop of a slice throws 16
    // droplets.
    knife.Bit.Subscribe(steam, [&steam] { steam.Play(); });
    knife.SliceDropped.Subscribe(juice, [&juice] { juice.Emit(16); });
    return juice;
}

SliceManager& AddSliceManager(SceneObject& knife, SceneObject& line) {
    auto& slicer = knife.Add<SliceManager>();
    // These two mark the line of the cut. As children of the knife they move with its edge, and
    // their span of 1 is wider than the thickest vegetable, 0.84 across.
    slicer.StartPos = knife.AddChild("Heel", {-0.5f, 0, 0});
    slicer.EndPos = knife.AddChild("Tip", {0.5f, 0, 0});
    slicer.ObjectContainer = line.AddChild("Slices");
    slicer.separation = 0.012f;
    return slicer;
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<SlicerMiniGameManager>();
    manager._gameScore = kPrize;
    manager._light.CustomSkyBox = Sweep(Color::Hex(0xA9D3FF));
    // The confetti is made now, at the height of the bowl's rim, and only played when the event
    // comes.
    manager.RootFell.Subscribe(
        root, [&confetti = AddConfetti(root, kBowlBottom + Math::kUp * kBowlDepth, 4)] { confetti.Play(); });
    return manager;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<HotKnifeBridge>(root, kStage);
    FrameByShape(*bridge.Camera, {.squat = 40, .usual = 35, .tall = 31});
    SceneObject& stage = bridge.Object();
    AddMesh(stage, "Frame", FrameMesh());
    AddBowlColliders(stage);
    SlicerProcessLine& line = AddConveyor(stage);
    SlicerBehaviour& knife = AddKnife(stage);
    // Must be set before the scene runs, since KnifeHint reads the line through the knife in each
    // update.
    knife._processLine = line;
    knife.Slicer = AddSliceManager(knife.Object(), line.Object());
    bridge.Slicer = knife;
    bridge.SliceManager = knife.Slicer;
    bridge.SlicedContainer = stage.AddChild("Pile");
    ParticleSystem& juice = AddSizzle(knife);
    for (const Vegetable& vegetable : Vegetables())
        bridge.Sliceables.push_back(AddVegetable(line.Object(), vegetable, knife, juice));

    auto& button = AddTouchInput<InputEventHandler>(*bridge.Canvas);
    // The button spans the touch input on the canvas, and the knife gets just the press and the
    // release, not where they were.
    button.PointerDowned.Subscribe(knife, [&knife](const PointerEventData&) { knife.OnClick(); });
    button.PointerUpped.Subscribe(knife, [&knife](const PointerEventData&) { knife.OnReleased(); });
    // Held for as long as a slice takes to come away.
    constexpr float kHoldSeconds = 0.3f;
    const HandPhase hold{.action = HandActionTypes::Drag, .from = {0.5f, -0.6f, -0.45f}, .seconds = kHoldSeconds};
    AddTouchHint(bridge, hold).Object().Add<KnifeHint>(knife);
}

}  // namespace

// Hands over the two builders without calling them, so nothing is made here.
MiniGameEntry Game() {
    return {MiniGameTypes::HotKnife, BuildManager, BuildScene};
}

}  // namespace Content::HotKnifeArt
