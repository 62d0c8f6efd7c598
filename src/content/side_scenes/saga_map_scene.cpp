/*
 * Builds the saga map: a showroom far below the level, holding one stage for each entry of kLands.
 * AddLand assembles a stage from a cached mesh of the still parts and one "Journey" clip, which
 * AnimateJourney fills with the pawn's hops, the stars and their sounds. kTrail is shared by the
 * mesh, the hops and the flag, so moving a point of it moves all three together. BuildSagaMap
 * creates the manager first, because the states, the tray buttons and the driver are all attached
 * to it.
 */
#include "content/common/effects.h"
#include "content/rewards/reward_kit.h"
#include "content/side_scenes/scenery.h"
#include "content/side_scenes/side_scenes.h"
#include "core/config/game_config.h"
#include "meta/saga_map/saga_map.h"

namespace Content::SideScenes {

namespace {

using namespace Rewards;

// kTrail must hold kLevels + 2 points, so its seven points fit five levels. LandMesh indexes the
// trail by level and AddLand times the arrival by kLevels + 1 hops, while AnimateJourney walks to
// the end of the trail; with another count the celebration would miss the last landing.
constexpr int kLevels = SagaMapManager::STAGE_COUNT_ON_SAGAMAP;
// In degrees, and shared by the camera and the stars, so that the stars keep leaning towards the
// viewer when the camera's angle changes.
constexpr float kPitch = 46;
constexpr float kFirstHop = 0.5f;
// Hop n lands at 0.5 + 0.42 * n seconds: the first stone at 0.92, the goal, as hop 6, at 3.02.
constexpr float kHopSeconds = 0.42f;
constexpr float kStoneHeight = 0.18f;
/// Far from the level that it covers.
const Vector3 kMapPosition{0, -400, 0};

/// The start, a stone for each level, and the goal.
const std::vector<Vector3> kTrail{{-0.3f, 0, -3},   {0.85f, 0, -2.1f}, {-0.8f, 0, -1.15f}, {0.85f, 0, -0.1f},
                                  {-0.8f, 0, 0.9f}, {0.75f, 0, 1.85f}, {0, 0, 2.85f}};
const std::vector<Vector3> kPlantPlaces{{-1.35f, 0, -2.15f}, {1.55f, 0, -1.1f}, {-1.6f, 0, -0.1f},
                                        {1.6f, 0, 0.9f},     {-1.2f, 0, 2.1f},  {-0.8f, 0, 2.8f}};

struct Land {
    const char* name;
    Color ground;
    Color rock;
    Color road;
    // A plain function pointer, so a lambda given here must capture nothing.
    Mesh (*plant)();
};

// The order is the order of the stages: entry 1 covers levels 6 to 10. A name is also the banner's
// text and part of the key of the cached mesh, so two lands with the same name would share one
// landscape.
constexpr Land kLands[] = {
    {"Mossy Meadow", Color::Hex(0x7AD96B), Color::Hex(0xB87A4B), Color::Hex(0xFFE9B8),
     [] { return Scenery::RoundTree(Color::Hex(0x2FB36B)); }},
    {"Sandy Dunes", Color::Hex(0xFFCB6B), Color::Hex(0xD9743F), Color::Hex(0xE08A4A), Scenery::Cactus},
    {"Frosty Peak", Color::Hex(0xEAF4FF), Color::Hex(0x7F92D6), Color::Hex(0x8FC8F5),
     [] { return Scenery::Fir(Palette::kTeal); }}};

// Merges what stands still into a single mesh. The pawn, the stars and the flag stay out of it
// because the clip moves them on their own.
Mesh LandMesh(const Land& land) {
    Model model;
    Scenery::AddIsland(model, {2.1f, 3.75f}, land.ground, land.rock);
    // Flattening turns the round tube into a low road. The trail lies at y = 0, so the scaling
    // leaves its line on the ground.
    model.Add(Shape::Tube(kTrail, 0.2f, {.sides = 8, .steps = 8}), Finish::Matte(land.road)).Scaled({1, 0.15f, 1});
    for (int level = 1; level <= kLevels; ++level) {
        model.Add(Shape::Cylinder(0.46f, kStoneHeight), Finish::Plastic(Palette::kViolet))
            .At(kTrail[level] + Math::kUp * 0.05f);
        // The disc is 0.1 high and centred 0.05 below kStoneHeight, which puts its top at exactly
        // 0.18, where the pawn lands. The goal's pedestal reaches the same height: 0.05 + 0.26 / 2
        // = 0.18.
        model.Add(Shape::Cylinder(0.37f, 0.1f), Finish::Rubber(Palette::kWhite))
            .At(kTrail[level] + Math::kUp * (kStoneHeight - 0.05f));
    }
    for (const Vector3& place : kPlantPlaces) model.Add(land.plant()).At(place).Scaled(1.1f);
    model.Add(Scenery::Boulder(land.rock.Lighter(0.35f))).At({0.55f, 0, -3.05f});
    model.Add(Scenery::Boulder(land.rock.Lighter(0.35f))).At({0.85f, 0, 2.75f}).Turned({0, 70, 0});
    // Set off from the goal's middle, which stays free for the pawn. AddLand works out the same
    // point for the flag, so the two must change together.
    const Vector3 pole = kTrail.back() + Vector3(0, 0, 0.45f);
    model.Add(Shape::Cylinder(0.5f, 0.26f), Finish::Gold()).At(kTrail.back() + Math::kUp * 0.05f);
    model.Add(Shape::Rod(pole, pole + Math::kUp * 1.7f, 0.045f), Finish::Steel());
    model.Add(Shape::Sphere(0.1f, 10), Finish::Gold()).At(pole + Math::kUp * 1.75f);
    return model.Merged();
}

// The foot is at y = 0, so the pawn can be put on a stone's top without an offset. The eyes are on
// the -z side, each modelled once and mirrored.
Mesh PawnMesh() {
    Model model;
    model.Add(Shape::Lathe({{0.27f, 0}, {0.28f, 0.1f}, {0.15f, 0.25f}, {0.1f, 0.5f}}, {.smooth = true}),
              Finish::Glossy(Palette::kCoral));
    model.Add(Shape::Sphere(0.26f), Finish::Glossy(Palette::kCoral)).At({0, 0.68f, 0});
    model.Add(Shape::Sphere(0.085f, 10), Finish::Glossy(Palette::kWhite)).At({0.1f, 0.79f, -0.17f}).Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.045f, 8), Finish::Glossy(Palette::kInk)).At({0.1f, 0.83f, -0.225f}).Mirrored(Axis::X);
    return model.Merged();
}

