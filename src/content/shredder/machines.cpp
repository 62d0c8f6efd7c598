/*
 * Builds the shredder's meshes from simple shapes and puts them under a scene object with two
 * turning rollers. AddMachineModel is the way in: it has Housing pick a dresser by skin, and each
 * dresser calls AddBody for the shared frame before adding its own ornaments. Body, legs and
 * rollers take their heights from the constants in machines.h. The meshes are cached under a key
 * made from the skin, so whatever alters a mesh has to follow from the skin alone.
 */
#include "content/shredder/machines.h"

#include "content/common/stage.h"
#include "engine/animation/animator.h"
#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::ShredderArt {
namespace {

using namespace Palette;

constexpr float kRollerRadius = 0.25f;
constexpr float kRollerPitch = 0.16f;
constexpr float kRimY = -0.14f;
const Vector2 kHousing{1.7f, 1.25f};
const Vector2 kMouth{1.34f, 0.92f};
// Half of kHousing's depth of 1.25, so the two must change together.
constexpr float kFrontZ = -0.625f;
constexpr float kFaceY = -0.46f;

Mesh Roller(const Finish& blades) {
    Model model;
    model.Add(Shape::Cylinder(0.11f, kMouth.x, 0, 10), kInk).Aimed(Math::kRight);
    const Mesh disc = Shape::Slab(Outlines::Star(kRollerRadius, 0.17f, 9), 0.07f, 0);
    // Disc centres run from -0.56 to 0.56, inside the mouth's half width of 0.67. Each disc is
    // twisted while still flat and then tipped onto the shaft; the twist grows by 13 degrees a
    // disc, up to 91, so the teeth do not line up.
    for (int index = 0; index < 8; ++index) {
        model.Add(disc, blades).Turned({0, index * 13, 0}).Turned({0, 0, 90}).At({(index - 3.5f) * kRollerPitch, 0, 0});
    }
    return model.Merged();
}

/// A frame around the mouth.
Mesh Collar(float grow, float height, float bevel) {
    // Growing by 0.08 gives 1.78 by 1.33 outside but narrows the hole by only a quarter of that,
    // to 1.32 by 0.9, so the trim covers both edges of the shell.
    return Shape::Slab(Outlines::Rectangle(kHousing + grow, 0.22f), height, bevel,
                       {Outlines::Rectangle(kMouth - grow / 4, 0.08f)});
}

void AddBody(Model& model, const Finish& shell, const Finish& trim) {
    model.Add(Collar(0, kRimY - kOutletY, 0.06f), shell).At({0, (kRimY + kOutletY) / 2, 0});
    model.Add(Collar(0.08f, 0.1f, 0.035f), trim).At({0, kRimY, 0});
    model.Add(Shape::RoundedBox({kMouth.x + 0.1f, 0.06f, kMouth.y + 0.1f}, 0), Finish::Matte(kInk))
        .At({0, kOutletY + 0.05f, 0});
    model.Add(Shape::Slab(Outlines::Rectangle(kHousing + 0.1f, 0.24f), 0.12f, 0.04f), shell)
        .At({0, kFloorY + 0.06f, 0});
    // Raised by 0.04, the legs end inside the body and start inside the base plate, which leaves
    // no gap at either joint. The two mirrors turn one leg into four.
    model.Add(Shape::Cylinder(0.055f, kOutletY - kFloorY, 0, 10), trim)
        .At({0.72f, (kOutletY + kFloorY) / 2 + 0.04f, 0.5f})
        .Mirrored(Axis::X)
        .Mirrored(Axis::Z);
}

ModelPart& AddOnFront(Model& model, Mesh shape, const Finish& finish, Vector2 place, float proud = 0) {
    return model.Add(std::move(shape), finish).At({place.x, kFaceY + place.y, kFrontZ - proud});
}

void DressWorkshop(Model& model) {
    AddBody(model, kTeal, kYellow);
    const Mesh stripe = Shape::Slab({{-0.07f, -0.06f}, {0.02f, -0.06f}, {0.09f, 0.06f}, {0, 0.06f}}, 0.006f, 0);
    model.Add(stripe, kInk).At({-0.6f, kRimY + 0.05f, 0.56f}).Repeated(7, {0.2f, 0, 0}).Repeated(2, {0, 0, -1.12f});
    AddOnFront(model, Shape::RoundedBox({0.5f, 0.28f, 0.06f}, 0.03f, 1), kWhite, {0.33f, 0});
    AddOnFront(model, Shape::Sphere(0.075f, 12), Finish::Glossy(kGreen), {0.22f, 0}, 0.02f);
    AddOnFront(model, Shape::Sphere(0.075f, 12), Finish::Glossy(kCoral), {0.44f, 0}, 0.02f);
    AddOnFront(model, Shape::RoundedBox({0.52f, 0.04f, 0.03f}, 0.015f, 1), kInk, {-0.32f, -0.09f})
        .Repeated(3, {0, 0.09f, 0});
}

void DressMonster(Model& model) {
    AddBody(model, Finish::Rubber(Color::Hex(0x6FD24A)), Finish::Rubber(kCoral));
    const Mesh fang = Shape::Cone(0.075f, 0.01f, 0.17f, -1, 8);
    model.Add(fang, Finish::Glossy(kWhite))
        .At({-0.55f, kRimY + 0.11f, 0.55f})
        .Repeated(6, {0.22f, 0, 0})
        .Mirrored(Axis::Z);
    AddOnFront(model, Shape::Ellipsoid({0.2f, 0.2f, 0.12f}), Finish::Glossy(kWhite), {0.33f, 0}).Mirrored(Axis::X);
    AddOnFront(model, Shape::Ellipsoid({0.09f, 0.09f, 0.05f}, 12), Finish::Glossy(kInk), {0.3f, 0.05f}, 0.09f)
        .Mirrored(Axis::X);
    model
        .Add(Shape::TaperedTube({{0.8f, kFaceY, 0}, {1.02f, kFaceY + 0.05f, 0}, {1.08f, kFaceY + 0.32f, 0}},
                                {0.14f, 0.1f, 0.02f}),
             kYellow)
        .Mirrored(Axis::X);
}

void DressRoyal(Model& model) {
    AddBody(model, Finish::Glossy(Color::Hex(0x7A45E0)), Finish::Gold());
    model.Add(Shape::Sphere(0.075f, 10), Finish::Glossy(kCoral))
        .At({0.76f, kRimY + 0.09f, 0.54f})
        .Mirrored(Axis::X)
        .Mirrored(Axis::Z);
    const Contour crown{{-0.2f, -0.14f}, {0.2f, -0.14f},  {0.27f, 0.13f}, {0.11f, 0.01f},
                        {0, 0.18f},      {-0.11f, 0.01f}, {-0.27f, 0.13f}};
    AddOnFront(model, Shape::Extrude(crown, 0.08f, 0.015f), Finish::Gold(), {0, 0});
    AddOnFront(model, Shape::Ellipsoid({0.1f, 0.13f, 0.07f}, 6), Finish::Glossy(Color::Hex(0x5FE6F0)), {0.5f, 0})
        .Flat()
        .Mirrored(Axis::X);
}

Mesh Housing(Skin skin) {
    // Indexed by the value of Skin, without a range check, so the order must match the enum and a
    // new skin needs its own entry.
    constexpr std::array kDressers{DressWorkshop, DressMonster, DressRoyal};
    Model model;
    kDressers[static_cast<int>(skin)](model);
    return model.Merged();
}

}  // namespace

