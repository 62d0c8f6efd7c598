/*
 * Models ten things out of simple shapes and lists each beside its name and debris colours. The
 * lists hold function pointers, so nothing is modelled until a caller invokes `build`, and each
 * call does the work again. The builders stack their parts upwards from about y = 0, put the
 * details of the front at negative z, and return a single baked mesh.
 */
#include "content/crusher/crushables.h"

#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::Crusher {
namespace {

using namespace Palette;

constexpr Color kDough = Color::Hex(0xE9A85C);
constexpr Color kIcing = Color::Hex(0xFF86B8);
constexpr Color kCream = Color::Hex(0xFFF3D6);
constexpr Color kChocolate = Color::Hex(0x7A4528);
constexpr Color kRed = Color::Hex(0xF5384F);
constexpr Color kClay = Color::Hex(0xE8794A);
// A quarter turn about x, which lays a shape's upright axis along z so that discs and rings face
// the front.
const Vector3 kFacing{90, 0, 0};

Mesh Doughnut() {
    Model ring;
    ring.Add(Shape::Torus(0.29f, 0.17f, 22), Finish::Matte(kDough));
    // Slightly thinner than the dough and raised by 0.05, so the icing tops out at 0.21 against
    // the dough's 0.17 and stays hidden within it further down.
    ring.Add(Shape::Torus(0.29f, 0.16f, 22), Finish::Glossy(kIcing)).At({0, 0.05f, 0});
    const Color sprinkles[] = {kWhite, kYellow, kBlue, kGreen};
    for (int i = 0; i < 14; ++i) {
        // Sprinkles alternate between radius 0.24 and 0.34, 0.05 to either side of the ring's
        // centre line. The icing's surface is at about 0.202 there, so a height of 0.205 leaves
        // them half sunk.
        const Vector3 place = Math::Euler({0, i * 360.0f / 14, 0}) * Vector3(0.24f + 0.1f * (i % 2), 0.205f, 0);
        ring.Add(Shape::RoundedBox({0.09f, 0.03f, 0.03f}, 0), sprinkles[i % 4]).Turned({0, i * 67.0f, 0}).At(place);
    }
    Model model;
    // The ring is merged first so that it tilts as one piece, top towards the viewer. Tilted, it
    // reaches 0.29 * sin 62 + 0.17, or about 0.43, below its centre, so the lift of 0.42 rests it
    // on the ground.
    model.Add(ring.Merged()).Turned({-62, 0, 0}).At({0, 0.42f, 0});
    return model.Baked();
}

Mesh Apple() {
    Model model;
    // Pairs of radius and height. Both ends lie on the axis, which closes the skin, and both are
    // set inwards from their neighbours, which makes the dimples below and above.
    const Contour profile{{0, 0.07f},     {0.16f, 0},     {0.36f, 0.18f}, {0.45f, 0.5f},
                          {0.33f, 0.76f}, {0.14f, 0.78f}, {0, 0.69f}};
    model.Add(Shape::Lathe(profile, {.sides = 20, .smooth = true}), Finish::Glossy(kRed));
    model.Add(Shape::Rod({0, 0.68f, 0}, {-0.04f, 0.94f, 0}, 0.028f, 6), Finish::Wood(kChocolate));
    model.Add(Shape::Ellipsoid({0.17f, 0.025f, 0.09f}, 10), kGreen).Turned({-30, 0, 25}).At({0.14f, 0.9f, 0});
    return model.Baked();
}

Mesh Cupcake() {
    Model model;
    // Runs before the part is lifted, while y still goes from -0.18 to 0.18: a radius of 0.33
    // becomes about 0.28 at the base and 0.38 at the top.
    const auto flared = [](Vector3 p) { return p * Vector3(1 + p.y * 0.8f, 1, 1 + p.y * 0.8f); };
    model.Add(Shape::Slab(Outlines::Gear(0.33f, 0.3f, 12), 0.36f, 0), kBlue).Deformed(flared).At({0, 0.18f, 0});
    model.Add(Shape::Ellipsoid({0.41f, 0.13f, 0.41f}), Finish::Matte(kChocolate)).At({0, 0.39f, 0});
    // Rings of radius 0.25, 0.16 and 0.07 rise by 0.125, less than their thickness of 0.22, so
    // they merge into one swirl. The last is narrower than its tube, which closes the hole.
    for (int i = 0; i < 3; ++i) {
        model.Add(Shape::Torus(0.25f - 0.09f * i, 0.11f, 16, 8), Finish::Rubber(kCream)).At({0, 0.52f + 0.125f * i, 0});
    }
    model.Add(Shape::Sphere(0.095f, 12), Finish::Glossy(kRed)).At({0, 0.91f, 0});
    return model.Baked();
}

Mesh Burger() {
    Model model;
    // Six waves round the ring. The number must be whole, or the edge would tear where the angle
    // jumps from pi to -pi.
    const auto frilled = [](Vector3 p) { return p + Vector3(0, 0.03f * std::sin(6 * std::atan2(p.z, p.x)), 0); };
    model.Add(Shape::Cylinder(0.42f, 0.16f, 0.06f), Finish::Rubber(kDough)).At({0, 0.08f, 0});
    // Spans 0.155 to 0.305 and so sinks a little into the bun, whose top is at 0.16.
    model.Add(Shape::Cylinder(0.45f, 0.15f, 0.06f), Finish::Matte(kChocolate)).At({0, 0.23f, 0});
    // Half the diagonal is about 0.54, so the corners stick out beyond the patty's radius of 0.45.
    model.Add(Shape::RoundedBox({0.76f, 0.035f, 0.76f}, 0.015f, 1), kYellow).Turned({0, 45, 0}).At({0, 0.32f, 0});
    model.Add(Shape::Cylinder(0.41f, 0.07f), Finish::Glossy(kRed)).At({0, 0.375f, 0});
    model.Add(Shape::Torus(0.42f, 0.05f, 30, 6), kGreen).Deformed(frilled).At({0, 0.45f, 0});
    model
        .Add(Shape::Lathe({{0.42f, 0}, {0.42f, 0.12f}, {0.27f, 0.29f}, {0, 0.34f}}, {.sides = 20, .smooth = true}),
             Finish::Rubber(kDough))
        .At({0, 0.46f, 0});
    model.Add(Shape::Ellipsoid({0.04f, 0.018f, 0.022f}, 6), kCream)
        .Turned({0, 0, -25})
        .At({0.23f, 0.77f, 0})
        .Around(Axis::Y, 7);
    return model.Baked();
}

Mesh SodaCan() {
    Model model;
    model.Add(Shape::Lathe({{0.24f, 0}, {0.29f, 0.07f}, {0.29f, 0.8f}, {0.23f, 0.9f}}, {.sides = 20}), Finish::Steel());
    // Spans 0.08 to 0.78, within the straight part of the can, and stands 0.01 out from its wall.
    model.Add(Shape::Cylinder(0.3f, 0.7f, 0.01f), Finish::Glossy(kViolet)).At({0, 0.43f, 0});
    model.Add(Shape::Torus(0.23f, 0.022f, 20, 6), Finish::Steel()).At({0, 0.91f, 0});
    model.Add(Shape::Torus(0.06f, 0.016f, 10, 5), Finish::Steel()).At({0, 0.915f, 0.05f});
    // Bends the flat star back round the can: at x = 0.2 it moves by 0.072, where a circle of
    // radius 0.3 falls back by 0.076. The star is subdivided first, because bending moves just the
    // vertices and a large triangle would stay flat.
    const auto wrapped = [](Vector3 p) { return p + Vector3(0, 0, 1.8f * p.x * p.x); };
    model.Add(Shape::Extrude(Outlines::Star(0.2f, 0.1f), 0.04f, 0), kYellow)
        .Subdivided(0.1f)
        .Deformed(wrapped)
        .At({0, 0.44f, -0.3f});
    return model.Baked();
}

Mesh AlarmClock() {
    Model model;
    model.Add(Shape::Cylinder(0.37f, 0.3f, 0.07f), Finish::Glossy(kRed)).Turned(kFacing).At({0, 0.45f, 0});
    model.Add(Shape::Cylinder(0.29f, 0.03f, 0), Finish::Matte(kWhite)).Turned(kFacing).At({0, 0.45f, -0.145f});
    // The copies turn about the clock's centre at y = 0.45, not the origin, which puts the marks
    // at radius 0.24 on a dial of 0.29. Dial, marks and hands sit at -0.145, -0.16 and -0.17, each
    // further forward so that none is buried.
    model.Add(Shape::RoundedBox({0.03f, 0.05f, 0.02f}, 0), kInk)
        .At({0, 0.69f, -0.16f})
        .Around(Axis::Z, 12, {0, 0.45f, 0});
    model.Add(Shape::Rod({0, 0.45f, -0.17f}, {0.13f, 0.58f, -0.17f}, 0.02f, 6), kInk);
    model.Add(Shape::Rod({0, 0.45f, -0.17f}, {-0.11f, 0.51f, -0.17f}, 0.024f, 6), kInk);
    model.Add(Shape::Ellipsoid({0.17f, 0.11f, 0.17f}, 12), Finish::Gold())
        .Turned({0, 0, -35})
        .At({0.25f, 0.82f, 0})
        .Mirrored(Axis::X);
    model.Add(Shape::Rod({0.17f, 0.16f, 0}, {0.27f, 0.04f, 0}, 0.045f, 8), Finish::Gold()).Mirrored(Axis::X);
    return model.Baked();
}

Mesh Television() {
    Model model;
    model.Add(Shape::RoundedBox({0.88f, 0.64f, 0.55f}, 0.1f), kOrange).At({0, 0.39f, 0});
    model.Add(Shape::Extrude(Outlines::Rectangle({0.6f, 0.5f}, 0.1f), 0.04f, 0.01f), kInk).At({-0.08f, 0.39f, -0.27f});
    model.Add(Shape::Extrude(Outlines::Rectangle({0.52f, 0.42f}, 0.09f), 0.06f, 0.02f), Finish::Glossy(kSky))
        .At({-0.08f, 0.39f, -0.28f});
    model.Add(Shape::Cylinder(0.055f, 0.07f, -1, 10), kCream)
        .Turned(kFacing)
        .At({0.31f, 0.35f, -0.28f})
        .Repeated(2, {0, 0.17f, 0});
    model.Add(Shape::Rod({0, 0.7f, 0}, {0.22f, 0.98f, 0}, 0.02f, 6), Finish::Steel()).Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.04f, 8), kRed).At({0.22f, 0.98f, 0}).Mirrored(Axis::X);
    model.Add(Shape::RoundedBox({0.1f, 0.1f, 0.4f}, 0.03f, 1), kInk).At({0.28f, 0.05f, 0}).Mirrored(Axis::X);
    return model.Baked();
}

