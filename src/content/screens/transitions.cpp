/*
 * Builds the full-screen transitions: nine made of particles and one plain fade. Small functions
 * return emitters as plain data, `AddTransitions` combines them into a list for each kind, and
 * `AddParticleTransition` turns a list into an inactive stage with a camera and particle systems.
 * Distances are in metres on the stage, where the camera sees 9.6 up and down from the middle,
 * which makes 10.8 across on a 9:16 screen.
 */
#include "ui/transitions/transitions.h"

#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace Content {
namespace {

using enum TransitionParticleTypes;

// On a transition's stage one metre is 100 game pixels and the origin is the middle of the screen.
constexpr float kHalfHeight = 9.6f;
/// Beyond the top or bottom of the tallest screen.
constexpr float kOffScreen = 13.5f;
/// Each stage stands apart, so that no camera sees another's particles.
constexpr float kStageSpacing = 1000;

const std::vector<Color> kWater{Palette::kBlue, Palette::kSky, Palette::kBlue.Lighter(0.4f), Palette::kWhite};
const std::vector<Color> kParty{Palette::kCoral, Palette::kYellow, Palette::kGreen,
                                Palette::kBlue,  Palette::kViolet, Palette::kOrange};

// Position and direction are relative to the stage. Left at their defaults, the emitter sits in
// the middle of the screen and faces away from the camera.
struct Emitter {
    ParticleSettings settings;
    Vector3 position{0};
    Vector3 direction = Math::kForward;
};

// A unit vector in the plane of the screen. Zero is straight up and positive angles lean right, so
// 90 gives (1, 0, 0).
Vector3 Heading(float degreesFromUp) {
    return {std::sin(glm::radians(degreesFromUp)), std::cos(glm::radians(degreesFromUp)), 0};
}

/// A burst from the middle of the screen that slows as it spreads.
Emitter Explosion(const char* sprite, int count, RandomRange size, std::vector<Color> colors = {Color::White()}) {
    // The wide range of speeds fills the whole area, where a single speed would give a bare ring.
    // Each particle reaches full size in the first 15% of its life and shrinks away in the last
    // 30%, so none vanishes abruptly.
    return {{.material = Materials::Sprite(sprite),
             .bursts = {{count}},
             .seconds = 0.1f,
             .shape = EmitterShape::Ring(1.2f),
             .lifetime = {0.9f, 1.4f},
             .speed = {4, 32},
             .size = size,
             .colors = std::move(colors),
             .sizeOverLife = {{0, 0.2f}, {0.15f, 1}, {0.7f, 1}, {1, 0}},
             .drag = 2.6f}};
}

/// A stream across the whole width, from the top or from the bottom.
Emitter Curtain(const char* sprite, bool rises, float rate, RandomRange size, RandomRange speed,
                std::vector<Color> colors = {Color::White()}) {
    // The box is 12 wide, a little more than a 9:16 screen, so the stream has no gaps at the
    // sides. A rate of 200 over 0.6 seconds gives about 120 particles.
    return {{.material = Materials::Sprite(sprite),
             .rate = rate,
             .seconds = 0.6f,
             .shape = EmitterShape::Box({12, 1, 1}, 5),
             .lifetime = {1.1f, 1.3f},
             .speed = speed,
             .size = size,
             .colors = std::move(colors)},
            {0, rises ? -kOffScreen : kOffScreen, 0},
            {0, rises ? 1 : -1, 0}};
}

/// Thrown up from below the screen, to fall back.
Emitter Fountain(const char* sprite, RandomRange size, std::vector<Color> colors = {Color::White()}) {
    // Speed and gravity together set the height, v² / 2g. At 34 a particle thrown straight up
    // rises about 11 metres and turns just below the middle; at 54 it rises 28, past the top edge.
    // A change to one of them needs a matching change to the other.
    return {{.material = Materials::Sprite(sprite),
             .rate = 280,
             .seconds = 0.35f,
             .shape = EmitterShape::Cone(14, 4.5f),
             .lifetime = {1.4f, 1.6f},
             .speed = {34, 54},
             .size = size,
             .colors = std::move(colors),
             .gravity = 52},
            {0, -kOffScreen, 0},
            Math::kUp};
}

// Works on its own copy, so the emitter passed in keeps its settings. The range spans zero, so
// some particles turn one way and some the other.
Emitter Spinning(Emitter emitter) {
    emitter.settings.spin = {-320, 320};
    return emitter;
}

// `side` is -1 for the left and 1 for the right. The left cannon stands at -6.5, outside a 9:16
// screen, and its heading of 16 degrees leans right, so both fire inwards. Two bursts make 70
// pieces from each.
Emitter ConfettiCannon(float side) {
    return {{.material = Materials::Sprite("screens/confetti.svg"),
             .bursts = {{45}, {25, 0.12f}},
             .seconds = 0.15f,
             .shape = EmitterShape::Cone(19),
             .lifetime = {1.3f, 1.8f},
             .speed = {44, 78},
             .size = {0.35f, 0.65f},
             .spin = {-520, 520},
             .colors = kParty,
             .gravity = 17,
             .drag = 3},
            {side * 6.5f, -6, 0},
            Heading(-side * 16)};
}

// Four rings that stay in place and only grow, 0.15 seconds apart. Emission has to last beyond the
// final burst at 0.45. At its full 28 metres a ring has a radius of 14 and has passed the corners
// of a 9:16 screen, which are about 11 from the middle.
Emitter Ripples() {
    return {{.material = Materials::Sprite(Icons::kRing, Material::Blend::Alpha, 512),
             .bursts = {{1}, {1, 0.15f}, {1, 0.3f}, {1, 0.45f}},
             .seconds = 0.5f,
             .lifetime = 1,
             .speed = 0,
             .size = 28,
             .colors = kWater,
             .sizeOverLife = {{0, 0}, {0.4f, 0.55f}, {1, 1}},
             .alphaOverLife = {{0.1f, 0.7f}, {1, 0}}}};
}

// The bubbles start close to the middle and move outwards; the swirl bends their paths into a
// spiral.
Emitter Vortex() {
    return {{.material = Materials::Sprite(Icons::kBubble),
             .rate = 380,
             .seconds = 0.7f,
             .shape = EmitterShape::Ring(0.4f),
             .lifetime = 1,
             .speed = {7, 11},
             .size = {0.8f, 1.8f},
             .colors = kWater,
             .sizeOverLife = {{0, 0.1f}, {0.7f, 1}, {1, 0}},
             .swirl = 420}};
}

void AddParticleTransition(SceneObject& screens, TransitionParticleTypes kind, std::vector<Emitter> emitters) {
    // The enumerator's value sets the place, so a value of 2 stands at 3000. Adding one keeps the
    // value 0 away from the parent's own position.
    SceneObject& stage = screens.AddChild(EnumName(kind), {kStageSpacing * (static_cast<float>(kind) + 1), 0, 0});
    auto& transition = stage.SetActive(false).SetLayer(Layers::kUI).Add<MinigameTransitionParticleUI>();
    transition._type = kind;

    Camera& camera = stage.AddChild("Camera", {0, 0, -50}).Add<Camera>();
    camera.depth = Depths::kTransition;
    // Clears depth but not colour, so the game stays visible behind the particles.
    camera.clear = Camera::Clear::DepthOnly;
    camera.cullingMask = Layers::Mask(Layers::kUI);
    camera.orthographic = true;
    camera.orthographicSize = kHalfHeight;

    for (Emitter& emitter : emitters) {
        // Lets the particles move even while game time is stopped.
        emitter.settings.timeBase = TimeBase::Unscaled;
        // The time until the last particle can be gone, read before the settings are moved away
        // below.
        const float lasts = emitter.settings.seconds + emitter.settings.lifetime.max;
        SceneObject& object = stage.AddChild("Emitter", emitter.position);
        object.SetLocalRotation(Math::FromToRotation(Math::kForward, emitter.direction));
        auto& particles = object.Add<ParticleSystem>(std::move(emitter.settings));
        // The transition keeps the emitter that lasts longest, so that it does not end while
        // others still show. The first is taken without asking for a lifetime, as there is no
        // system yet, and a tie keeps the earlier one. For `HeavenParticles` the cannons last 1.95
        // seconds and the glitter 1.5, so the first cannon stays.
        if (!transition._particleSystem || lasts > transition.MaxParticleLifeTime()) {
            transition._particleSystem = particles;
        }
    }
}

}  // namespace

