/*
 * Builds the meshes of the three plane skins out of simple solids and hangs the chosen one under a
 * parent object. AddPlane picks a builder by skin and keeps the merged mesh in the mesh cache
 * under a key of its own. The builders share AddBody for the sole, cheeks and iron, then add what
 * sets the skin apart. Their parts are placed by hand in one space, where y = 0 is the underside
 * of the sole.
 */
#include "content/plane/planes.h"

#include <fmt/core.h>

#include "content/common/stage.h"
#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::HandPlane {
namespace {

using namespace Palette;

/// The sole with its mouth, the cheeks beside it and the iron that leans back out of it.
void AddBody(Model& model, const Finish& paint, const Finish& trim) {
    // The sole is shifted back by 0.1 and so runs from z = -0.575 to 0.375, while the mouth cut
    // into the painted slab stays at the origin, where the blade comes through.
    const Contour sole = Outlines::Moved(Outlines::Rectangle({0.44f, 0.95f}, 0.12f), {0, -0.1f});
    model.Add(Shape::Slab(sole, 0.03f, 0.01f), Finish::Steel()).At({0, 0.015f, 0});
    model.Add(Shape::Slab(sole, 0.09f, 0.025f, {Outlines::Rectangle({0.28f, 0.14f}, 0.03f)}), paint).At({0, 0.072f, 0});
    // The profile is drawn in x and y, and the turn by -90 degrees lays its x along z. At x = 0.19
    // and 0.055 thick, a cheek ends at 0.2175, just inside the sole's half width of 0.22.
    const Contour cheek = Outlines::Rounded({{-0.36f, 0}, {0.22f, 0}, {0.02f, 0.18f}, {-0.14f, 0.18f}}, 0.06f);
    model.Add(Shape::Extrude(cheek, 0.055f, 0.018f), paint).Turned({0, -90, 0}).At({0.19f, 0.08f, 0}).Mirrored(Axis::X);
    // Tilted by 45 degrees, the 0.4 long iron drops 0.14 at its front end, which puts the cutting
    // edge near y = 0.05, z = 0.01, inside the mouth.
    model.Add(Shape::RoundedBox({0.28f, 0.025f, 0.4f}, 0.01f, 1), Finish(kSteel, 0.8f, 0.4f))
        .Turned({45, 0, 0})
        .At({0, 0.19f, -0.13f});
    model.Add(Shape::RoundedBox({0.2f, 0.05f, 0.22f}, 0.02f, 1), trim).Turned({45, 0, 0}).At({0, 0.23f, -0.12f});
    model.Add(Shape::Cylinder(0.045f, 0.06f, -1, 12), Finish::Gold()).Turned({45, 0, 0}).At({0, 0.29f, -0.13f});
}

void AddGrips(Model& model, const Finish& finish) {
    // Pairs of radius and height; the last radius of 0 closes the top of the knob.
    const Contour knob{{0.07f, 0}, {0.045f, 0.06f}, {0.09f, 0.13f}, {0.075f, 0.19f}, {0, 0.215f}};
    model.Add(Shape::Lathe(knob, {.sides = 16, .smooth = true}), finish).At({0, 0.11f, 0.26f});
    model.Add(Shape::TaperedTube({{0, 0.12f, -0.46f}, {0, 0.26f, -0.45f}, {0, 0.38f, -0.37f}, {0, 0.44f, -0.43f}},
                                 {0.085f, 0.06f, 0.07f, 0.05f}, {.sides = 12}),
              finish);
}

void BenchPlane(Model& model) {
    AddBody(model, Finish::Glossy(kBlue.Darker(0.1f)), kInk.Lighter(0.15f));
    AddGrips(model, Finish::Glossy(kCoral));
}

void Racer(Model& model) {
    const Finish red = Finish::Glossy(Color::Hex(0xF5384F));
    AddBody(model, red, kWhite);
    model.Add(Shape::Ellipsoid({0.17f, 0.09f, 0.17f}), red).At({0, 0.12f, 0.24f});
    // Narrower than the red dome but slightly higher and longer, so it shows through as a stripe
    // over the middle.
    model.Add(Shape::Ellipsoid({0.05f, 0.096f, 0.172f}), Finish::Glossy(kWhite)).At({0, 0.12f, 0.24f});
    for (const float z : {0.22f, -0.4f}) {
        // The radius equals the height of the axle, so the tyres touch y = 0 like the sole.
        model.Add(Shape::Cylinder(0.11f, 0.09f, 0.03f, 16), Finish::Rubber(kInk))
            .Aimed(Math::kRight)
            .At({0.25f, 0.11f, z})
            .Mirrored(Axis::X);
        model.Add(Shape::Cylinder(0.055f, 0.1f, 0.01f, 12), kYellow)
            .Aimed(Math::kRight)
            .At({0.25f, 0.11f, z})
            .Mirrored(Axis::X);
    }
    model.Add(Shape::RoundedBox({0.04f, 0.24f, 0.09f}, 0.015f, 1), kInk).At({0.11f, 0.23f, -0.48f}).Mirrored(Axis::X);
    model.Add(Shape::RoundedBox({0.52f, 0.045f, 0.18f}, 0.02f), Finish::Glossy(kYellow))
        .Turned({12, 0, 0})
        .At({0, 0.36f, -0.5f});
}

void Crocodile(Model& model) {
    const Finish hide(Color::Hex(0x3FC46E), 0.45f);
    AddBody(model, hide, kYellow);
    model.Add(Shape::RoundedBox({0.36f, 0.13f, 0.34f}, 0.06f), hide).At({0, 0.17f, 0.29f});
    model.Add(Shape::Sphere(0.04f, 10), hide).At({0.08f, 0.24f, 0.39f}).Mirrored(Axis::X);
    model.Add(Shape::Cone(0.004f, 0.035f, 0.08f, 0, 8), kWhite)
        .At({0.19f, 0.12f, 0.2f})
        .Mirrored(Axis::X)
        .Repeated(3, {0, 0, 0.09f});
    model.Add(Shape::Sphere(0.085f, 14), Finish::Glossy(kWhite)).At({0.11f, 0.29f, 0.17f}).Mirrored(Axis::X);
    // The pupil's centre lies 0.05 from that of the eye, so it sticks out of the 0.085 white by
    // about 0.015.
    model.Add(Shape::Sphere(0.05f, 10), Finish::Glossy(kInk)).At({0.125f, 0.335f, 0.185f}).Mirrored(Axis::X);
    const std::vector<Vector3> tail{{0, 0.14f, -0.36f}, {0, 0.2f, -0.52f}, {0, 0.34f, -0.58f}, {0, 0.48f, -0.52f}};
    model.Add(Shape::TaperedTube(tail, {0.13f, 0.09f, 0.03f}, {.sides = 12}), hide);
    model.Add(Shape::Cone(0.05f, 0.008f, 0.1f, 0, 8), kYellow)
        .Turned({-80, 0, 0})
        .At({0, 0.2f, -0.64f})
        .Repeated(3, {0, 0.1f, 0.008f});
}

}  // namespace

SceneObject& AddPlane(SceneObject& parent, Skin skin) {
    // The skin's number is part of the key; without it the skins would share one cached mesh.
    const MeshPtr mesh = MeshCache::Get(fmt::format("plane/skin {}", static_cast<int>(skin)), [skin] {
        Model model;
        (skin == Skin::Bench ? BenchPlane : skin == Skin::Racer ? Racer : Crocodile)(model);
        return model.Merged();
    });
    return AddMesh(parent, "Skin", mesh).Object();
}

}  // namespace Content::HandPlane