Mesh Mug() {
    Model model;
    // Runs up the outside, over the rim and down the inside, but stops at 0.55. The drink at 0.6
    // is slightly wider than the opening, 0.285 against 0.28, and so covers the unfinished inside.
    const Contour cup{{0.28f, 0}, {0.34f, 0.08f}, {0.35f, 0.72f}, {0.28f, 0.72f}, {0.28f, 0.55f}};
    model.Add(Shape::Lathe(cup, {.sides = 20, .rounding = 0.03f}), Finish::Glossy(kBlue));
    model.Add(Shape::Cylinder(0.285f, 0.04f, 0), Finish::Glossy(kChocolate)).At({0, 0.6f, 0});
    model.Add(Shape::Torus(0.18f, 0.05f, 16, 8), Finish::Glossy(kBlue))
        .Turned(kFacing)
        .At({0.39f, 0.38f, 0})
        .Scaled({0.9f, 1, 1.1f});
    model.Add(Shape::Extrude(Outlines::Heart(0.28f), 0.06f, 0.01f), kWhite).At({0, 0.36f, -0.33f});
    return model.Baked();
}

Mesh Present() {
    Model model;
    model.Add(Shape::RoundedBox({0.66f, 0.56f, 0.66f}, 0.04f, 1), kViolet).At({0, 0.28f, 0});
    model.Add(Shape::RoundedBox({0.75f, 0.17f, 0.75f}, 0.04f, 1), kViolet.Lighter(0.15f)).At({0, 0.59f, 0});
    // The ribbon is 0.68 deep round a box of 0.66, so it stands 0.01 out from the sides; the one
    // on the lid does the same with 0.77 over 0.75.
    model.Add(Shape::RoundedBox({0.15f, 0.56f, 0.68f}, 0.01f, 1), kYellow).At({0, 0.28f, 0}).Around(Axis::Y, 4);
    model.Add(Shape::RoundedBox({0.15f, 0.19f, 0.77f}, 0.03f, 1), kYellow).At({0, 0.59f, 0}).Around(Axis::Y, 4);
    model.Add(Shape::Torus(0.11f, 0.045f, 12, 6), kYellow)
        .Scaled({1.3f, 1.5f, 0.9f})
        .Turned(kFacing)
        .Turned({0, 0, 30})
        .At({0.16f, 0.8f, 0})
        .Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.075f, 10), kYellow).At({0, 0.73f, 0});
    return model.Baked();
}

