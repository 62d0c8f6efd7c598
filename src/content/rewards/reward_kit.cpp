/*
 * Builds what the reward screens share: a showroom with its camera and canvases, banners, buttons,
 * sprites and glowing meshes, looping motions and actions for clips to call. A showroom is a stack
 * ordered by camera and canvas depth, with a touch cover at the bottom, the 3D world above it and
 * the canvas on top. The looping motions each put an unscaled animator on the object they move.
 */
#include "content/rewards/reward_kit.h"

#include "core/managers/sound_manager.h"

namespace Content::Rewards {
namespace {

constexpr int kShowroomLayer = 30;
constexpr int kSpritePixels = 256;

void AddRays(Camera& camera, float distance) {
    // The camera's target is at `distance`, so 1.6 times that puts the rays well behind it.
    const float behind = distance * 1.6f;
    // The tangent gives half the extent of the view at that depth, so the factor 1.7 makes the
    // square 0.85 of the whole. At a distance of 8.2 and a field of view of 40 degrees, the side
    // is about 8.1.
    const float side = behind * std::tan(glm::radians(camera.fieldOfView / 2)) * 1.7f;
    SceneObject& rays = camera.Object().AddChild("Rays", {0, 0, behind});
    rays.Add<SpriteRenderer>(Materials::Sprite("screens/rays.svg", Material::Blend::Alpha, 512), Vector2(side));
    KeepTurning(rays, {0, 0, -360}, 40);
}

}  // namespace

Showroom AddShowroom(SceneObject& root, const StageSetup& setup, Color top, Color bottom) {
    // Lies at the lowest depth of the three, to take the touches that the showroom's own things do
    // not.
    Look::TouchArea(Look::AddCanvas(root, "Cover", Depths::kRewardGame).Object());
    // The layer is set before anything is added below, and the camera draws this layer alone.
    SceneObject& world = root.AddChild("World").SetLayer(kShowroomLayer);
    Camera& camera = AddCamera(world, setup.camera);
    camera.depth = Depths::kRewardGame + 1;
    camera.cullingMask = Layers::Mask(kShowroomLayer);
    camera.castsPointerRays = true;
    AddRays(camera, setup.camera.distance);
    const LightBlock light{.CustomSkyBox = std::make_shared<const Sky>(Sky{top, bottom}),
                           .CustomSun = AddSun(world, setup)};
    // The first three are references to things that the scene holds, so they last as long as
    // `root` keeps them; the light is handed over by value.
    return {world, camera, Look::AddCanvas(root, "Canvas", Depths::kRewardGame + 2), light};
}

SceneObject& AddBanner(SceneObject& parent, std::string heading, Vector2 anchor, Vector2 offset) {
    const Layout top = Layout::At(anchor, offset, {690, 192});
    SceneObject& ribbon = Look::Icon(parent, "Banner", top, "screens/ribbon.svg").Object();
    Look::Title(ribbon, "Heading", Layout::Centered({450, 112}, {0, 20}), std::move(heading), 74);
    return ribbon;
}

Button& AddNoThanksButton(SceneObject& parent, const Layout& layout) {
    SceneObject& pill = Look::Pill(parent, "NoThanksButton", layout, Palette::kLilac.Lighter(0.75f)).Object();
    Look::Label(pill, "Label", Layout::Fill(20), "No Thanks", 56).wrap = false;
    return pill.Add<Button>();
}

WorldText& AddWorldTitle(SceneObject& parent, std::string text, Vector3 position, float fontSize) {
    auto& title = parent.AddChild("Label", position).Add<WorldText>();
    title.text = std::move(text);
    title.fontSize = fontSize;
    title.outlineWidth = 0.11f;
    title.outlineColor = Palette::kInk;
    return title;
}

SpriteRenderer& AddSprite(SceneObject& parent, const std::string& asset, Vector3 position, float side) {
    const MaterialPtr picture = Materials::Sprite(asset, Material::Blend::Alpha, kSpritePixels);
    return parent.AddChild("Sprite", position).Add<SpriteRenderer>(picture, Vector2(side));
}

MeshRenderer& AddTrinket(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 position, float scale) {
    // One material is made at the first call and shared by all trinkets, so changing it through
    // one of them would change the others.
    static const MaterialPtr glow = Share(Material{.emission = Color::Hex(0x5A3C08)});
    MeshRenderer& trinket = AddMesh(parent, std::move(name), std::move(mesh), position, glow);
    trinket.castShadows = false;
    trinket.Object().SetLocalScale(scale);
    return trinket;
}

ParticleSystem& Unscaled(ParticleSystem& particles) {
    particles.settings.timeBase = TimeBase::Unscaled;
    return particles;
}

void KeepTurning(SceneObject& object, Vector3 degrees, float seconds) {
    AnimationClip turn(seconds);
    // The loop jumps from `degrees` back to 0, which is unseen only for whole turns such as -360.
    // Linear easing keeps the speed even across the seam.
    turn.Rotation(object, {{0, Vector3(0)}, {seconds, degrees, Ease::Linear}});
    AddUnscaledAnimator(object).AddState("Turn", turn.Loop());
}

void KeepRocking(SceneObject& object, Vector3 degrees, float seconds) {
    AnimationClip rock(seconds);
    // The clip starts and ends at the same tilt, so it loops without a jump. With 38 degrees and 5
    // seconds, it goes from -38 to 38 at 2.5 and back by 5. The object's rotation belongs to this
    // clip, so put any fixed angle on a parent.
    rock.Rotation(object, {{0, -degrees}, {seconds / 2, degrees}, {seconds, -degrees}});
    AddUnscaledAnimator(object).AddState("Rock", rock.Loop());
}

Action Plays(SoundTypes sound, float pitch) {
    return [sound, pitch] { SoundManager::PlayOneShot(sound, pitch); };
}

Action Plays(ParticleSystem& particles) {
    // The action may be called long after this returns, so it holds a handle to the particles.
    return [particles = Handle(particles)] { particles->Play(); };
}

}  // namespace Content::Rewards
