/*
 * Builds the wheel of fortune micro game and registers its builder with the host. The builder sets
 * up a stage, then a level object at the hub that holds two wheels and three buttons, and hands
 * the parts to the managers through their fields. In a wheel the disc turns and carries the slices
 * with their prizes, while the pointer and the trigger box belong to the still root. Clicker links
 * the two: it reads the disc's angle in its update and swings the pointer. The game root, the
 * level and the celebrations start inactive.
 */
#include "content/common/effects.h"
#include "content/rewards/reward_kit.h"
#include "content/rewards/rewards.h"
#include "content/rewards/treasure.h"
#include "core/managers/sound_manager.h"
#include "engine/geometry/model.h"
#include "engine/physics/collider.h"
#include "meta/reward_games/level_light_keeper.h"
#include "meta/wheel/wheel_of_fortune_manager.h"

namespace Content::Rewards {
namespace {

using namespace WheelOfFortune;

/// A won slice rises to a fixed place in the world; from here it ends up clear of the praise above it.
const Vector3 kHub{0, 2.6f, 0};
constexpr float kRadius = 4.9f;
/// From the hub to a slice's own origin.
constexpr float kSliceRadius = 3;
constexpr float kSliceDegrees = 360.0f / Wheel::kSlices;
constexpr float kButtonY = -7.5f;
constexpr float kButtonHeight = 2;

// One index picks both a slice's colour and its money, so the two arrays must be kept in step. The
// name is the wheel's object name and also the cache key of its frame, so two styles must not
// share one.
struct WheelStyle {
    const char* name;
    Color rim;
    std::array<Color, Wheel::kSlices> colors;
    std::array<int, Wheel::kSlices> money;
};

constexpr Color kGold = Color::Hex(0xFFC21F);
constexpr Color kCream = Color::Hex(0xFFF0B8);
constexpr WheelStyle kSoft{
    "SoftWheel",
    Color::Hex(0x5B43C4),
    {Palette::kCoral, Palette::kOrange, Palette::kGreen, Palette::kBlue, Palette::kViolet, Palette::kTeal},
    {50, 100, 75, 200, 25, 150}};
// The first amount belongs to the main slice, which AddGoldenWheel takes from the front of the
// list, so the 1000 must stay first to be the main prize.
constexpr WheelStyle kGolden{"RewardedWheel",
                             kGold,
                             {Palette::kViolet, kCream, Palette::kOrange, kCream, Palette::kOrange, kCream},
                             {1000, 300, 500, 250, 750, 400}};

/// Clicks, and flicks the pointer aside, as each slice passes it.
class Clicker : public Component {
public:
    Clicker(SceneObject& disc, SceneObject& pointer) : _disc(disc), _pointer(pointer) {}

protected:
    void Update() override {
        // Borders between slices lie at multiples of kSliceDegrees on the disc, so this whole
        // number changes just as a border passes the top. With slices of 60 degrees, 59 gives 0
        // and 61 gives 1.
        const int slice = static_cast<int>(_disc->LocalEulerAngles().z / kSliceDegrees);
        // The first update has no earlier slice to compare with; value_or then compares the slice
        // with itself, so the wheel does not click on appearing.
        if (slice != _slice.value_or(slice)) {
            _flick = 32;
            SoundManager::PlayOneShot(SoundTypes::PopIt, 1.8f, true, false, 0.5f);
        }
        _slice = slice;
        // A flick of 32 degrees dies away in about 0.15 seconds (32 / 220). Unscaled time keeps
        // that pace whatever the game's time scale.
        _flick = Math::MoveTowards(_flick, 0, 220 * Clock::DeltaTime(TimeBase::Unscaled));
        _pointer->SetLocalEulerAngles({0, 0, _flick});
    }

private:
    Handle<SceneObject> _disc;
    Handle<SceneObject> _pointer;
    std::optional<int> _slice;
    float _flick = 0;
};

MeshRenderer& AddPart(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 position = {}) {
    MeshRenderer& part = AddMesh(parent, std::move(name), std::move(mesh), position);
    part.castShadows = false;
    return part;
}

MeshPtr WedgeMesh() {
    return MeshCache::Get("wheel wedge", [] {
        constexpr int kSteps = 10;
        Contour wedge{{0, 0.1f}};
        for (int step = 0; step <= kSteps; ++step) {
            // Runs from -29.4 to 29.4 degrees for a 60 degree slice, with 0 straight up; the 1.2
            // degrees left over part the neighbours. Without the cast, step / kSteps would be 0
            // until the last step.
            const float angle = glm::radians((kSliceDegrees - 1.2f) * (static_cast<float>(step) / kSteps - 0.5f));
            wedge.push_back(Vector2(std::sin(angle), std::cos(angle)) * kRadius);
        }
        Model model;
        // White, so that the slice's tint gives the colour and one mesh serves them all. The shift
        // down by kSliceRadius makes up for a slice's origin lying that far out, and brings the
        // tip back to the hub.
        model.Add(Shape::Extrude(Outlines::Rounded(wedge, 0.2f, 2), 0.4f, 0.09f), Finish::Rubber(Color::White()))
            .At({0, -kSliceRadius, 0});
        return model.Merged();
    });
}

MeshPtr FrameMesh(const WheelStyle& style) {
    return MeshCache::Get(style.name, [&] {
        const Vector3 facing{90, 0, 0};
        const Finish rim{style.rim, 0.8f, 0.15f};
        Model model;
        model.Add(Shape::Cylinder(kRadius + 0.1f, 0.2f, 0, 32), Finish::Matte(style.rim.Darker(0.2f)))
            .Turned(facing)
            .At({0, 0, 0.35f});
        model.Add(Shape::Torus(kRadius + 0.22f, 0.46f, 56, 10), rim).Turned(facing);
        model.Add(Shape::Sphere(0.2f, 10), Finish::Glossy(Color::Hex(0xFFFBE8)))
            .At({0, kRadius + 0.2f, -0.4f})
            .Around(Axis::Z, 18);
        model.Add(Shape::Cylinder(0.95f, 0.7f, 0.2f, 24), rim).Turned(facing).At({0, 0, -0.3f});
        model.Add(Shape::Extrude(Outlines::Star(0.68f, 0.36f), 0.3f, 0.08f), Finish::Glossy(kCream)).At({0, 0, -0.7f});
        return model.Merged();
    });
}

MeshPtr PointerMesh() {
    return MeshCache::Get("wheel pointer", [] {
        // The origin lies near the broad end, so a flick swings the tip. AddWheel puts it at
        // kRadius + 0.55 = 5.45, from where the red tip reaches in to about 4, over the wedges.
        const Contour drop = Outlines::Rounded({{0, -1.6f}, {0.8f, 0}, {0.5f, 0.6f}, {-0.5f, 0.6f}, {-0.8f, 0}}, 0.3f);
        Model model;
        model.Add(Shape::Extrude(drop, 0.3f, 0.08f), Palette::kWhite).Scaled(1.16f).At({0, 0.03f, 0.2f});
        model.Add(Shape::Extrude(drop, 0.4f, 0.12f), Finish::Glossy(Color::Hex(0xFF3D5A))).Scaled(0.92f);
        model.Add(Shape::Sphere(0.24f, 12), Finish::Glossy(kCream)).At({0, 0, -0.18f});
        return model.Merged();
    });
}

Slice& AddSlice(SceneObject& disc, int index, const WheelStyle& style) {
    // Slice 0 is turned by 30 degrees, slice 1 by -30, slice 2 by -90. The disc itself starts at
    // -30, which leaves slice 0 upright beneath the pointer.
    const Quaternion turn = Math::Euler({0, 0, kSliceDegrees * (0.5f - index)});
    // The same turn places the slice and rotates it, so its text and prize have their tops towards
    // the rim.
    SceneObject& object = disc.AddChild("Slice", turn * Math::kUp * kSliceRadius).SetLocalRotation(turn);
    auto& slice = object.Add<Slice>();
    slice._money = style.money[index];
    AddPart(object, "Wedge", WedgeMesh()).tint = style.colors[index];
    slice._text = AddWorldTitle(object, std::to_string(slice._money), {0, 0.72f, -0.3f}, 1.2f);

    // An item takes the place of the coins, at the size of this holder.
    SceneObject& holder = object.AddChild("Prize", {0, 0.25f, -1.3f}).SetLocalScale(2.1f);
    slice._obj = AddTrinket(holder, "Coins", CoinsMesh(), {0, -0.44f, 0.38f}, 0.78f).Object();
    slice._objImage = AddSprite(object.AddChild("Picture").SetActive(false), Icons::kStar, {0, 0.25f, -0.3f}, 2.7f);
    return slice;
}

SceneObject& AddCelebration(SceneObject& parent) {
    SceneObject& celebration = parent.AddChild("Celebration").SetActive(false);
    celebration.Add<Particles>();
    Unscaled(AddConfetti(celebration, {0, 0, -7}, 8)).settings.playOnShow = true;
    AddUnscaledAnimator(celebration).AddState("Cheer", AnimationClip(0.3f).Call(0.3f, Plays(SoundTypes::SuccessSound)));
    return celebration;
}

template <class Kind>
Kind& AddWheel(SceneObject& parent, const WheelStyle& style) {
    SceneObject& root = parent.AddChild(style.name);
    root.Add<BoxCollider>(Vector3(2 * kRadius, 2 * kRadius, 1)).IsTrigger = true;
    Kind& wheel = root.Add<Kind>();
    SceneObject& disc =
        AddPart(root, "Disc", FrameMesh(style)).Object().SetLocalEulerAngles({0, 0, -kSliceDegrees / 2});
    wheel.WheelObject = disc;
    for (int index = 0; index < Wheel::kSlices; ++index) wheel.Slices.push_back(AddSlice(disc, index, style));
    root.Add<Clicker>(disc, AddPart(root, "Pointer", PointerMesh(), {0, kRadius + 0.55f, -1}).Object());
    // Hangs from the parent rather than the wheel, so hiding the wheel does not hide its
    // celebration.
    wheel.Particles = AddCelebration(parent);
    return wheel;
}

RewardedWheel& AddGoldenWheel(SceneObject& parent) {
    constexpr int kGlints = 7;
    constexpr float kSeconds = 1.6f;
    auto& wheel = AddWheel<RewardedWheel>(parent, kGolden);
    wheel._mainSlice = wheel.Slices.front();
    AnimationClip shine(kSeconds);
    for (int index = 0; index < kGlints; ++index) {
        // Steps by three sevenths of a turn, about 154 degrees: 25, 179, 334 and so on. As 3 and 7
        // share no factor, the glints land on seven different places, and successive ones flash
        // far apart.
        const Vector3 place =
            Math::Euler({0, 0, 25 + 360.0f * 3 * index / kGlints}) * Vector3(0, kRadius + 0.2f, -1.2f);
        // The last glint starts at 0.9 and is gone at 1.55, just inside the 1.6 second loop; more
        // glints or longer gaps need a larger kSeconds.
        const float start = 0.15f * index;
        SceneObject& glint = AddSprite(wheel.Object(), Icons::kSparkle, place, 1.7f).Object();
        shine.Scale(glint, {{start, 0}, {start + 0.3f, 1}, {start + 0.65f, 0}});
    }
    wheel._animator = AddUnscaledAnimator(wheel.Object());
    wheel._animator->AddState("Mega_Wheel_Gold_Shine", shine.Loop());
    return wheel;
}

MeshPtr ButtonMesh(float width) {
    return MeshCache::Get(fmt::format("wheel button {}", width), [width] {
        const Contour outline = Outlines::Rounded(Outlines::Rectangle({width, kButtonHeight - 0.15f}), 0.7f, 6);
        Model model;
        model.Add(Shape::Extrude(outline, 0.5f, 0.14f), Finish::Rubber(Color::White())).At({0, 0.07f, 0});
        model.Add(Shape::Extrude(outline, 0.3f, 0.05f), Finish::Matte(Color::Hex(0xA8A0C0))).At({0, -0.16f, 0.2f});
        return model.Merged();
    });
}

/// Its face is its only child.
Wheel3DButton& AddButton(SceneObject& parent, std::string name, float x, float width, Color color) {
    SceneObject& root = parent.AddChild(std::move(name), {x, kButtonY, 0});
    // On the root, not the face, so the area to press keeps its size while the animations scale
    // the face.
    root.Add<BoxCollider>(Vector3(width, kButtonHeight + 0.2f, 0.6f)).IsTrigger = true;
    MeshRenderer& slab = AddPart(root, "Face", ButtonMesh(width));
    slab.tint = color;
    SceneObject& face = slab.Object();
    Animator& animator = AddUnscaledAnimator(root);
    animator.AddState("Enable", AnimationClip(0.5f).Scale(face, PopIn(0.15f, 0.35f)));
    animator.AddState("Disable", AnimationClip(0.25f).Scale(face, {{0, 1}, {0.25f, 0, Ease::InBack}}));
    animator.AddState("Click", AnimationClip(0.3f).Scale(face, {{0, 0.86f}, {0.3f, 1, Ease::OutBack}}));
    auto& button = root.Add<Wheel3DButton>();
    button.EnableName = "Enable";
    button.DisableName = "Disable";
    button.OnClickAnimName = "Click";
    return button;
}

void AddButtons(WheelOfFortuneLevelManager& layout) {
    // Labels go on the face so that they scale with the slab. It is found by order, so AddButton
    // must keep it as the root's first child.
    const auto face = [](const Handle<Wheel3DButton>& button) -> SceneObject& {
        return *button->Object().Children().front();
    };
    SceneObject& parent = layout.Object();
    layout.TurnButton = AddButton(parent, "TurnButton", 0, 6, Palette::kGreen);
    AddWorldTitle(face(layout.TurnButton), "Spin!", {0, 0.1f, -0.3f}, 1.15f);
    // Spans -0.85 to 5.55, and the decline button -5.55 to -1.25, so the pair is centred with a
    // gap of 0.4. The spin button, from -3 to 3 at the same height, overlaps both.
    layout.RewardedButton = AddButton(parent, "MegaSpinButton", 2.35f, 6.4f, Palette::kGreen);
    AddWorldTitle(face(layout.RewardedButton), "Mega Spin", {0.65f, 0.1f, -0.3f}, 0.82f);
    AddSprite(face(layout.RewardedButton), Icons::kPlayAd, {-2.25f, 0.1f, -0.3f}, 1.1f);
    layout.NoThanksButton = AddButton(parent, "NoSpinButton", -3.4f, 4.3f, Palette::kWhite);
    WorldText& decline = AddWorldTitle(face(layout.NoThanksButton), "No Thanks", {0, 0.1f, -0.3f}, 0.66f);
    decline.color = Palette::kInk;
    decline.outlineWidth = 0;
}

MicroGameManager& FurnishWheelOfFortune(SceneObject& root) {
    auto& game = root.SetName("WheelOfFortune").SetActive(false).Add<WheelOfFortuneManager>();
    root.Add<LevelLightKeeper>();
    const StageSetup setup{
        .camera = {.target = kHub - Vector3(0, 0.2f, 0), .distance = 30, .pitch = 0}, .sunYaw = 22, .sunPitch = 28};
    const Showroom showroom = AddShowroom(root, setup, Palette::kSky.Lighter(0.35f), Color::Hex(0x8FB4FF));
    game._microGameType = MicroGameTypes::Spinner;
    game._camera = showroom.camera;
    game._canvas = showroom.canvas;
    game._light = showroom.light;
    AddBanner(showroom.canvas.Object(), "Lucky Wheel!");

    auto& layout = showroom.world.AddChild("Wheels", kHub).SetActive(false).Add<WheelOfFortuneLevelManager>();
    layout.SoftWheel = AddWheel<SoftWheel>(layout.Object(), kSoft);
    layout.RewardedWheel = AddGoldenWheel(layout.Object());
    AddButtons(layout);
    game._fortuneLevels = {layout};
    return game;
}

}  // namespace

void AddWheelOfFortune(MicroGameSystemManager& host) {
    // Hands over the function itself, so nothing is built by this call.
    host._microGames.Add(MicroGameTypes::Spinner, FurnishWheelOfFortune);
}

}  // namespace Content::Rewards
