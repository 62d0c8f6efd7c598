/*
 * Builds the scrubbing game, in which a brush knocks grains of dirt off a fence, a plate and a
 * tooth. `BuildScrubber` is the template that `RunAlone` instantiates: it makes one brush and, for
 * each `Surface`, a hidden level with its grains and a matching particle system on the brush. A
 * grain's `Popped` event sends it flying through `SeeOff`, and the trigger `LevelCompleted` plays
 * the level's closing animation.
 */
#include "content/cleaning/cleaning_scenes.h"
#include "content/cleaning/loose_pieces.h"
#include "content/cleaning/surfaces.h"
#include "content/common/effects.h"
#include "core/managers/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace Content::Cleaning {
namespace {

using namespace Palette;
using CleanSurfaceMinigame::RubTheFenceLevelData;

/// The dirt lies within this oval, which a finger that starts in the middle of the screen can cover.
const Vector2 kSoiledReach{0.8f, 0.98f};
constexpr int kGrainPlaces = 150;
const Vector3 kBrushHome{0.55f, -1.05f, -0.12f};

const StageSetup kStage{.camera = {.target = {0, -0.1f, 0}, .distance = 5.7f, .pitch = 13, .yaw = -12},
                        .floor = {0, Surface::kFloorY, 1},
                        .floorSize = 6,
                        .sunYaw = 40,
                        .sunPitch = 34};

/// A round scrubbing brush with its bristles towards +z.
Mesh BrushMesh() {
    // The brush is modelled upright with its bristles down, which is easier to lathe and to repeat
    // around the y axis. It is then merged and turned as one piece, so that its top points to -z
    // and the bristles to +z.
    Model brush;
    brush.Add(Shape::Cylinder(0.25f, 0.1f, 0.04f), Finish::Glossy(kTeal)).At({0, 0.1f, 0});
    brush.Add(
        Shape::Lathe({{0.1f, 0.14f}, {0.08f, 0.22f}, {0.15f, 0.32f}, {0.11f, 0.4f}, {0, 0.42f}}, {.smooth = true}),
        Finish::Glossy(kYellow));
    brush.Add(Shape::Rod({0.2f, 0.06f, 0}, {0.27f, -0.08f, 0}, 0.038f, 8), kWhite).Around(Axis::Y, 16);
    Model model;
    model.Add(brush.Merged()).Aimed(-Math::kForward);
    return model.Merged();
}

// The draws from `random` happen in a fixed order, so one more or one less here changes the look
// and the place of the grains that come after.
RubTheFenceGrain& AddGrain(SceneObject& parent, const Surface& surface, Vector2 place, Random& random) {
    MeshRenderer& look = AddMesh(parent, "Grain", MeshCache::Get("cleaning/grain of " + surface.name, surface.grain),
                                 Vector3(place, random.Range(-0.04f, -0.01f)));
    // The cast selects the integer `Range`, as the result is an index. A surface needs at least
    // one grain colour, here and for `front()` in `BuildScrubber`.
    look.tint = surface.grainColors[random.Range(0, static_cast<int>(surface.grainColors.size()))];
    look.castShadows = false;
    SceneObject& object = look.Object().SetLocalScale(random.Range(0.13f, 0.2f));
    object.SetLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
    auto& grain = object.Add<RubTheFenceGrain>();
    FurnishLoosePiece(grain, 0.3f);
    // `SeeOff` relies on the body and the collider that `FurnishLoosePiece` has just added. The
    // subscription belongs to the grain, which sits on the very object that the lambda refers to.
    grain.Popped.Subscribe(grain, [&object] { SeeOff(object, {0, 0.6f, -1.6f}); });
    return grain;
}

Animator& AddShine(SceneObject& level, SceneObject& body) {
    ParticleSystem& sparkles = AddSparkles(level, {0, 0.2f, -0.4f}, 2.4f, kYellow.Lighter(0.5f));
    ParticleSystem& confetti = AddConfetti(level, {0, -0.6f, -0.6f}, 3);
    AnimationClip shine(0.9f);
    // The body swells to 1.1 in 0.15 seconds and springs back to 1 by 0.9, while the effects and
    // the sound start with the first frame.
    shine.Scale(body, {{0, 1}, {0.15f, 1.1f}, {0.9f, 1, Ease::OutElastic}}).Call(0, [&sparkles, &confetti] {
        sparkles.Play();
        confetti.Play();
        SoundManager::PlayOneShot(SoundTypes::SuccessSound);
    });
    Animator& animator = level.Add<Animator>();
    animator.AddState("Dirty");
    animator.AddState("Clean", shine).OnTrigger("LevelCompleted");
    return animator;
}

RubTheFenceLevelData& AddLevel(SceneObject& root, const Surface& surface) {
    // The surfaces stand in the same place, so each level starts hidden; otherwise the three would
    // show through one another.
    SceneObject& object = root.AddChild(surface.name).SetActive(false);
    auto& level = object.Add<RubTheFenceLevelData>();
    level._levelAnimator =
        AddShine(object, AddMesh(object, "Body", MeshCache::Get("cleaning/" + surface.name, surface.body)).Object());
    // With a fixed seed a surface gets the same grains each time it is built.
    Random random(1);
    for (int index = 0; index < kGrainPlaces; ++index) {
        // The disc is stretched into the oval and each place then moved by up to 0.03, so the
        // spiral does not show. Index 0 starts at (0.046, 0).
        const Vector2 place = InDisc(index, kGrainPlaces) * kSoiledReach + random.InUnitCircle() * 0.03f;
        // Places that the surface calls clean are dropped, so a level has fewer than 150 grains:
        // the plate's circle of 0.66 takes up about 56% of the oval, which leaves some 83.
        if (surface.isSoiled(place)) level.Grains.push_back(AddGrain(object, surface, place, random));
    }
    return level;
}

ParticleSystem& AddSuds(SceneObject& brush, Color dirt) {
    ParticleSystem& suds = AddParticles(brush, "Suds", {}, -Math::kForward,
                                        {.mesh = DropletMesh(),
                                         .bursts = {{4}},
                                         .seconds = 0.1f,
                                         .playOnShow = false,
                                         .maxCount = 80,
                                         .shape = EmitterShape::Ring(0.24f, 10),
                                         .lifetime = {0.5f, 0.9f},
                                         .speed = {0.2f, 0.8f},
                                         .size = {0.06f, 0.13f},
                                         .colors = {kWhite, kWhite, kSky, dirt.Lighter(0.6f)},
                                         .gravity = 0.6f,
                                         .drag = 3});
    // Starts switched off, as the brush carries one such system for each surface and only the
    // current one's colour fits.
    suds.Object().SetActive(false);
    return suds;
}

RubTheFencePlayer& AddBrush(SceneObject& root) {
    SceneObject& object = root.AddChild("Brush", kBrushHome);
    // The wrist carries the tilt and the lift and the head only spins, so the two rotations do not
    // overwrite each other, and neither touches the position of the brush object itself.
    SceneObject& wrist = object.AddChild("Wrist");
    SceneObject& head = AddMesh(wrist, "Head", MeshCache::Get("cleaning/brush", BrushMesh)).Object();
    AnimationClip scrub(0.4f);
    // The single key at zero takes back the offset that `rest` gives the wrist. The tilt ends
    // where it began and the head makes one whole turn at an even pace, so the loop of 0.4 seconds
    // has no visible seam.
    scrub.Position(wrist, {{0, {}}})
        .Rotation(wrist, {{0, {8, -16, 0}}, {0.2f, {16, -8, 0}}, {0.4f, {8, -16, 0}}})
        .Rotation(head, {{0, {}}, {0.4f, {0, 0, -360}, Ease::Linear}})
        .Loop();
    const AnimationClip rest =
        AnimationClip().Position(wrist, {{0, {0, 0.1f, -0.4f}}}).Rotation(wrist, {{0, {20, -42, 0}}});

    auto& brush = object.Add<RubTheFencePlayer>();
    brush._anim = object.Add<Animator>();
    brush._anim->AddState("Rest", rest).OnTrigger("Stop").Blend(0.15f);
    brush._anim->AddState("Scrub", scrub).OnTrigger("Play").Blend(0.1f);
    brush._collider = object.Add<BoxCollider>(Vector3(0.38f, 0.38f, 0.5f));
    brush._collider->IsTrigger = true;
    // The collider starts disabled, so the brush knocks nothing off while it waits at its home
    // place.
    brush._collider->SetEnabled(false);
    // A child of `root` and not of the brush, so that the target stays put while the brush travels
    // to it.
    brush._levelEndTransform = root.AddChild("Away", {2.2f, -0.8f, -0.8f}).SetLocalEulerAngles({0, -60, 0});
    return brush;
}

MiniGameManager& BuildScrubber(SceneObject& root) {
    auto& game = root.Add<RubTheFenceMiniGameManager>();
    game._player = AddBrush(root);
    game._player->_inputManager = FurnishCleaner(game, kStage, kSky, "Spring Clean", "Scrub It Off!");
    for (const Surface& surface : Surfaces()) {
        // Both lists grow in the same order, so one index gives a level and the suds in the colour
        // of its dirt.
        game._levelsList.push_back(AddLevel(root, surface));
        game._player->_particles.push_back(AddSuds(game._player->Object(), surface.grainColors.front()));
    }
    return game;
}

}  // namespace

void BuildScrubbingScene(SceneObject& root) {
    RunAlone(root, BuildScrubber);
}

}  // namespace Content::Cleaning