// The edge at the pole lies on x = 0, so the rocking about y swings the flag round the pole and
// not round its own middle.
MeshPtr FlagMesh() {
    return MeshCache::Get("saga flag", [] {
        Model model;
        model.Add(Shape::Extrude({{0, -0.3f}, {0.9f, 0}, {0, 0.3f}}, 0.06f, 0.02f), Finish::Rubber(Palette::kCoral));
        return model.Merged();
    });
}

/// The pawn hops from stone to stone, and each gets its star.
void AnimateJourney(AnimationClip& clip, SceneObject& stage, int firstLevel) {
    const MeshPtr starMesh = MeshCache::Get("saga star", [] {
        Model model;
        model.Add(Scenery::Star(0.5f), Finish::Glossy(Palette::kYellow));
        return model.Merged();
    });
    // Two objects share the movement: the walker slides along the trail, and the pawn, its child,
    // only goes up and down. Their sum is the arc of a hop.
    SceneObject& walker = stage.AddChild("Walker");
    SceneObject& pawn = AddMesh(walker, "Pawn", MeshCache::Get("saga pawn", PawnMesh)).Object();
    Keyframes<Vector3> path{{kFirstHop, kTrail[0]}}, bounce{{kFirstHop, Vector3(0)}};
    for (int step = 1; step < std::ssize(kTrail); ++step) {
        const float landing = kFirstHop + kHopSeconds * static_cast<float>(step);
        const Vector3 top = kTrail[step] + Math::kUp * kStoneHeight;
        path.push_back({landing, top});
        // For step 1 the top of the bounce comes at 0.71 s, halfway to the landing at 0.92.
        // Slowing on the way up and speeding up on the way down makes it look like a throw under
        // gravity.
        bounce.push_back({landing - kHopSeconds / 2, Math::kUp * 0.7f, Ease::OutQuad});
        bounce.push_back({landing, Vector3(0), Ease::InQuad});
        clip.Call(landing, Plays(SoundTypes::PopIt, 0.8f + 0.1f * static_cast<float>(step)));
        // The goal is a hop with a sound as well, but it has no level, hence no number and no
        // star.
        if (step > kLevels) continue;

        // In the second land firstLevel is 6, so the stone of step 3 shows 8. The small lift keeps
        // the number from sinking into the disc.
        WorldText& number = AddWorldTitle(stage, std::to_string(firstLevel + step - 1), top + Math::kUp * 0.02f, 0.46f);
        number.Object().SetLocalEulerAngles({90, 0, 0});
        SceneObject& star = AddTrinket(stage, "Star", starMesh, top + Vector3(0, 0.42f, 0.34f), 0).Object();
        clip.Scale(star.SetLocalEulerAngles({kPitch - 15, 0, 0}),
                   {{landing, 0}, {landing + 0.5f, 0.62f, Ease::OutBack}});
    }
    clip.Position(walker, path).Position(pawn, bounce);
}

