/*
 * Builds a hand from cached meshes and wires its animations to a behaviour. `AddHand` makes an
 * outer object with the behaviour and the animator, and an inner arm that holds skin, sleeve and
 * plasters; the clips move the arm, so the outer object keeps its place. Skin, nails and finger
 * plasters take their positions from `JointsOf`, which keeps them aligned when a finger changes.
 */
#include "content/common/hand.h"

#include "content/common/effects.h"
#include "content/common/stage.h"
#include "core/managers/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/geometry/model.h"

namespace Content {
namespace {

struct FingerJoints {
    Vector3 knuckle;
    Vector3 middle;
    Vector3 tip;
};

/// From the index finger to the little one.
FingerJoints JointsOf(int finger) {
    constexpr float kTipZ[] = {-0.06f, -0.034f, -0.054f, -0.105f};
    // Centres the four fingers on x = 0: finger 0 has its knuckle at -0.105 and finger 3 at 0.105.
    // The factors below spread them further towards the tips.
    const float x = (finger - 1.5f) * 0.07f;
    return {{x, 0.09f, -0.25f},
            {x * 1.25f, 0.088f, (kTipZ[finger] - 0.25f) / 2 + 0.01f},
            {x * 1.45f, 0.034f, kTipZ[finger]}};
}

Mesh SkinMesh() {
    Sculpture hand(Finish::Skin(), 0.012f);
    hand.Add(Field::Box({0, 0.075f, -0.34f}, {0.27f, 0.11f, 0.23f}, 0.054f));
    hand.Add(Field::RoundCone({0, 0.085f, -0.42f}, {0.01f, 0.11f, -0.56f}, 0.072f, 0.08f), 0.06f);
    // The thumb is two cones that share an end point and the radius 0.041 there, so they join
    // without a step. The fingers do the same at their middle joint with 0.035.
    hand.Add(Field::RoundCone({-0.085f, 0.06f, -0.4f}, {-0.19f, 0.04f, -0.31f}, 0.056f, 0.041f), 0.04f);
    hand.Add(Field::RoundCone({-0.19f, 0.04f, -0.31f}, {-0.225f, 0.02f, -0.21f}, 0.041f, 0.035f));
    for (int finger = 0; finger < 4; ++finger) {
        const auto [knuckle, middle, tip] = JointsOf(finger);
        hand.Add(Field::RoundCone(knuckle, middle, 0.038f, 0.035f));
        hand.Add(Field::RoundCone(middle, tip, 0.035f, 0.032f), 0.002f);
    }
    Model model;
    model.Add(hand.Meshed(2000, 60));
    // The nails are added after the sculpture is meshed, as they have a finish of their own. Each
    // is centred 0.027 above the tip's centre, inside the tip's radius of 0.032, so it is partly
    // sunk into the skin.
    for (int finger = 0; finger < 4; ++finger) {
        model.Add(Shape::Ellipsoid({0.019f, 0.008f, 0.024f}, 8), Finish::Glossy(Color::Hex(0xFFE3D6)))
            .Turned({32, 0, 0})
            .At(JointsOf(finger).tip + Vector3(0, 0.027f, 0.008f));
    }
    return model.Baked(0.45f);
}

Mesh SleeveMesh() {
    const Vector3 wrist{0.01f, 0.11f, -0.56f}, elbow{0.1f, 0.3f, -2.6f};
    const Vector3 along = glm::normalize(elbow - wrist);
    Model model;
    model.Add(Shape::Cylinder(0.112f, 0.1f, 0.035f), Finish::Matte(Color::Hex(0xF4F1FF))).Aimed(along).At(wrist);
    // The last height is the distance from wrist to elbow, so moving either point stretches the
    // sleeve to match. It starts 0.04 along from the wrist, where the cuff still reaches to 0.05,
    // which hides the seam.
    const Contour profile{{0.1f, 0}, {0.135f, 0.05f}, {0.15f, 0.4f}, {0.18f, glm::distance(wrist, elbow)}};
    model.Add(Shape::Lathe(profile, {.rounding = 0.04f}), Finish::Rubber(Color::Hex(0x6B5BF5)))
        .Aimed(along)
        .At(wrist + along * 0.04f);
    return model.Merged();
}

/// A band round the middle of a finger, or, after the four of those, a cross on the back of the hand.
Mesh PlasterMesh(int index) {
    const Finish tape = Finish::Matte(Color::Hex(0xFFF3DC)), pad = Finish::Matte(Palette::kCoral);
    Model model;
    if (index < 4) {
        // Shifts the order by one: plaster 0 goes on finger 1, and plaster 3 wraps round to finger
        // 0.
        const auto [knuckle, middle, tip] = JointsOf((index + 1) % 4);
        const Vector3 place = Math::Lerp(middle, tip, 0.2f);
        model.Add(Shape::Cylinder(0.041f, 0.052f, 0.006f, 12), tape).Aimed(tip - knuckle).At(place);
        model.Add(Shape::Sphere(0.014f, 8), pad).At(place + Vector3(0, 0.032f, 0.008f));
    } else {
        model.Add(Shape::RoundedBox({0.17f, 0.014f, 0.05f}, 0.007f, 1), tape)
            .Turned({0, 40, 0})
            .At({0, 0.137f, -0.33f})
            .Mirrored(Axis::X);
        model.Add(Shape::Ellipsoid({0.022f, 0.008f, 0.022f}, 8), pad).At({0, 0.144f, -0.33f});
    }
    return model.Merged();
}

// The clip keeps references to the arm, the skin and the stars, so they must live as long as the
// animator that plays it.
AnimationClip Flinch(SceneObject& arm, MeshRenderer& skin, ParticleSystem& stars) {
    Keyframes<Vector3> shake{{0, {}}, {0.12f, {-22, 0, 0}, Ease::OutQuad}};
    // The roll swings from side to side and dies away: 27 degrees at 0.23 s, -24 at 0.34 s, and 0
    // at 1.22 s, before the clip ends at 1.4 s.
    for (int swing = 1; swing <= 10; ++swing) {
        shake.push_back({0.12f + swing * 0.11f, {-16, 0, (swing % 2 ? 3.0f : -3.0f) * (10 - swing)}});
    }
    return AnimationClip(1.4f)
        .Position(arm, {{0, {}}, {0.14f, {0, 0.42f, -0.34f}, Ease::OutBack}, {1.4f, {0, 0.34f, -0.3f}}})
        .Rotation(arm, shake)
        .Tint([&skin](Color color) { skin.tint = color; },
              {{0, Color::White()}, {0.1f, Color::Hex(0xFF8585)}, {1.4f, Color::Hex(0xFFC2BC)}})
        .Call(0, [&stars] {
            stars.Play();
            SoundManager::PlayOneShot(SoundTypes::Aaahhh);
        });
}

}  // namespace

HandBehaviour& AddHand(SceneObject& parent, Vector3 fingertips) {
    constexpr int kPlasterCount = 5;
    constexpr float kWithdrawSeconds = 0.5f;
    SceneObject& object = parent.AddChild("Hand", fingertips);
    SceneObject& arm = object.AddChild("Arm");
    MeshRenderer& skin = AddMesh(arm, "Skin", MeshCache::Get("hand", SkinMesh));
    AddMesh(arm, "Sleeve", MeshCache::Get("hand/sleeve", SleeveMesh));

    HandBehaviour& hand = object.Add<HandBehaviour>();
    for (int index = 0; index < kPlasterCount; ++index) {
        // The index is part of the key because the five meshes differ.
        const MeshPtr mesh =
            MeshCache::Get("hand/plaster" + std::to_string(index), [index] { return PlasterMesh(index); });
        MeshRenderer& plaster = AddMesh(arm, "Plaster", mesh);
        plaster.castShadows = false;
        hand.Plasters.push_back(plaster.Object().SetActive(false));
    }

    Animator& animator = object.Add<Animator>();
    animator.AddState("Rest");
    // The stars hang on the outer object and not on the arm, so they stay where the hand was hit
    // while the arm jerks away.
    animator.AddState("Hurt", Flinch(arm, skin, AddSparkles(object, {0, 0.12f, -0.08f}, 0.8f, Palette::kYellow)))
        .OnTrigger(HandBehaviour::Hurt);
    // Out of the picture by the end, where only its shadow would still show.
    AnimationClip withdraw(kWithdrawSeconds);
    withdraw.Position(arm, {{0, {}}, {kWithdrawSeconds, {0, 0.15f, -2.4f}, Ease::InQuad}})
        .Call(kWithdrawSeconds, [&arm] { arm.SetActive(false); });
    animator.AddState("Withdraw", withdraw).OnTrigger("Withdraw");
    hand.Animator = animator;
    return hand;
}

}  // namespace Content