Mesh Cactus() {
    Model model;
    const Finish flesh = Finish::Rubber(Color::Hex(0x3FBF6B));
    model.Add(Shape::Cone(0.23f, 0.31f, 0.34f), Finish::Matte(kClay)).At({0, 0.17f, 0});
    model.Add(Shape::Cylinder(0.35f, 0.11f), Finish::Matte(kClay)).At({0, 0.34f, 0});
    // The rim is a solid disc with its top at 0.395, so the soil has to reach above it, to 0.405,
    // to be seen.
    model.Add(Shape::Cylinder(0.29f, 0.02f, 0), Finish::Matte(kChocolate)).At({0, 0.395f, 0});
    model.Add(Shape::Capsule(0.15f, 0.7f), flesh).At({0, 0.62f, 0});
    // Starts on the trunk's axis, so the open joint is hidden inside the trunk.
    model.Add(Shape::Tube({{0, 0.55f, 0}, {0.24f, 0.58f, 0}, {0.29f, 0.78f, 0}}, 0.075f, {.sides = 8}), flesh)
        .Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.05f, 6), kIcing).At({0.05f, 0.98f, 0}).Around(Axis::Y, 5);
    return model.Baked();
}

}  // namespace

// A colour may be repeated to give it a larger share of the list: icing fills two of the
// doughnut's three entries.
std::vector<Crushable> Treats() {
    return {{"Doughnut", Doughnut, {kDough, kIcing, kIcing}},
            {"Apple", Apple, {kRed, kRed, kCream}},
            {"Cupcake", Cupcake, {kBlue, kChocolate, kCream}},
            {"Burger", Burger, {kDough, kDough, kChocolate, kGreen, kYellow}},
            {"SodaCan", SodaCan, {kViolet, kViolet, kSteel, kYellow}}};
}

std::vector<Crushable> Household() {
    return {{"AlarmClock", AlarmClock, {kRed, kRed, kWhite, kYellow}},
            {"Television", Television, {kOrange, kOrange, kSky}},
            {"Mug", Mug, {kBlue, kBlue, kWhite}},
            {"Present", Present, {kViolet, kViolet, kYellow}},
            {"Cactus", Cactus, {kClay, kGreen}}};
}

}  // namespace Content::Crusher