// The stage starts inactive, so building several lands shows none of them. The returned component
// belongs to the stage.
SagaMapStates& AddLand(const Showroom& showroom, int index) {
    const Land& land = kLands[index];
    SceneObject& stage = showroom.world.AddChild(land.name).SetActive(false);
    AddMesh(stage, "Land", MeshCache::Get(std::string("saga ") + land.name, [&] { return LandMesh(land); }));
    AddBanner(Look::AddCanvas(stage, "Title", showroom.canvas.depth).Object(), land.name, {0.5f, 0.92f})
        .SetLocalScale(1.15f);

    // The same moment as the last landing in AnimateJourney, 3.02 s. The clip runs on for 0.6 s,
    // enough for the flag to finish its climb of 0.5 s.
    const float arrival = kFirstHop + kHopSeconds * (kLevels + 1);
    AnimationClip journey(arrival + 0.6f);
    AnimateJourney(journey, stage, index * kLevels + 1);
    const Vector3 pole = kTrail.back() + Vector3(0, 0, 0.45f);
    SceneObject& flag = AddMesh(stage, "Flag", FlagMesh()).Object();
    KeepRocking(flag, {0, 14, 0}, 1.3f);
    auto& state = stage.Add<SagaMapStates>();
    state._event = stage.Add<AnimEventTriggerDetector>();
    // The flag climbs from 0.45 to 1.35 above the pole's foot while the confetti and the sound
    // start. The relay reports 0.3 s after the arrival, while the flag is still settling; its
    // lambda keeps a copy, as it runs long after this function has returned.
    journey
        .Position(flag,
                  {{arrival, pole + Math::kUp * 0.45f}, {arrival + 0.5f, pole + Math::kUp * 1.35f, Ease::OutBack}})
        .Call(arrival, Plays(Unscaled(AddConfetti(stage, kTrail.back(), 4))))
        .Call(arrival, Plays(SoundTypes::SuccessSound))
        .Call(arrival + 0.3f, [relay = state._event] { relay->OnAnimEventNonParam(); });
    AddUnscaledAnimator(stage).AddState("Journey", journey);
    return state;
}

// The button is on the area, and the label inside it merely beats. Both stay hidden until the area
// is activated.
Button& AddTapToContinue(SceneObject& canvas) {
    SceneObject& area = AddElement(canvas, "TapToContinue").SetActive(false);
    SceneObject& label =
        Look::Title(area, "Label", Layout::At(Anchor::kBottom, {0, 250}, {900, 130}), "Tap to Continue").Object();
    AddUnscaledAnimator(label).AddState("Beat",
                                        AnimationClip(1.2f).Scale(label, {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}}).Loop());
    Button& button = area.Add<Button>();
    button.sinks = false;
    return button;
}

}  // namespace

void BuildSagaMap(SceneObject& root) {
    GameConfig::SetCanShowSagaMap(true);
    auto& map = root.AddChild("SagaMap").Add<SagaMapManager>();
    map._container = map.Object().AddChild("Container").SetActive(false);
    const StageSetup setup{.camera = {.target = {0, 0, 0.05f}, .distance = 16.5f, .pitch = kPitch, .fieldOfView = 30}};
    const Showroom showroom = AddShowroom(*map._container, setup, Palette::kSky.Lighter(0.4f), Palette::kBlue);
    showroom.world.SetLocalPosition(kMapPosition);
    map._light = showroom.light;
    map._tapToContinue = AddTapToContinue(showroom.canvas.Object());
    map._closingDelayAfterClick = 0.2f;

    std::vector<TrayButton> tray;
    for (int index = 0; index < std::ssize(kLands); ++index) {
        map._states.push_back(AddLand(showroom, index));
        // The index is captured by value because the loop is over when a button is pressed. The
        // manager gets the last level of the stage: "Stage 2" passes 10.
        tray.push_back({fmt::format("Stage {}", index + 1),
                        [&map, index] { map.CheckAndOpenSagaMap((index + 1) * kLevels, {}); }});
    }
    AddTray(root, tray);
    auto& driver = root.AddChild("Driver").Add<SagaMapManipulator>();
    driver._manager = map;
    driver._index = kLevels;
}

}  // namespace Content::SideScenes
