/*
 * Builds a single mesh that shows off the modelling kit: thirteen plain shapes, then a bear, a
 * stool and a ring cut in two. KitSamples sets them out cell by cell with one running count shared
 * by shapes and props, and the sixteen pieces fill its four rows of four. KitSamplesMesh serves
 * the result through the mesh cache.
 */
#include "content/workbench/geometry_samples.h"

#include "engine/geometry/model.h"
#include "engine/geometry/slice.h"

namespace Workbench {

namespace {

constexpr std::array kColors{Color::Hex(0xFF5D73), Color::Hex(0xFF9F45), Color::Hex(0x5FD68B), Color::Hex(0x4DA8FF),
                             Color::Hex(0xA77BFF)};

Mesh Bear() {
    const Color ink = Color::Hex(0x2B2350);
    // The ears come before their hollows, since a carve can only take away what is already there.
    // Mirrored makes each pair from one sphere.
    return Sculpture(Finish::Rubber(Color::Hex(0xC98A55)), 0.05f)
        .Add(Field::Ellipsoid({}, {0.36f, 0.3f, 0.3f}))
        .Add(Field::Sphere({0.26f, 0.26f, 0}, 0.12f).Mirrored(Axis::X))
        .Carve(Field::Sphere({0.27f, 0.28f, -0.1f}, 0.07f).Mirrored(Axis::X), kColors[0], 0.02f)
        .Add(Field::Ellipsoid({0, -0.05f, -0.26f}, {0.15f, 0.11f, 0.12f}), Finish::Skin())
        .Add(Field::Sphere({0, 0, -0.37f}, 0.045f), ink, 0)
        .Stain(Field::Sphere({0.14f, 0.12f, -0.25f}, 0.045f).Mirrored(Axis::X), ink)
        .Meshed();
}

Mesh Stool() {
    Model model;
    model.Add(Shape::Cylinder(0.35f, 0.1f), Finish::Wood()).At({0, 0.5f, 0});
    model.Add(Shape::Ellipsoid({0.28f, 0.09f, 0.28f}), Finish::Rubber(kColors[0])).At({0, 0.56f, 0});
    // One leg leans outward from under the seat to the floor, and Around sets three of them about
    // the y axis.
    model.Add(Shape::Rod({0.2f, 0.48f, 0}, {0.32f, 0, 0}, 0.035f), Finish::Steel()).Around(Axis::Y, 3);
    return model.Merged();
}

Mesh SlicedRing() {
    Model ring;
    ring.Add(Shape::Torus(0.25f, 0.12f), kColors[1]);
    // The plane passes through the ring's centre, slightly tilted, so it parts an upper half from
    // a lower one.
    const SliceResult halves = SliceMesh(ring.Merged(), Plane::Through({}, {0, 1, -0.15f}));
    Model model;
    model.Add(halves.negative.mesh);
    // Tips the upper half back by 80 degrees, which turns its cut faces from facing down to facing
    // -z, where they can be seen.
    model.Add(halves.positive.mesh).Turned({80, 0, 0}).At({0, 0.35f, 0.35f});
    return model.Merged();
}

Mesh KitSamples() {
    const std::vector<Mesh> shapes{
        Shape::RoundedBox({0.6f, 0.4f, 0.6f}, 0.08f),
        Shape::Sphere(0.3f),
        Shape::Cylinder(0.3f, 0.5f),
        Shape::Cone(0.32f, 0, 0.7f),
        Shape::Capsule(0.2f, 0.7f),
        Shape::Torus(0.28f, 0.1f, 24, 10, 270),
        Shape::Lathe({{0.22f, 0}, {0.32f, 0.5f}, {0.25f, 0.5f}, {0.17f, 0.08f}}, {.rounding = 0.03f}),
        Shape::Lathe({{0.15f, 0}, {0.3f, 0.2f}, {0.1f, 0.5f}, {0.16f, 0.65f}}, {.smooth = true}),
        Shape::Extrude(Outlines::Rounded(Outlines::Star(0.45f, 0.22f), 0.05f), 0.18f, 0.045f),
        Shape::Extrude(Outlines::Heart(0.7f), 0.2f, 0.06f),
        Shape::Slab(Outlines::Gear(0.38f, 0.29f, 9), 0.15f, 0.015f, {Outlines::Circle(0.12f)}),
        Shape::TaperedTube({{-0.25f, 0, 0}, {-0.2f, 0.4f, 0}, {0.15f, 0.5f, 0}, {0.3f, 0.2f, -0.1f}}, {0.13f, 0.04f}),
        Shape::Ring(Outlines::Moved(Outlines::Rectangle({0.14f, 0.3f}), {0.26f, 0}), {.rounding = 0.04f}),
    };
    Model model;
    int placed = 0;
    const auto place = [&](const Mesh& mesh) {
        // Puts the lowest point of the mesh on y = 0, wherever its own origin is. The row comes
        // from whole division: piece 6 is in column 2, row 1, at x = 0.5, z = -0.5.
        return Vector3(placed % 4 - 1.5f, -mesh.ComputeBounds().min.y, placed / 4 - 1.5f);
    };
    for (const Mesh& shape : shapes) {
        model.Add(shape, kColors[placed % kColors.size()]).At(place(shape));
        // Must follow place, which reads the count by reference.
        ++placed;
    }
    for (const Mesh& prop : {Bear(), Stool(), SlicedRing()}) {
        // The props go in without a finish, as they already carry their own colours.
        model.Add(prop).At(place(prop));
        ++placed;
    }
    return model.Baked();
}

}  // namespace

MeshPtr KitSamplesMesh() {
    return MeshCache::Get("workbench/kit-samples", KitSamples);
}

}  // namespace Workbench
