/*
 * Models and animates the monster. AddMonster builds a tree of parts: the body on the floor, the
 * trunk in it, a hinge at the back of the jaws that carries head and eyes, and an arm on the
 * trunk. Limbs passes the moving parts to three clips, which become the states Idle, Eat and End.
 * Hide colour and height are worked into the meshes, so they are also part of the cache key.
 */
#include "content/eater/monster.h"

#include <fmt/core.h>

#include "content/common/stage.h"
#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::Eater {
namespace {

using namespace Palette;

/// Of the head where it parts. All the meshes have their origin in the middle of that circle.
constexpr float kRadius = 0.56f;
constexpr Color kThroat = Color::Hex(0x8A1F4A);
constexpr Color kTongue = Color::Hex(0xFF7396);
constexpr Color kHorn = Color::Hex(0xFFF0CF);
const Vector3 kEyes{0, 0.36f, -0.4f};

/// A place on the lips' circle, `degrees` round from the front.
Vector3 OnJaw(float degrees, float radius, float y) {
    // The front is -z, so 0 degrees gives a point straight ahead and 90 one at the side, both at
    // height y.
    return Math::AngleAxis(degrees, Math::kUp) * Vector3(0, y, -radius);
}

/// `side` is 1 for the lower jaw and -1 for the upper.
void AddJaw(Model& model, Color hide, float side, std::initializer_list<float> teeth) {
    model.Add(Shape::Torus(kRadius - 0.03f, 0.055f, 36), Finish::Skin(hide.Darker(0.12f))).At({0, -0.02f * side, 0});
    model.Add(Shape::Cylinder(kRadius - 0.05f, 0.02f, 0, 24), Finish::Matte(kThroat));
    // Each angle gives two teeth, one on either side. The lower jaw's 48 and 74 fall between or
    // beyond the upper jaw's 11, 35 and 60, so the teeth do not meet when the mouth shuts.
    for (const float degrees : teeth) {
        model.Add(Shape::Cone(0.065f, 0.025f, 0.14f, 0.022f, 10), Finish::Glossy(kWhite))
            .Aimed(Math::kUp * side)
            .At(OnJaw(degrees, kRadius - 0.09f, 0.075f * side))
            .Mirrored(Axis::X);
    }
}

Mesh BodyMesh(Color hide, float height) {
    Model model;
    // The origin is at the lips, so the floor is at -height. The belly widens at 0.24 - height and
    // must do so below -0.3, which asks for a height above 0.54, or the outline would fold back.
    const Contour belly{{0.3f, 0.06f - height}, {0.58f, 0.24f - height}, {0.62f, -0.3f}, {kRadius - 0.02f, -0.01f}};
    model.Add(Shape::Lathe(belly, {.sides = 32, .smooth = true}), Finish::Skin(hide));
    model.Add(Shape::Ellipsoid({0.38f, 0.26f, 0.2f}), Finish::Skin(hide.Lighter(0.6f))).At({0, -0.38f, -0.46f});
    model.Add(Shape::Ellipsoid({0.19f, 0.1f, 0.28f}), Finish::Skin(hide.Darker(0.12f)))
        .At({0.33f, 0.07f - height, -0.36f})
        .Mirrored(Axis::X);
    AddJaw(model, hide, 1, {48, 74});
    model.Add(Shape::Ellipsoid({0.17f, 0.06f, 0.34f}), Finish::Glossy(kTongue))
        .At({0.08f, 0.01f, -0.1f})
        .Mirrored(Axis::X);
    // The back of the mouth, so that nothing shows through it.
    model.Add(Shape::Ellipsoid({0.42f, 0.3f, 0.22f}), Finish::Matte(kThroat.Darker(0.3f))).At({0, 0.04f, 0.2f});
    return model.Merged();
}

Mesh HeadMesh(Color hide) {
    Model model;
    // Begins 0.01 above the parting circle, as the belly ends 0.01 below it, and closes on the
    // axis at the top.
    const Contour dome{{kRadius - 0.02f, 0.01f}, {0.53f, 0.22f}, {0.36f, 0.48f}, {0, 0.58f}};
    model.Add(Shape::Lathe(dome, {.sides = 32, .smooth = true}), Finish::Skin(hide));
    AddJaw(model, hide, -1, {11, 35, 60});
    model
        .Add(Shape::TaperedTube({{0.3f, 0.42f, -0.08f}, {0.45f, 0.6f, -0.16f}, {0.41f, 0.78f, -0.28f}},
                                {0.11f, 0.075f, 0.02f}),
             kHorn)
        .Mirrored(Axis::X);
    model.Add(Shape::Ellipsoid({0.1f, 0.07f, 0.04f}), Finish::Skin(kTongue))
        .Turned({10, -48, 0})
        .At({0.395f, 0.16f, -0.355f})
        .Mirrored(Axis::X);
    model.Add(Shape::Ellipsoid({0.08f, 0.055f, 0.06f}), Finish::Glossy(hide.Darker(0.3f))).At({0, 0.16f, -0.54f});
    return model.Merged();
}

/// They look down at the food, as the head is thrown back.
Mesh EyesMesh() {
    Model model;
    // One direction for both eyes. A pupil of radius 0.095, moved 0.11 along it, reaches 0.205
    // from the middle and so stands 0.03 out of the 0.175 eyeball.
    const Vector3 gaze = glm::normalize(Vector3(0.25f, -0.3f, -1));
    for (const float x : {-0.18f, 0.18f}) {
        const Vector3 middle(x, 0, 0);
        model.Add(Shape::Sphere(0.175f, 20), Finish::Glossy(kWhite)).At(middle);
        model.Add(Shape::Sphere(0.095f), Finish::Glossy(kInk)).At(middle + gaze * 0.11f);
        model.Add(Shape::Sphere(0.028f, 8), kWhite).At(middle + gaze * 0.19f + Vector3(-0.015f, 0.04f, -0.008f));
    }
    return model.Merged();
}

/// An arm that holds up a fork, with its shoulder at the origin.
Mesh ArmMesh(Color hide) {
    Model model;
    // The arm ends here and the fork is placed from here, so moving this point moves the hand and
    // the fork together.
    const Vector3 fist(0.2f, 0.12f, -0.26f);
    model.Add(Shape::TaperedTube({{-0.05f, 0, 0}, {0.16f, -0.04f, -0.1f}, fist}, {0.11f, 0.08f}), Finish::Skin(hide));
    model.Add(Shape::Sphere(0.115f), Finish::Skin(hide)).At(fist);
    const Finish steel(kSteel, 0.8f, 0.3f);
    model.Add(Shape::Capsule(0.028f, 0.5f, 8), steel).At(fist + Vector3(0, 0.07f, 0));
    model.Add(Shape::RoundedBox({0.17f, 0.08f, 0.04f}, 0.018f, 1), steel).At(fist + Vector3(0, 0.31f, 0));
    model.Add(Shape::Capsule(0.02f, 0.2f, 8), steel).At(fist + Vector3(-0.065f, 0.41f, 0)).Repeated(3, {0.065f, 0, 0});
    return model.Merged();
}

// The parts that the clips turn or stretch. It holds references, so the objects must exist before
// it is made.
struct Limbs {
    SceneObject& body;
    SceneObject& hinge;
    SceneObject& eyes;
    SceneObject& arm;
};

Vector3 Open(float degrees) {
    // A turn about x at the hinge, which is behind the head: larger angles lift the front of the
    // head and open the mouth.
    return {degrees, 0, 0};
}

AnimationClip Waiting(const Limbs& limbs) {
    // First and last keys agree, so the loop has no jump. The short squeeze of the eyes from 1.5
    // to 1.72 seconds is a blink.
    return AnimationClip(2.4f)
        .Rotation(limbs.hinge, {{0, Open(29)}, {1.2f, Open(34)}, {2.4f, Open(29)}})
        .Stretch(limbs.body, {{0, Vector3(1)}, {1.2f, {1.02f, 0.985f, 1}}, {2.4f, Vector3(1)}})
        .Stretch(limbs.eyes, {{1.5f, Vector3(1)}, {1.6f, {1, 0.15f, 0.8f}}, {1.72f, Vector3(1)}})
        .Rotation(limbs.arm, {{0, {}}, {0.6f, {-14, 0, 0}}, {1.2f, {}}, {1.8f, {-14, 0, 0}}, {2.4f, {}}})
        .Loop();
}

AnimationClip Chewing(const Limbs& limbs) {
    // Nearly four bites a second. The jaw snaps shut in 0.1 seconds and takes 0.16 to open again.
    return AnimationClip(0.26f)
        .Rotation(limbs.hinge, {{0, Open(31)}, {0.1f, Open(17), Ease::InQuad}, {0.26f, Open(31)}})
        .Stretch(limbs.body, {{0, Vector3(1)}, {0.12f, {1.05f, 0.97f, 1}}, {0.26f, Vector3(1)}})
        .Stretch(limbs.eyes, {{0, Vector3(1.1f)}, {0.12f, {1.1f, 0.9f, 1.1f}}, {0.26f, Vector3(1.1f)}})
        .Rotation(limbs.arm, {{0, {}}, {0.13f, {-20, 0, 0}}, {0.26f, {}}})
        .Loop();
}

/// It gapes for the last bite, gulps and wriggles with joy.
AnimationClip Gulping(const Limbs& limbs) {
    // Plays once, without Loop. It starts with the jaw at 30 degrees and the eyes at 1.1, close to
    // the poses of Chewing, so the change from eating is hardly seen.
    return AnimationClip(2)
        .Rotation(limbs.hinge, {{0, Open(30)},
                                {0.3f, Open(44)},
                                {0.5f, Open(3), Ease::InCubic},
                                {0.7f, Open(8)},
                                {0.85f, Open(3)},
                                {1.1f, Open(3)},
                                {1.5f, Open(15), Ease::OutBack}})
        .Stretch(limbs.body, {{0.4f, Vector3(1)},
                              {0.6f, {1.18f, 0.86f, 1.1f}},
                              {0.95f, {0.92f, 1.18f, 0.95f}},
                              {2, {1.08f, 1.05f, 1.05f}, Ease::OutElastic}})
        .Stretch(limbs.eyes, {{0.45f, Vector3(1.1f)},
                              {0.55f, {1.1f, 0.3f, 1}},
                              {1, {1.1f, 0.3f, 1}},
                              {1.3f, Vector3(1.1f), Ease::OutBack}})
        .Rotation(limbs.arm, {{0.9f, {}}, {1.2f, {20, 0, 25}}, {1.5f, {}}, {1.8f, {20, 0, 25}}});
}

}  // namespace

