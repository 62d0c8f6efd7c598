/*
 * Models the three dirty surfaces and the lumps of dirt on them, and says for each where dirt may
 * lie. The bodies turn their working face to -z and keep it at about z = 0, because the grains are
 * placed just in front of that plane; a new body has to do the same. `Surfaces` hands out the
 * builders as functions, so a mesh is made only when someone calls for it.
 */
#include "content/cleaning/surfaces.h"

#include "platform/look/palette.h"

namespace Content::Cleaning {
namespace {

using namespace Palette;

constexpr float kFloorY = Surface::kFloorY;
// Used both for the mesh and for the test of where dirt may lie, so the clean strips stay over the
// gaps if it changes.
constexpr float kPicketPitch = 0.38f;
constexpr float kPlateRadius = 0.95f;

Mesh Fence() {
    Model model;
    const Contour picket =
        Outlines::Rounded({{-0.17f, kFloorY}, {0.17f, kFloorY}, {0.17f, 0.95f}, {0, 1.2f}, {-0.17f, 0.95f}}, 0.05f);
    const Color colors[] = {kCoral, kOrange, kYellow, kBlue, kViolet};
    for (int index = 0; index < 5; ++index) {
        // Centres the five pickets on zero, from -0.76 to 0.76. Each is 0.34 wide, which leaves
        // gaps of 0.04.
        const float x = (index - 2) * kPicketPitch;
        model.Add(Shape::Extrude(picket, 0.1f, 0.025f), Finish(colors[index], 0.35f)).At({x, 0, 0.05f});
        // The nails sit at the heights of the two rails, 0.7 and 0.7 - 1.45 = -0.75. The rails
        // below use the same numbers and must move with them.
        model.Add(Shape::Sphere(0.03f, 8), Finish::Steel()).At({x, 0.7f, 0}).Repeated(2, {0, -1.45f, 0});
    }
    model.Add(Shape::RoundedBox({2.1f, 0.2f, 0.1f}, 0.03f), kWhite).At({0, 0.7f, 0.15f}).Repeated(2, {0, -1.45f, 0});
    // Three blades make a tuft. Each is shifted towards the side it leans to, so they fan out from
    // one foot: a lean of 26 moves the blade from -0.95 to -1.028. The tufts start two and a half
    // pitches left of the middle, so they stand between the pickets and at both ends.
    for (const float lean : {-24.0f, 0.0f, 26.0f}) {
        model.Add(Shape::Cone(0.06f, 0.01f, 0.26f, 0, 8), kGreen.Darker(0.15f))
            .Turned({0, 0, lean})
            .At({-0.95f - lean * 0.003f, kFloorY + 0.11f, -0.06f})
            .Repeated(6, {kPicketPitch, 0, 0});
    }
    return model.Merged();
}

Mesh Plate() {
    Model model;
    // A profile of radius and height that the lathe turns around the upright axis; aiming it at -z
    // then faces the plate forward. The height of 0 at radius 0.64 is what puts the eating surface
    // at z = 0.
    const Contour dish{
        {0.55f, -0.1f}, {kPlateRadius, 0.03f}, {kPlateRadius - 0.02f, 0.07f}, {0.74f, 0.04f}, {0.64f, 0}};
    model.Add(Shape::Lathe(dish, {.sides = 48, .rounding = 0.03f}), Finish(kWhite, 0.6f)).Aimed(-Math::kForward);
    model.Add(Shape::Torus(kPlateRadius - 0.02f, 0.04f, 48), Finish::Glossy(kBlue))
        .Aimed(Math::kForward)
        .At({0, 0, -0.05f});
    model.Add(Shape::Ellipsoid({0.04f, 0.04f, 0.015f}, 10), kBlue).At({0, 0.81f, -0.055f}).Around(Axis::Z, 16);
    model.Add(Shape::Ellipsoid({0.12f, 0.19f, 0.012f}), kCoral).At({0, 0.3f, 0}).Around(Axis::Z, 7);
    model.Add(Shape::Ellipsoid({0.15f, 0.15f, 0.02f}), kYellow);
    model
        .Add(Shape::Tube({{0.4f, -0.75f, -0.2f}, {0.4f, -0.98f, -0.1f}, {0.4f, -0.9f, 0.15f}, {0.3f, 0, 0.2f}}, 0.04f),
             kTeal)
        .Mirrored(Axis::X);
    model.Add(Shape::RoundedBox({1.3f, 0.26f, 0.6f}, 0.08f), kTeal).At({0, kFloorY + 0.13f, 0.05f});
    return model.Merged();
}

Mesh Tooth() {
    const Contour outline{{0, 0.85f},      {0.5f, 1.02f},   {0.9f, 0.65f},  {0.84f, -0.1f},  {0.66f, -0.9f},
                          {0.42f, -1.2f},  {0.2f, -0.72f},  {0, -0.56f},    {-0.2f, -0.72f}, {-0.42f, -1.2f},
                          {-0.66f, -0.9f}, {-0.84f, -0.1f}, {-0.9f, 0.65f}, {-0.5f, 1.02f}};
    Model model;
    // Half a unit deep and centred at 0.25, so the front lies at z = 0, where the face is put on.
    model.Add(Shape::Extrude(Outlines::Smoothed(outline), 0.5f, 0.11f), Finish(kWhite, 0.6f)).At({0, 0, 0.25f});
    model.Add(Shape::Ellipsoid({0.085f, 0.12f, 0.025f}), Finish::Glossy(kInk)).At({0.3f, 0.36f, 0}).Mirrored(Axis::X);
    model.Add(Shape::Ellipsoid({0.12f, 0.08f, 0.015f}), kCoral.Lighter(0.45f)).At({0.5f, 0.1f, 0}).Mirrored(Axis::X);
    model.Add(Shape::Tube({{-0.22f, 0.1f, 0}, {-0.12f, -0.03f, 0}, {0.12f, -0.03f, 0}, {0.22f, 0.1f, 0}}, 0.03f), kInk);
    model.Add(Shape::RoundedBox({1.8f, 0.34f, 0.85f}, 0.16f, 3), Finish::Glossy(kCoral.Lighter(0.25f)))
        .At({0, kFloorY + 0.17f, 0.25f});
    return model.Merged();
}

/// Three lumps that have run together.
Mesh Clump() {
    Model model;
    // White, so that the tint chosen in `AddGrain` decides the colour. The lump reaches 0.22 + 0.4
    // = 0.62 from its middle, as far as the points of `Splat`, so the same range of scales suits
    // both.
    model.Add(Shape::Ellipsoid({0.36f, 0.4f, 0.28f}, 8), Finish::Matte(kWhite)).At({0, 0.22f, 0}).Around(Axis::Z, 3);
    return model.Merged();
}

Mesh Splat() {
    Model model;
    model.Add(Shape::Extrude(Outlines::Smoothed(Outlines::Star(0.62f, 0.42f), 2), 0.22f, 0), Finish::Glossy(kWhite));
    model.Add(Shape::Ellipsoid({0.42f, 0.42f, 0.3f}, 8), Finish::Glossy(kWhite));
    return model.Merged();
}

}  // namespace

std::vector<Surface> Surfaces() {
    // The fence is clean within 0.04 of the middle of a gap, so no grain hangs in the air. At x =
    // 0, the middle of a picket, the distance is 0.19 and dirt may lie; at x = 0.19, between two
    // pickets, it is 0 and none does. `Repeat` makes one test serve for the whole row.
    return {{"fence",
             Fence,
             Clump,
             {Color::Hex(0x4F8F3A), Color::Hex(0x6FAE45), Color::Hex(0x3E7536)},
             [](Vector2 p) { return std::abs(Math::Repeat(p.x, kPicketPitch) - kPicketPitch / 2) > 0.04f; }},
            {"plate",
             Plate,
             Splat,
             {Color::Hex(0xD9402F), Color::Hex(0xF0A030), Color::Hex(0x8A5138)},
             [](Vector2 p) { return glm::length(p) < 0.66f; }},
            {"tooth", Tooth, Clump, {Color::Hex(0x9BD44A), kViolet, Color::Hex(0x62B85A)}, [](Vector2 p) {
                 // Keeps the dirt on the crown: the roots part at y = -0.56 and the top dips to
                 // 0.85 in the middle, both just beyond these limits.
                 return p.y > -0.5f && p.y < 0.74f && std::abs(p.x) < 0.68f;
             }}};
}

}  // namespace Content::Cleaning
