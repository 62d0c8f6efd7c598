/*
 * Describes three meals as sander workpieces, each a stack of layers with its own look, cut
 * surface and crumb colours. Meals lie along z between kBack and kFront and rest on height 0, and
 * their `height` follows from the topmost layer, so it must change along with the shapes.
 */
#include "content/eater/meals.h"

#include "platform/look/palette.h"

namespace Content::Eater {
namespace {

using namespace Palette;
using Sander::kBack;
using Sander::kFront;
using Sander::Workpiece;

constexpr Color kCrust = Color::Hex(0xF0A952);
constexpr Color kCrumb = Color::Hex(0xFFF0CF);
constexpr Color kSausage = Color::Hex(0xD9483B);
constexpr Color kChocolate = Color::Hex(0x7A4530);
constexpr Color kStrawberry = Color::Hex(0xFF8FB4);
constexpr Color kSeaweed = Color::Hex(0x24523F);
constexpr Color kSalmon = Color::Hex(0xFF7F50);

Mesh Bun() {
    Model model;
    // One half, leaning outwards by 14 degrees. Its mirror image completes a bun that is open at
    // the top, where the sausage lies.
    model.Add(Shape::RoundedBox({0.22f, 0.3f, 0.84f}, 0.105f, 3), Finish(kCrust, 0.3f))
        .Turned({0, 0, -14})
        .At({0.125f, 0.15f, -0.11f})
        .Mirrored(Axis::X);
    return model.Merged();
}

Mesh Sausage() {
    Model model;
    // Its top is at 0.24 + 0.11 = 0.35. The mustard, centred at 0.345, is therefore half sunk into
    // it and ends near 0.37, the height HotDog gives.
    model.Add(Shape::Rod({0, 0.24f, kBack + 0.06f}, {0, 0.24f, kFront - 0.11f}, 0.11f, 16), Finish::Glossy(kSausage));
    return model.Merged();
}

Mesh Mustard() {
    std::vector<Vector3> path;
    // A zigzag of ten points, 0.055 to either side, from z 0.25 back to -0.425.
    for (int bend = 0; bend < 10; ++bend) path.push_back({bend % 2 ? 0.055f : -0.055f, 0.345f, 0.25f - bend * 0.075f});
    Model model;
    model.Add(Shape::Tube(path, 0.024f, {.sides = 8}), Finish::Glossy(kYellow));
    return model.Merged();
}

Mesh Coating() {
    Model model;
    // Its front end is exactly at kFront, as half of its 0.86 length is taken off. The stick runs
    // from -0.4 to -0.8 and so comes out at the back.
    model.Add(Shape::RoundedBox({0.48f, 0.3f, 0.86f}, 0.12f, 3), Finish(kChocolate, 0.6f))
        .At({0, 0.15f, kFront - 0.43f});
    model.Add(Shape::RoundedBox({0.14f, 0.05f, 0.4f}, 0.024f), Finish::Wood(kCrumb)).At({0, 0.14f, -0.6f});
    return model.Merged();
}

/// A filling that runs the length of the roll and shows at its ends.
Workpiece::Layer Filling(Vector2 middle, float width, Color color) {
    // Middle and length both come from kBack and kFront, so a filling ends exactly at the two
    // limits.
    return {Sander::Block({middle, (kFront + kBack) / 2}, {width, width, kFront - kBack}, 0.03f, Finish::Glossy(color)),
            {}};
}

}  // namespace

Workpiece HotDog() {
    const Pattern sesame{.kind = Pattern::Kind::Dots, .color = kCrumb, .scale = 16, .coverage = 0.2f};
    return {.name = "hot dog",
            .layers = {{Bun, {.pattern = sesame, .interior = {.color = kCrumb}}},
                       {Sausage, {.interior = {.color = kSausage.Lighter(0.45f)}}},
                       {Mustard, {}}},
            .height = 0.37f,
            .dust = {kCrumb, kCrust, kSausage, kYellow}};
}

Workpiece IceLolly() {
    const Pattern nuts{.kind = Pattern::Kind::Dots, .color = kCrumb, .scale = 13, .coverage = 0.3f};
    return {.name = "ice lolly",
            .layers = {{Coating, {.pattern = nuts}, Sander::kPeeled},
                       {Sander::Block({0, 0.15f, -0.07f}, {0.42f, 0.24f, 0.8f}, 0.1f, Finish::Matte(kStrawberry)), {}}},
            .height = 0.31f,
            .dust = {kStrawberry, kStrawberry, kChocolate, kCrumb}};
}

Workpiece SushiRoll() {
    constexpr float kRadius = 0.21f;
    const Pattern rice{.kind = Pattern::Kind::Dots, .color = kSteel, .scale = 34, .coverage = 0.5f};
    const Pattern weave{.kind = Pattern::Kind::Stripes, .color = kTeal.WithAlpha(0.2f), .scale = 24};
    // `inset` shortens a layer at both ends. Seaweed gives up 0.04, rice 0.012 and the fillings
    // nothing, so each inner layer stands out a little further and no two end faces lie in the
    // same plane and flicker.
    const auto roll = [&](float radius, float inset, Finish finish) {
        return Sander::Turned(kRadius, {{radius, kBack + inset}, {radius, kFront - inset}}, finish,
                              {.rounding = 0.02f});
    };
    return {.name = "sushi roll",
            .layers = {{roll(kRadius, 0.04f, Finish(kSeaweed, 0.4f)), {.pattern = weave}, Sander::kPeeled},
                       {roll(0.19f, 0.012f, Finish::Matte(kWhite)), {.pattern = rice, .interior = {.pattern = rice}}},
                       Filling({-0.05f, 0.24f}, 0.12f, kSalmon),
                       Filling({0.06f, 0.23f}, 0.09f, kGreen),
                       Filling({0.01f, 0.14f}, 0.08f, kYellow)},
            .height = 0.42f,
            .dust = {kWhite, kWhite, kSalmon, kGreen, kSeaweed}};
}

}  // namespace Content::Eater