Animator& AddMonster(SceneObject& parent, Vector3 lip, float floorY, Color hide) {
    const float height = lip.y - floorY;
    // Two monsters share a mesh when colour and height are the same. Leaving either out would give
    // a later monster the shape or hide of an earlier one.
    const std::string key = fmt::format("eater/{} {} {} {} ", hide.r, hide.g, hide.b, height);
    // The lip is on the front of the jaw circle, so the middle is kRadius further back. The origin
    // is at floor level, so stretching the body squashes it towards its feet and does not lift it.
    SceneObject& body = parent.AddChild("Monster", {lip.x, floorY, lip.z + kRadius});
    SceneObject& trunk =
        AddMesh(body, "Trunk", MeshCache::Get(key + "trunk", [&] { return BodyMesh(hide, height); }), {0, height, 0})
            .Object();
    // Lies 0.5 behind the middle of the mouth. The head is moved forward again by the same 0.5, so
    // it sits straight above the trunk but swings about its back edge.
    SceneObject& hinge = trunk.AddChild("Hinge", {0, 0.03f, kRadius - 0.06f});
    SceneObject& head =
        AddMesh(hinge, "Head", MeshCache::Get(key + "head", [&] { return HeadMesh(hide); }), {0, 0, 0.06f - kRadius})
            .Object();
    // The eyes hang on the head and tilt with it, while the arm hangs on the trunk and stays put
    // when the mouth opens. Eyes have no hide colour, so one mesh serves all monsters.
    const Limbs limbs{
        body, hinge, AddMesh(head, "Eyes", MeshCache::Get("eater/eyes", EyesMesh), kEyes).Object(),
        AddMesh(trunk, "Arm", MeshCache::Get(key + "arm", [&] { return ArmMesh(hide); }), {kRadius, -0.26f, -0.15f})
            .Object()};

    Animator& animator = body.Add<Animator>();
    animator.AddState("Idle", Waiting(limbs)).OnTrigger("Idle").Blend(0.15f);
    animator.AddState("Eat", Chewing(limbs)).OnTrigger("Eat").Blend(0.06f);
    animator.AddState("End", Gulping(limbs)).OnTrigger("End").Blend(0.1f);
    return animator;
}

}  // namespace Content::Eater