void AddTransitions(SceneObject& screens) {
    // `std::ref` is needed because `bind_front` would otherwise store a copy of the object instead
    // of referring to it.
    const auto add = std::bind_front(AddParticleTransition, std::ref(screens));
    using Emitters = std::vector<Emitter>;
    // Shared by the key, coin and heaven transitions, each of which gets its own copy in its list.
    const Emitter glitter =
        Explosion(Icons::kSparkle, 26, {0.4f, 1}, {Palette::kWhite, Palette::kYellow.Lighter(0.4f)});
    const std::vector<Color> embers{Palette::kYellow, Palette::kOrange};

    add(BubbleSplashParticles, Emitters{Curtain(Icons::kBubble, true, 200, {0.8f, 3.4f}, {18, 40}, kWater)});
    add(GoldenKeyParticles, Emitters{Spinning(Explosion(Icons::kKey, 44, {1.1f, 2.2f})), glitter});
    add(WaterShowerParticles, Emitters{Curtain(Icons::kDrop, false, 320, {0.5f, 1.4f}, {22, 34}, kWater)});
    add(WaterSplashParticles,
        Emitters{Fountain(Icons::kDrop, {0.6f, 1.6f}, kWater), Fountain(Icons::kBubble, {0.3f, 0.9f}, kWater)});
    add(WaterSpreadParticles, Emitters{Ripples(), Explosion(Icons::kBubble, 60, {0.4f, 1.3f}, kWater)});
    add(WaterVortexParticles, Emitters{Vortex()});
    add(CoinParticles, Emitters{Spinning(Fountain(Icons::kCoin, {0.9f, 1.6f})), glitter});
    add(HeavenParticles, Emitters{ConfettiCannon(-1), ConfettiCannon(1), glitter});
    // The sparks are smaller and mostly faster than the flames, so they run ahead of them.
    add(HellParticles, Emitters{Curtain("screens/flame.svg", true, 130, {1.6f, 3.8f}, {14, 36}),
                                Curtain(Icons::kSparkle, true, 90, {0.3f, 0.7f}, {24, 44}, embers)});

    auto& fade = AddScreen<AlphaTweenTransitionUI>(screens, AlphaTransition, Depths::kTransition);
    // Starts fully transparent, so opening the screen does not darken the game before the fade
    // begins.
    fade._image = Look::Panel(fade.Object(), "Fade", Layout::Fill(), Palette::kInk.WithAlpha(0));
}

}  // namespace Content
