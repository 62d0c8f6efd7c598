/*
 * Builds the plasma ball scene: a glass globe on a pedestal, discharges that wander by themselves,
 * an arc for the player's finger, and stars drifting inside. Game hands out two builders, one for
 * the manager with its score and sky, one for the stage. BuildScene wires the parts by reference:
 * the arc gets the input, the camera, the glass, the touch spot and the star manager. The globe
 * has to exist before the arc, which looks it up by name. Sizes inside the globe derive from
 * kGlassRadius and positions from kCore.
 */
#include "content/plasma_ball/plasma_ball.h"

#include "content/common/effects.h"
#include "content/common/stage.h"
#include "content/screens/mini_game_widgets.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/geometry/model.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/plasma_ball/floating_star.h"
#include "minigames/plasma_ball/lightning.h"
#include "minigames/plasma_ball/plasma_line_behaviour.h"

namespace Content::PlasmaBall {
namespace {

using namespace MiniGame::PlasmaBall;
using namespace PlasmaBall_Scripts;
using namespace Palette;

const Vector3 kCore{0, 2.5f, 0};
/// Wide enough that every drifting star is seen through the glass.
constexpr int kPrize = 50;
// A star centred at the drift radius, with points reaching 0.27 outwards, still has 0.05 left
// before the glass.
constexpr float kGlassRadius = FloatingStar::kDriftRadius + 0.32f;
// The globe is put on this layer and the arc's mask is made from it, so both have to change
// together.
constexpr int kGlassLayer = 9;
constexpr int kStars = 10;
// Must be at least 2, because the headings are spread by dividing by one less than this. A
// multiple of 3 would make some of the creeping periods equal.
constexpr int kTendrils = 7;
constexpr Color kMagenta = Color::Hex(0xFF5CD6);
constexpr Color kElectric = Color::Hex(0x7FE3FF);
constexpr Color kStarlight = Color::Hex(0xFFD23F);

// Additive blending lets overlapping glows brighten one another instead of covering each other.
MaterialPtr Glow(const char* sprite) {
    return Materials::Sprite(sprite, Material::Blend::Additive);
}

// The sprite sits on a child of its own, so one object can carry several halos. The renderer is
// returned for callers that want to change it, as the pool of light on the ground does.
SpriteRenderer& AddHalo(SceneObject& parent, float size, Color color, const char* sprite = Icons::kSoftDot) {
    auto& halo = parent.AddChild("Halo").Add<SpriteRenderer>(Glow(sprite), Vector2(size));
    halo.color = color;
    halo.facesCamera = true;
    return halo;
}

Mesh PedestalMesh() {
    const Finish shell = Finish::Glossy(Color::Hex(0x4B3A9E));
    Model model;
    model.Add(
        Shape::Lathe({{1.25f, 0}, {1.25f, 0.2f}, {1.1f, 0.26f}, {0.78f, 0.92f}}, {.sides = 40, .rounding = 0.06f}),
        shell);
    model.Add(Shape::Cylinder(0.86f, 0.2f, 0.06f, 40), Finish::Steel()).At({0, 1.0f, 0});
    // The stem spans y = 1.05 to 2.35 and so ends inside the core lamp, whose lowest point is at
    // 2.26.
    model.Add(Shape::Cone(0.17f, 0.08f, 1.3f), Finish::Glossy(kInk.Lighter(0.1f))).At({0, 1.7f, 0});
    model.Add(Shape::Cylinder(0.16f, 0.12f, 0.04f), Finish::Steel()).Turned({-64, 0, 0}).At({0, 0.56f, -0.97f});
    return model.Baked();
}

// Kept apart from the pedestal because the lamps are drawn unlit and cast no shadow. The core is
// modelled at kCore itself, so this mesh has to be added without an offset.
Mesh LampsMesh() {
    Model model;
    model.Add(Shape::Torus(1.14f, 0.03f, 40, 6), kElectric).At({0, 0.26f, 0});
    model.Add(Shape::Torus(0.83f, 0.025f, 40, 6), kMagenta).At({0, 0.87f, 0});
    model.Add(Shape::Sphere(0.085f, 12), kElectric).At({0, 0.585f, -1.02f});
    model.Add(Shape::Sphere(0.24f, 20), kMagenta.Lighter(0.65f)).At(kCore);
    return model.Merged();
}

void AddGlobe(SceneObject& stage) {
    AddMesh(stage, "Pedestal", MeshCache::Get("plasma/pedestal", PedestalMesh));
    AddMesh(stage, "Lamps", MeshCache::Get("plasma/lamps", LampsMesh), {},
            Share(Material{.shading = Material::Shading::Unlit}))
        .castShadows = false;
    // Modelled around its own origin and moved to kCore as an object, so the sphere collider added
    // to it below matches the glass without an offset.
    const MeshPtr ball = MeshCache::Get("plasma/glass", [] {
        Model model;
        model.Add(Shape::Sphere(kGlassRadius, 56), Finish(kWhite, 1));
        return model.Merged();
    });
    // Almost clear when seen straight on, with a strong rim that draws the outline. Its order is
    // lower than the stars' 1, which settles how the two transparent surfaces are sorted.
    const Material glass{.blend = Material::Blend::Alpha,
                         .color = Color::Hex(0x6A45E0, 0.08f),
                         .rim = Color::Hex(0xA98CFF, 0.9f),
                         .order = -1};
    MeshRenderer& globe = AddMesh(stage, "Glass", ball, kCore, Share(glass));
    globe.castShadows = false;
    globe.Object().SetLayer(kGlassLayer).Add<SphereCollider>(kGlassRadius);
    // Moved 0.3 towards the camera, past the core lamp's radius of 0.24, so that the lamp does not
    // hide the middle of the glow.
    AddHalo(stage.AddChild("CoreGlow", kCore - Math::kForward * 0.3f), 1.7f, kMagenta.WithAlpha(0.8f));
}

// The line renderer serves as the bolt's guide: it holds the two end points, while its hairline
// width and clear colours keep it from being seen. Callers reach it through the bolt to change its
// space or switch it off.
Lightning& AddBolt(SceneObject& object, const MaterialPtr& material, Vector3 from, Vector3 to) {
    auto& guide = object.Add<LineRenderer>(material);
    guide.points = {from, to};
    guide.width = 0.001f;
    guide.startColor = guide.endColor = Color::Clear();
    auto& bolt = object.Add<Lightning>();
    bolt.Guide = guide;
    return bolt;
}

/// The faint discharges that creep over the glass by themselves.
void AddTendrils(SceneObject& stage, const MaterialPtr& material) {
    for (int i = 0; i < kTendrils; ++i) {
        SceneObject& tendril = stage.AddChild("Tendril", kCore);
        Lightning& bolt = AddBolt(tendril, material, {}, Math::kUp * (kGlassRadius - 0.03f));
        // The end points have to turn with the object, since the animation below moves nothing but
        // its rotation. In world space the discharge would stand still.
        bolt.Guide->worldSpace = false;
        bolt.Width = 0.15f;
        bolt.Forks = 1;
        bolt.RootColor = kMagenta.WithAlpha(0.75f);
        bolt.TipColor = Color::Hex(0x8F86FF, 0.6f);
        // Seven tendrils get headings from -135 to 135 degrees in steps of 45, where 0 is straight
        // up. With the sway of 20 degrees they reach 155 at most, which leaves the part above the
        // stem free.
        const float heading = Math::Lerp(-135.0f, 135.0f, static_cast<float>(i) / (kTendrils - 1));
        // Multiplying by 3 modulo 7 shuffles the periods: 3, 4.8, 6.6, 4.2, 6, 3.6 and 5.4
        // seconds. No two are equal, so neighbours do not sway in step.
        const float seconds = 3 + 0.6f * (i * 3 % kTendrils);
        // Neighbours start with opposite tilts. The clip ends on the pose it began with, so it
        // loops without a jump.
        const Vector3 from{0, i % 2 ? 25 : -25, heading - 20}, to{0, -from.y, heading + 20};
        tendril.Add<Animator>().AddState(
            "Creep", AnimationClip(seconds).Rotation(tendril, {{0, from}, {seconds / 2, to}, {seconds, from}}).Loop());
    }
}

// Speed and size are upper limits; particles start anywhere from half of them upwards. The emitter
// runs from the start at the idle rate, and the arc receives it so that it can be adjusted during
// play.
ParticleSystem& AddPlasma(SceneObject& stage, float speed, float size, Color color) {
    return AddParticles(stage, "Plasma", kCore, Math::kForward,
                        {.material = Glow(Icons::kSoftDot),
                         .rate = PlasmaLineBehaviour::kIdleEmission,
                         .loop = true,
                         .shape = EmitterShape::Sphere(0.2f),
                         .lifetime = {0.8f, 1.2f},
                         .speed = {0.5f * speed, speed},
                         .size = {0.5f * size, size},
                         .colors = {color},
                         .swirl = 50});
}

/// Its +z points at the camera, so its trigger runs back through the globe and meets every star under the finger.
SpriteRenderer& AddTouchSpot(SceneObject& stage) {
    SpriteRenderer& spot = AddHalo(stage, 1.1f, kElectric);
    // Starts hidden, together with the halo, sparks and trigger that hang on it.
    SceneObject& object = spot.Object().SetName("TouchSpot").SetActive(false);
    AddHalo(object, 0.45f, kWhite);
    AddParticles(object, "Sparks", {}, Math::kForward,
                 {.material = Glow(Icons::kSoftDot),
                  .rate = 70,
                  .loop = true,
                  .shape = EmitterShape::Ring(0.05f),
                  .lifetime = {0.12f, 0.3f},
                  .speed = {1.0f, 2.2f},
                  .size = 0.06f,
                  .colors = {kWhite, kElectric},
                  .stretch = 0.07f});
    // Centred one radius behind the spot and 2.2 radii long, the capsule reaches from 0.1 radius
    // in front of the glass to 2.1 radii behind, a little more than the whole globe.
    auto& reach = object.Add<CapsuleCollider>(0.14f, 2.2f * kGlassRadius, Axis::Z);
    reach.Center = {0, 0, -kGlassRadius};
    reach.IsTrigger = true;
    // Kinematic, so it goes where code puts it and neither gravity nor contacts move it.
    object.Add<RigidBody>().MakeKinematic();
    object.Add<PlasmaSphere>();
    return spot;
}

PlasmaLineBehaviour& AddArc(PlasmaBallBridgingManager& bridge, PlasmaBallInputManager& input,
                            const MaterialPtr& material) {
    SceneObject& stage = bridge.Object();
    SceneObject& object = stage.AddChild("Arc");
    // Both ends start at the core, which gives the arc no length until it is aimed.
    Lightning& bolt = AddBolt(object, material, kCore, kCore);
    bolt.Guide->SetEnabled(false);
    bolt.Width = 0.42f;
    bolt.Forks = 4;
    bolt.RootColor = kMagenta.Lighter(0.6f);
    bolt.TipColor = kElectric.Lighter(0.3f);

    auto& arc = object.Add<PlasmaLineBehaviour>();
    arc._inputManager = input;
    arc._touchBall = AddTouchSpot(stage);
    arc._plasmaParticle = AddPlasma(stage, 1.1f, 0.09f, Color::Hex(0xA98CFF));
    arc._plasmaInnerParticle = AddPlasma(stage, 0.25f, 0.3f, kMagenta.WithAlpha(0.35f));
    // Found by name among the stage's objects, so AddGlobe must have run and the name there must
    // stay the same.
    arc._outerBall = stage.Find("Glass");
    arc._camera = bridge.Camera;
    arc.LayerMask = Layers::Mask(kGlassLayer);
    return arc;
}

Mesh StarMesh() {
    Model model;
    model.Add(Shape::Extrude(Outlines::Rounded(Outlines::Star(0.27f, 0.13f), 0.025f, 2), 0.11f, 0.035f),
              Finish::Glossy(kStarlight));
    return model.Merged();
}

FloatingStar& AddStar(SceneObject& parent, int index) {
    // Ten stars stand 36 degrees apart, at 22, 58, 94 and so on. The start of 22 keeps them off
    // the stem at 180 degrees: the nearest ones are at 166 and 202.
    const Vector3 place =
        Math::Euler({0, 0, 22 + 360.0f * index / kStars}) * Math::kUp * FloatingStar::kDriftRadius * 0.9f;
    MeshRenderer& look =
        AddMesh(parent, "Star", MeshCache::Get("plasma/star", StarMesh), kCore + place,
                Share(Material{.blend = Material::Blend::Alpha, .emission = Color::Hex(0xC79500), .order = 1}));
    look.castShadows = false;
    SceneObject& object = look.Object().SetLocalEulerAngles({0, index % 2 ? 20 : -20, 0});
    AddHalo(object, 0.85f, kOrange.WithAlpha(0.55f));
    ParticleSystem& burst = AddSparkles(object, {}, 1.6f, kStarlight.Lighter(0.4f));
    // The burst plays when its object is shown. It is therefore hidden at once, and activating it
    // later is enough to set it off.
    burst.settings.playOnShow = true;
    burst.settings.bursts = {{22}};
    burst.Object().SetActive(false);
    object.Add<SphereCollider>(0.17f).IsTrigger = true;
    auto& star = object.Add<FloatingStar>();
    // Odd and even stars spin in opposite directions and at rates that grow with the index: -50
    // for the first, 59 for the second, 131 for the last.
    star.perSecond = {0, 0, (index % 2 ? 1 : -1) * (50.0f + 9 * index)};
    return star;
}

void AddNightSky(SceneObject& stage) {
    AddParticles(stage, "NightSky", {0, 2, 5}, Math::kForward,
                 {.material = Glow(Icons::kSparkle),
                  .rate = 14,
                  .loop = true,
                  .shape = EmitterShape::Box({7, 13, 0.1f}),
                  .lifetime = {2.0f, 4.0f},
                  .speed = 0,
                  .size = {0.08f, 0.24f},
                  .colors = {kElectric.WithAlpha(0.6f), kViolet.WithAlpha(0.7f)},
                  .sizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0}}});
    // Turned to lie flat at y = 0, so it must not face the camera like other halos.
    SpriteRenderer& pool = AddHalo(stage, 4.6f, Color::Hex(0x7A4DFF, 0.6f));
    pool.facesCamera = false;
    pool.Object().SetLocalEulerAngles({90, 0, 0});
}

