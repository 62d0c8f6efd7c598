/*
 * Models seven things to shred, each by a function that returns its parts. The Add helper opens a
 * new Model for every call, so each call in a builder yields one part, and copies made by Repeated
 * or Mirrored stay within it. The builders share one space: y runs from 0 at the top down to about
 * -kThingHeight, x is centred, and the player looks at the side with negative z. The constants at
 * the end pair each builder with a name, and a model is built only when its Thing's function is
 * called.
 */
#include "content/shredder/things.h"

#include "platform/look/palette.h"

namespace Content::ShredderArt {
namespace {

using namespace Palette;

constexpr float kMiddleY = -kThingHeight / 2;

ModelPart& Add(Parts& parts, Mesh shape, const Finish& finish, Vector3 position) {
    return parts.emplace_back().Add(std::move(shape), finish).At(position);
}

/// A flat piece with round corners, facing the player.
Mesh Plate(Vector2 size, float depth, float cornerRadius) {
    return Shape::Extrude(Outlines::Rectangle(size, cornerRadius), depth, 0);
}

Mesh Disc(float radius, float depth) {
    return Shape::Extrude(Outlines::Circle(radius, 16), depth, 0);
}

Parts Phone() {
    const std::array colors{kCoral, kYellow, kGreen, kWhite, kOrange, kViolet, kTeal};
    Parts parts;
    Add(parts, Shape::Extrude(Outlines::Rectangle({0.76f, kThingHeight}, 0.13f), 0.15f, 0.04f), Finish::Glossy(kInk),
        {0, kMiddleY, 0});
    // Each layer is centred on the front of the one beneath, at z -0.075 and then -0.085, so half
    // of it sinks in and the faces of stacked layers do not coincide.
    Add(parts, Plate({0.65f, 1.17f}, 0.02f, 0.08f), Finish::Glossy(kBlue), {0, kMiddleY, -0.075f});
    Add(parts, Disc(0.022f, 0.02f), kInk, {0, -0.12f, -0.085f});
    Add(parts, Plate({0.24f, 0.025f}, 0.02f, 0.012f), kWhite, {0, -1.19f, -0.085f});
    for (int icon = 0; icon < 15; ++icon) {
        // The division by 3 is between integers and picks the row: icon 7 lands in the middle
        // column of row 2, at y -0.66. Seven colours over three columns shift from row to row, so
        // no column has a single colour.
        Add(parts, Plate({0.135f, 0.135f}, 0.03f, 0.035f), colors[icon % colors.size()],
            {(icon % 3 - 1) * 0.195f, -0.28f - icon / 3 * 0.19f, -0.085f});
    }
    return parts;
}

Parts Chocolate() {
    const Finish cocoa(Color::Hex(0x7A4326), 0.5f);
    Parts parts;
    Add(parts, Shape::RoundedBox({0.8f, 1.28f, 0.1f}, 0.02f, 1), cocoa, {0, kMiddleY - 0.01f, 0});
    // The second Repeated copies the whole row of three, giving nine squares in one part.
    Add(parts, Shape::RoundedBox({0.22f, 0.2f, 0.1f}, 0.035f, 1), cocoa, {-0.26f, -1.18f, -0.05f})
        .Repeated(3, {0.26f, 0, 0})
        .Repeated(3, {0, 0.235f, 0});
    Add(parts, Shape::RoundedBox({0.86f, 0.5f, 0.23f}, 0.03f, 1), Finish::Glossy(kCoral), {0, -0.25f, -0.01f});
    Add(parts, Shape::RoundedBox({0.88f, 0.12f, 0.25f}, 0.03f, 1), Finish::Gold(), {0, -0.53f, -0.01f})
        .Turned({0, 0, 4});
    Add(parts, Shape::Extrude(Outlines::Heart(0.3f), 0.03f, 0), kWhite, {0, -0.24f, -0.125f});
    return parts;
}

Parts SodaCan() {
    constexpr float kRadius = 0.35f;
    Parts parts;
    const Contour body{{0.29f, -1.24f}, {kRadius, -1.15f}, {kRadius, -0.17f}, {0.28f, -0.05f}};
    Add(parts, Shape::Lathe(body, {.rounding = 0.04f}), Finish(Color::Hex(0xFF4059), 0.85f, 0.2f), {});
    // The lids close the lathed body, which stops at -0.05 and -1.24. They overlap it by 0.02 and
    // 0.01 and bring the can to its full height.
    Add(parts, Shape::Cylinder(0.3f, 0.07f), Finish::Steel(), {0, -0.035f, 0}).Repeated(2, {0, -1.23f, 0});
    Add(parts, Shape::Cylinder(kRadius + 0.006f, 0.42f, 0, 24), Finish::Glossy(kWhite), {0, kMiddleY, 0});
    Add(parts, Shape::Cylinder(kRadius + 0.006f, 0.04f, 0, 24), kYellow, {0, kMiddleY - 0.3f, 0})
        .Repeated(2, {0, 0.6f, 0});
    // The can curves away from the flat star: 0.19 to the side, the label is at z -0.30. The
    // star's back, at -0.285, still lies behind that, so no gap opens at its points.
    Add(parts, Shape::Extrude(Outlines::Star(0.19f, 0.09f), 0.08f, 0), kBlue, {0, kMiddleY - 0.01f, -0.325f});
    return parts;
}

Parts Robot() {
    Parts parts;
    Add(parts, Shape::RoundedBox({0.56f, 0.4f, 0.4f}, 0.08f), kOrange, {0, -0.2f, 0});
    Add(parts, Disc(0.085f, 0.03f), kWhite, {0.13f, -0.17f, -0.2f}).Mirrored(Axis::X);
    Add(parts, Disc(0.04f, 0.03f), kInk, {0.13f, -0.17f, -0.215f}).Mirrored(Axis::X);
    Add(parts, Plate({0.24f, 0.04f}, 0.03f, 0.018f), kInk, {0, -0.31f, -0.2f});
    Add(parts, Shape::Cylinder(0.07f, 0.68f, -1, 10), Finish::Steel(), {0, -0.2f, 0}).Aimed(Math::kRight);
    Add(parts, Shape::RoundedBox({0.62f, 0.52f, 0.4f}, 0.07f), kBlue, {0, -0.67f, 0});
    Add(parts, Plate({0.4f, 0.3f}, 0.03f, 0.05f), kWhite, {0, -0.66f, -0.2f});
    Add(parts, Shape::Extrude(Outlines::Heart(0.22f), 0.03f, 0), kCoral, {0, -0.66f, -0.215f});
    Add(parts, Shape::Capsule(0.07f, 0.42f, 8), Finish::Steel(), {0.39f, -0.66f, 0})
        .Turned({0, 0, 8})
        .Mirrored(Axis::X);
    Add(parts, Shape::Sphere(0.095f, 10), kCoral, {0.42f, -0.88f, 0}).Mirrored(Axis::X);
    // From -0.91 to -1.19, the legs reach into both the body and the feet.
    Add(parts, Shape::Cylinder(0.09f, 0.28f, -1, 10), Finish::Steel(), {0.16f, -1.05f, 0}).Mirrored(Axis::X);
    Add(parts, Shape::RoundedBox({0.26f, 0.14f, 0.36f}, 0.05f, 1), kCoral, {0.16f, -1.23f, -0.03f}).Mirrored(Axis::X);
    return parts;
}

Parts Book() {
    const Color cover = Color::Hex(0x7A55E8);
    Parts parts;
    Add(parts, Shape::RoundedBox({0.84f, 1.24f, 0.22f}, 0), Finish::Matte(Color::Hex(0xFFF6E0)), {0, kMiddleY, 0});
    // The cover's inner face, at 0.1075, sits within the pages, which reach 0.11, so cover and
    // paper join without a slit.
    Add(parts, Shape::RoundedBox({0.92f, kThingHeight, 0.045f}, 0.02f, 1), cover, {0, kMiddleY, 0.13f})
        .Mirrored(Axis::Z);
    Add(parts, Shape::RoundedBox({0.15f, kThingHeight + 0.01f, 0.33f}, 0.06f), kCoral, {-0.41f, kMiddleY, 0});
    Add(parts, Disc(0.24f, 0.02f), kInk, {0.05f, -0.72f, -0.15f});
    Add(parts, Shape::Extrude(Outlines::Star(0.2f, 0.095f), 0.03f, 0), kYellow, {0.05f, -0.72f, -0.16f});
    Add(parts, Plate({0.52f, 0.06f}, 0.02f, 0.028f), kYellow, {0.05f, -0.22f, -0.15f}).Repeated(2, {0, -0.12f, 0});
    Add(parts, Plate({0.3f, 0.04f}, 0.02f, 0.018f), kWhite, {0.05f, -1.12f, -0.15f});
    return parts;
}

Parts Calculator() {
    const Mesh key = Shape::RoundedBox({0.15f, 0.15f, 0.08f}, 0.03f, 1);
    Parts parts;
    Add(parts, Shape::RoundedBox({0.88f, kThingHeight, 0.18f}, 0.07f), kYellow, {0, kMiddleY, 0});
    Add(parts, Plate({0.72f, 0.28f}, 0.02f, 0.04f), kInk, {0, -0.25f, -0.09f});
    Add(parts, Plate({0.07f, 0.15f}, 0.02f, 0.015f), kGreen, {0.26f, -0.25f, -0.1f}).Repeated(4, {-0.11f, 0, 0});
    Add(parts, key, kWhite, {-0.285f, -0.55f, -0.09f}).Repeated(3, {0.19f, 0, 0}).Repeated(4, {0, -0.195f, 0});
    // Continues the white keys' spacing of 0.19: their last column is at 0.095, and this one at
    // 0.285.
    Add(parts, key, kCoral, {0.285f, -0.55f, -0.09f}).Repeated(4, {0, -0.195f, 0});
    return parts;
}

Parts Pineapple() {
    constexpr int kRings = 21;
    Contour profile;
    for (int ring = 0; ring < kRings; ++ring) {
        const float along = ring / (kRings - 1.0f);
        // The radius is 0.16 at both ends and 0.36 in the middle. Dividing by kRings - 1 makes the
        // last ring land on exactly 1, where the root's argument is zero.
        profile.emplace_back(0.16f + 0.2f * std::sqrt(1 - std::pow(std::abs(2 * along - 1), 2.5f)), along * 0.9f);
    }
    const auto scale = [](Vector3 point) {
        // Stays between 0 and 1, with seven waves round the fruit and five along it; the product
        // of the cosines staggers the bumps like a chequerboard.
        return 0.5f + 0.5f * std::cos(std::atan2(point.z, point.x) * 7) * std::cos(point.y / 0.9f * 5 * Math::kTau);
    };
    Parts parts;
    // With 28 sides and 20 steps between rings, each wave gets four steps both ways, so change
    // those counts with the waves. Where scale is 1 the skin is yellow and pushed out by a tenth;
    // where it is 0 the skin is orange and unmoved.
    Add(parts, Shape::Lathe(profile, {.sides = 28}), Finish(), {0, -kThingHeight, 0})
        .Colored([&](Vector3 point) { return Math::Lerp(Color::Hex(0xE08A1E), Color::Hex(0xFFDC45), scale(point)); })
        .Deformed([&](Vector3 point) { return point + Vector3(point.x, 0, point.z) * (0.1f * scale(point)); });
    // Even leaves stand tall and odd ones spread wide, 36 degrees apart. They are rooted 0.03
    // inside the fruit, whose top is at -0.4, and the tall tips end at -0.01, within the thing's
    // height.
    for (int leaf = 0; leaf < 10; ++leaf) {
        const bool inner = leaf % 2 == 0;
        const Vector3 tip = inner ? Vector3(0.13f, 0.42f, 0) : Vector3(0.32f, 0.25f, 0);
        Add(parts,
            Shape::TaperedTube({{0.04f, 0, 0}, tip * Vector3(0.5f, 0.6f, 0), tip}, {0.06f, 0.07f, 0.012f},
                               {.sides = 6, .steps = 2}),
            Finish::Rubber(inner ? kGreen : Color::Hex(0x2FA75F)), {0, -0.43f, 0})
            .Turned({0, leaf * 36, 0});
    }
    return parts;
}

}  // namespace

// AddThing uses the name for the thing's scene object.
const Thing kPhone{"phone", Phone};
const Thing kChocolate{"chocolate", Chocolate};
const Thing kSodaCan{"soda-can", SodaCan};
const Thing kRobot{"robot", Robot};
const Thing kBook{"book", Book};
const Thing kCalculator{"calculator", Calculator};
const Thing kPineapple{"pineapple", Pineapple};

}  // namespace Content::ShredderArt