void AddMachineModel(SceneObject& parent, Skin skin) {
    constexpr float kTurnSeconds = 1.5f;
    const std::string key = "shredder/skin" + std::to_string(static_cast<int>(skin));
    AddMesh(parent, "Housing", MeshCache::Get(key, [skin] { return Housing(skin); }));

    const Finish blades = skin == Skin::Royal ? Finish::Gold() : Finish(kSteel, 0.8f, 0.5f);
    const MeshPtr roller = MeshCache::Get(key + "/roller", [&] { return Roller(blades); });
    AnimationClip turning(kTurnSeconds);
    for (const float side : {-1.0f, 1.0f}) {
        // The rollers are shifted by half a pitch, 0.08, against a disc thickness of 0.07. So the
        // discs pass between each other, although the axles are only 0.4 apart and each roller
        // reaches 0.25.
        const Vector3 axle{side * kRollerPitch / 4, kTeethY - kRollerRadius + 0.03f, side * 0.2f};
        MeshRenderer& renderer = AddMesh(parent, "Roller", roller, axle);
        renderer.castShadows = false;
        // The rollers turn opposite ways. A full linear turn ends in the pose it began with, so
        // the loop shows no jerk.
        turning.Rotation(renderer.Object(), {{0, {}}, {kTurnSeconds, {-side * 360, 0, 0}, Ease::Linear}});
    }
    parent.Add<Animator>().AddState("Turning", turning.Loop());
}

}  // namespace Content::ShredderArt
