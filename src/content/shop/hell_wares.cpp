/*
 * Models the six hell wares out of simple shapes and lists them with title, price and finish. The
 * builders work alike: each adds parts to the given model, some in the finish passed in and some
 * in fixed iron, bone or lava. Flame is a shared part that the cauldron and the volcano scale to
 * their needs.
 */
#include "content/shop/wares.h"
#include "content/side_scenes/scenery.h"
#include "platform/look/palette.h"

namespace Content::Shop {

namespace {

constexpr Finish kIron = Finish::Plastic(Color::Hex(0x3F3670));
constexpr Finish kBone = Finish::Plastic(Color::Hex(0xFFF0D6));
constexpr Finish kLava = Finish::Glossy(Color::Hex(0xFF7A1F));

/// 1 high.
Mesh Flame() {
    const Mesh drop =
        Shape::Lathe({{0.1f, 0}, {0.3f, 0.25f}, {0.17f, 0.62f}, {0.01f, 1}}, {.sides = 8, .smooth = true});
    Model model;
    model.Add(drop, kLava);
    // The yellow core is the same drop at 0.6 of the size, pushed towards -z. Its front reaches
    // 0.17 + 0.18 = 0.35, past the 0.3 of the orange drop, so it shows from that side.
    model.Add(drop, Finish::Glossy(Palette::kYellow)).Scaled(0.6f).At({0, 0.08f, -0.17f});
    return model.Merged();
}

void Cauldron(Model& model, const Finish& body) {
    const Finish brew = Finish::Glossy(Color::Hex(0x8CF04A));
    model.Add(
        Shape::Lathe({{0.2f, 0.25f}, {0.68f, 0.5f}, {0.74f, 0.9f}, {0.56f, 1.22f}}, {.sides = 18, .smooth = true}),
        body);
    model.Add(Shape::Torus(0.6f, 0.1f, 18, 8), body).At({0, 1.24f, 0});
    model.Add(Shape::Cylinder(0.55f, 0.06f, 0), brew).At({0, 1.25f, 0});
    // Bigger bubbles sit lower and further right: size 0.1 lands at (-0.25, 1.62), 0.14 at (-0.03,
    // 1.49) and 0.19 at (0.245, 1.32).
    for (const float size : {0.1f, 0.14f, 0.19f})
        model.Add(Shape::Sphere(size, 10), brew).At({size * 5.5f - 0.8f, 1.95f - size * 3.3f, 0});
    // Each flame is turned about the axis along with its place, so its yellow core faces outwards
    // all round.
    model.Add(Flame()).Scaled(0.55f).At({0, 0, -0.72f}).Around(Axis::Y, 5);
}

void Pitchfork(Model& model, const Finish& body) {
    // The boulder keeps the iron colour whatever the body is; the shaft is stuck into it.
    model.Add(Scenery::Boulder(kIron.color)).Scaled(1.7f);
    model.Add(Shape::Rod({0, 0.2f, 0}, {0, 1.9f, 0}, 0.075f), body);
    model.Add(Shape::Tube({{0, 1.15f, 0}, {0.4f, 1.3f, 0}, {0.48f, 1.8f, 0}}, 0.075f), body).Mirrored(Axis::X);
    // Three tips at x = -0.48, 0 and 0.48. They begin at 1.78, just below the ends of the side
    // prongs at 1.8, and the middle one covers the end of the shaft.
    model.Add(Shape::Cone(0.19f, 0.02f, 0.4f, 0.02f, 10), body).At({-0.48f, 1.98f, 0}).Repeated(3, {0.48f, 0, 0});
    model.Add(Shape::Sphere(0.15f, 10), Finish::Glossy(Palette::kYellow)).At({0, 1.13f, 0});
}

void Pumpkin(Model& model, const Finish& body) {
    const Finish glow = Finish::Matte(Palette::kInk);
    // Seven ribs stand 0.4 from the axis with a half-depth of 0.42, so they meet in the middle.
    // The centre height equals the half-height, which puts them on the ground.
    model.Add(Shape::Ellipsoid({0.42f, 0.62f, 0.42f}, 12), body).At({0, 0.62f, -0.4f}).Around(Axis::Y, 7);
    model.Add(Shape::TaperedTube({{0, 1, 0}, {0, 1.4f, 0}, {0.2f, 1.6f, 0}}, {0.18f, 0.08f}),
              Finish::Rubber(Palette::kGreen));
    model.Add(Shape::Extrude({{-0.15f, -0.1f}, {0.15f, -0.1f}, {0, 0.16f}}, 0.2f, 0.02f), glow)
        .Turned({35, -20, 0})
        .At({0.27f, 0.94f, -0.6f})
        .Mirrored(Axis::X);
    // The mouth follows the curve of the front rib, with its middle at z = -0.8 and its corners
    // further back. The rib reaches -0.82, so the tube of radius 0.07 stands out of it.
    model.Add(Shape::Tube({{-0.42f, 0.68f, -0.68f},
                           {-0.2f, 0.56f, -0.76f},
                           {0, 0.55f, -0.8f},
                           {0.2f, 0.56f, -0.76f},
                           {0.42f, 0.68f, -0.68f}},
                          0.07f),
              glow);
}

void Anvil(Model& model, const Finish& body) {
    // The side view, with the horn ending at x = -0.95. It starts at y = 0 and is lifted by 0.42,
    // the height of the block beneath.
    const Contour side{{-0.5f, 0},    {0.5f, 0},      {0.45f, 0.14f}, {0.2f, 0.26f},   {0.25f, 0.45f}, {0.65f, 0.55f},
                       {0.65f, 0.8f}, {-0.95f, 0.8f}, {-0.6f, 0.52f}, {-0.22f, 0.45f}, {-0.2f, 0.26f}, {-0.45f, 0.14f}};
    model.Add(Shape::Cone(0.68f, 0.6f, 0.42f, 0.05f, 14), Finish::Wood(Color::Hex(0xA8683C))).At({0, 0.21f, 0});
    model.Add(Shape::Extrude(side, 0.5f, 0.04f), body).At({0.05f, 0.42f, 0});
    // The anvil's top is at 0.42 + 0.8 = 1.22, and the glowing bar, 0.1 thick, rests on it.
    model.Add(Shape::RoundedBox({0.45f, 0.1f, 0.22f}, 0.04f, 1), kLava).At({-0.15f, 1.27f, 0});
    model.Add(Shape::Rod({0, 1.7f, 0}, {0.8f, 1.45f, 0}, 0.055f), Finish::Wood());
    // The head is turned by 17 degrees to match the handle, which drops 0.25 over a length of 0.8.
    model.Add(Shape::RoundedBox({0.28f, 0.46f, 0.28f}, 0.06f, 1), kIron).Turned({0, 0, -17}).At({-0.02f, 1.7f, 0});
}

void Volcano(Model& model, const Finish& body) {
    // The outline goes over the rim at 1.2 and back down to 1, leaving a crater that the lava
    // below fills. Flat shading keeps the eleven sides visible as facets.
    model.Add(Shape::Lathe({{0.95f, 0}, {0.6f, 0.55f}, {0.4f, 1.2f}, {0.3f, 1.2f}, {0.26f, 1}}, {.sides = 11}), body)
        .Flat();
    model.Add(Shape::Ellipsoid({0.4f, 0.14f, 0.4f}, 12), kLava).At({0, 1.2f, 0});
    // The stream's points move outwards as they drop, from 0.33 to 0.62, so that it lies along the
    // widening slope.
    model
        .Add(Shape::TaperedTube({{0, 1.2f, -0.33f}, {0.05f, 0.85f, -0.48f}, {-0.03f, 0.5f, -0.62f}}, {0.08f, 0.12f},
                                {.sides = 8}),
             kLava)
        .Around(Axis::Y, 5);
    model.Add(Flame()).Scaled(0.85f).At({0, 1.25f, 0});
}

void Throne(Model& model, const Finish& body) {
    const Finish velvet = Finish::Rubber(Color::Hex(0xFF3B55));
    model.Add(Shape::RoundedBox({1.3f, 0.5f, 1.05f}, 0.08f, 1), body).At({0, 0.25f, 0});
    model.Add(Shape::RoundedBox({1.1f, 1.75f, 0.24f}, 0.11f), body).At({0, 0.95f, 0.42f});
    model.Add(Shape::RoundedBox({0.22f, 0.45f, 0.95f}, 0.09f, 1), body).At({0.58f, 0.68f, 0}).Mirrored(Axis::X);
    model.Add(Shape::RoundedBox({0.92f, 0.22f, 0.85f}, 0.1f, 1), velvet).At({0, 0.58f, -0.1f});
    // The cushion's front is at z = 0.19 and that of the back rest at 0.30, so the cushion stands
    // out of it.
    model.Add(Shape::RoundedBox({0.76f, 0.95f, 0.18f}, 0.09f, 1), velvet).At({0, 1.18f, 0.28f});
    model
        .Add(Shape::TaperedTube({{0.4f, 1.7f, 0.42f}, {0.75f, 1.9f, 0.42f}, {0.7f, 2.3f, 0.42f}}, {0.15f, 0.1f, 0.02f}),
             kBone)
        .Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.15f, 10), kBone).At({0.58f, 0.95f, -0.4f}).Mirrored(Axis::X);
}

}  // namespace

// The same order rules hold as for the heaven list: three wares of the first tier, then three of
// the second. Since the first ware costs 0 and has no purchases to wait for, a shop can be started
// without money.
std::vector<Ware> HellWares() {
    return {{"cauldron", "Cauldron", 0, kIron, Cauldron},
            {"pitchfork", "Pitchfork", 150, Finish::Glossy(Color::Hex(0xFF3B55)), Pitchfork},
            {"pumpkin", "Pumpkin", 250, Finish::Plastic(Color::Hex(0xFF8A2B)), Pumpkin},
            {"anvil", "Anvil", 400, Finish::Steel(Color::Hex(0x9FB0D8)), Anvil},
            {"volcano", "Volcano", 600, Finish::Matte(Color::Hex(0x8A5648)), Volcano},
            {"throne", "Throne", 900, kIron, Throne}};
}

}  // namespace Content::Shop