MiniGameManager& BuildManager(SceneObject& root) {
    auto& manager = root.Add<PlasmaBallMinigameManager>();
    manager._light.CustomSkyBox = std::make_shared<const Sky>(Sky{Color::Hex(0x0D0A26), Color::Hex(0x2A1B5E)});
    manager._gameScore = kPrize;
    return manager;
}

void BuildScene(SceneObject& root) {
    auto& bridge = AddStage<PlasmaBallBridgingManager>(
        root, {.camera = {.target = {0, 1.9f, 0}, .distance = 9.2f, .pitch = 12}, .floorSize = 0, .sunPitch = 40});
    bridge._customSun->shadowStrength = 0;
    SceneObject& stage = bridge.Object();
    const MaterialPtr bolt = Glow("effects/bolt.svg");
    AddNightSky(stage);
    AddGlobe(stage);
    AddTendrils(stage, bolt);
    auto& input = AddTouchInput<PlasmaBallInputManager>(*bridge.Canvas);
    PlasmaLineBehaviour& arc = AddArc(bridge, input, bolt);

    // The arc and the star manager are separate objects, so the arc is given its reference here,
    // after both exist.
    auto& stars = stage.AddChild("Stars").Add<FloatingStarManager>();
    stars._bridgingManager = bridge;
    arc._stars = stars;
    for (int i = 0; i < kStars; ++i) stars._floatingStars.push_back(AddStar(stars.Object(), i));
    bridge.OnGameFinish.Subscribe(AddSparkles(stage, kCore, 4.5f, kElectric), &ParticleSystem::Play);
    bridge.OnGameFinish.Subscribe(AddConfetti(stage, kCore - Math::kForward * 1.8f, 3), &ParticleSystem::Play);
    // The hand moves to and fro one unit in front of the core, on the camera's side.
    const HandPhase hint{
        .from = kCore + Vector3(-0.9f, -0.5f, -1), .to = kCore + Vector3(0.9f, 0.2f, -1), .loop = LoopTypes::PingPong};
    AddTouchHint(bridge, hint);
}

}  // namespace

MiniGameEntry Game() {
    return {MiniGameTypes::PlasmaBall, BuildManager, BuildScene};
}

}  // namespace Content::PlasmaBall
