/*
 * Describes the figures hidden in the blocks and the blocks around them. Figures() pairs a build
 * function with the wood, grain, outline and cover of its block, and BodyMesh() runs that function
 * on an empty model and keeps the merged mesh in the cache. The build functions lay flat pieces
 * over each other that stand on the board, so where two overlap the one of the higher tier is
 * seen. The outlines are functions that are negative inside the block, zero on its edge and
 * positive outside.
 */
#include "content/plane/figures.h"

#include <numbers>

#include "engine/base/random.h"
#include "platform/look/palette.h"

namespace Content::HandPlane {
namespace {

using namespace Palette;
using namespace Outlines;

constexpr Color kPink = Color::Hex(0xFF9EC0);
constexpr int kTiers = 4;

/// A cut-out that stands from the board up to one of the tiers, 1 to `kTiers`.
ModelPart& Piece(Model& model, Contour outline, int tier, Color color) {
    // Tier 1 is already 4/7 of the full height, about 0.074, and each further tier adds 0.019, up
    // to 0.13 at tier 4. The division is in float, since kHeight comes first.
    const float height = Figure::kHeight * (tier + 3) / (kTiers + 3);
    return model.Add(Shape::Slab(std::move(outline), height, 0.018f), Finish(color, 0.15f)).At({0, height / 2, 0});
}

ModelPart& Spot(Model& model, Vector2 center, float radius, int tier, Color color) {
    return Piece(model, Moved(Circle(radius, radius > 0.15f ? 28 : 14), center), tier, color);
}

ModelPart& Oval(Model& model, Vector2 center, Vector2 radii, int tier, Color color) {
    return Piece(model, Moved(Ellipse(radii, 28), center), tier, color);
}

/// The whole of a symmetrical outline, from its right half.
Contour BothSides(Contour half) {
    // The points are mirrored in reverse, so that the outline runs on round the left side without
    // crossing itself. The pot of the cactus, (0.38, -0.45) and (0.29, -0.93), gains (-0.29,
    // -0.93) and then (-0.38, -0.45). Counting down from the old size keeps the added points out
    // of the loop.
    for (std::size_t i = half.size(); i-- > 0;) {
        // A point on the axis is its own mirror image and would be doubled.
        if (half[i].x > 0) half.push_back({-half[i].x, half[i].y});
    }
    return half;
}

void Rocket(Model& model) {
    const Contour flame = Smoothed(BothSides({{0, -0.3f}, {0.2f, -0.5f}, {0.13f, -0.74f}, {0, -0.94f}}));
    Piece(model, flame, 1, kOrange);
    Oval(model, {0, -0.58f}, {0.1f, 0.17f}, 2, kYellow);
    Piece(model, Rounded({{0.2f, 0.1f}, {0.58f, -0.25f}, {0.6f, -0.68f}, {0.2f, -0.35f}}, 0.07f), 1, kCoral)
        .Mirrored(Axis::X);
    Piece(model, Rounded(BothSides({{0.27f, 0.5f}, {0.36f, 0.2f}, {0.35f, -0.1f}, {0.23f, -0.45f}}), 0.12f), 2, kWhite);
    Piece(model, Rounded(BothSides({{0, 0.97f}, {0.2f, 0.72f}, {0.32f, 0.44f}}), 0.05f), 3, kCoral);
    Piece(model, Moved(Rectangle({0.54f, 0.12f}, 0.05f), {0, -0.42f}), 3, kViolet);
    Spot(model, {0, 0.12f}, 0.21f, 3, kViolet);
    Spot(model, {0, 0.12f}, 0.145f, 4, kSky);
    for (const Vector2& place : {Vector2(-0.52f, 0.68f), Vector2(0.55f, 0.5f)})
        Piece(model, Moved(Rounded(Star(0.16f, 0.085f), 0.02f, 1), place), 1, kYellow);
}

void Cat(Model& model) {
    Piece(model, Rounded({{0.12f, 0.6f}, {0.52f, 0.97f}, {0.56f, 0.35f}}, 0.06f), 1, kViolet).Mirrored(Axis::X);
    Piece(model, Rounded({{0.29f, 0.62f}, {0.46f, 0.82f}, {0.47f, 0.52f}}, 0.03f), 3, kPink).Mirrored(Axis::X);
    Piece(model,
          Smoothed({{0.3f, -0.85f}, {0.62f, -0.7f}, {0.68f, -0.25f}, {0.54f, -0.24f}, {0.5f, -0.6f}, {0.3f, -0.68f}}),
          1, kViolet.Darker(0.15f));
    Oval(model, {0, -0.44f}, {0.42f, 0.48f}, 1, kViolet);
    Oval(model, {0, -0.48f}, {0.23f, 0.3f}, 2, kWhite);
    Oval(model, {0.24f, -0.83f}, {0.15f, 0.1f}, 3, kWhite).Mirrored(Axis::X);
    Oval(model, {0, 0.28f}, {0.58f, 0.44f}, 2, kViolet);
    Oval(model, {0.23f, 0.34f}, {0.13f, 0.15f}, 3, kYellow).Mirrored(Axis::X);
    Oval(model, {0.22f, 0.34f}, {0.06f, 0.11f}, 4, kInk).Mirrored(Axis::X);
    Spot(model, {0.09f, 0.06f}, 0.11f, 3, kWhite).Mirrored(Axis::X);
    Oval(model, {0, 0.14f}, {0.075f, 0.055f}, 4, kCoral);
    Spot(model, {0, -0.2f}, 0.08f, 4, kYellow);
}

void IceCream(Model& model) {
    Piece(model, Rounded({{-0.43f, -0.05f}, {0.43f, -0.05f}, {0, -1.02f}}, 0.05f), 1, Color::Hex(0xE08A3C));
    for (const Vector2& place : {Vector2(-0.13f, -0.32f), Vector2(0.13f, -0.32f), Vector2(0, -0.5f), Vector2(0, -0.7f)})
        Piece(model, Moved(Circle(0.085f, 4), place), 2, kYellow);
    // Three scoops of one size at tiers 1, 2 and 3, so that each overlaps the one before it.
    Spot(model, {0, 0.48f}, 0.33f, 1, Color::Hex(0x8A5138));
    Spot(model, {-0.25f, 0.13f}, 0.33f, 2, kGreen);
    Spot(model, {0.25f, 0.13f}, 0.33f, 3, kPink);
    Spot(model, {0.04f, 0.82f}, 0.12f, 3, kCoral);
    Random scatter(4);
    for (int sprinkle = 0; sprinkle < 12; ++sprinkle) {
        // Each sprinkle turns 2.4 radians on and moves a little further out, from 0.1 to 0.232.
        // Even ones go to the left scoop and odd ones to the right, and their centres stay within
        // the scoop's radius of 0.33.
        const float angle = sprinkle * 2.4f, reach = 0.1f + 0.012f * sprinkle;
        const Color colors[] = {kWhite, kBlue, kYellow};
        // Centred at 0.1 and 0.06 high, a sprinkle reaches just to kHeight, while its foot is sunk
        // in the scoop, whose top is at 0.093 or 0.111.
        model.Add(Shape::RoundedBox({0.1f, 0.06f, 0.04f}, 0.018f, 1), colors[sprinkle % 3])
            .Turned({0, scatter.Range(0.0f, 180.0f), 0})
            .At({(sprinkle % 2 ? 0.27f : -0.3f) + reach * std::cos(angle), 0.1f, 0.13f + reach * std::sin(angle)});
    }
}

void Butterfly(Model& model) {
    // The wings start at x = 0.04, under the body, which is 0.11 wide to each side and stands
    // higher, so that no gap shows between the halves.
    Piece(model, Smoothed({{0.04f, 0}, {0.5f, 0.02f}, {0.7f, 0.4f}, {0.6f, 0.76f}, {0.25f, 0.56f}}), 2, kBlue)
        .Mirrored(Axis::X);
    Piece(model, Smoothed({{0.04f, 0}, {0.5f, -0.05f}, {0.62f, -0.42f}, {0.42f, -0.78f}, {0.14f, -0.48f}}), 1, kCoral)
        .Mirrored(Axis::X);
    Spot(model, {0.44f, 0.38f}, 0.17f, 3, kWhite).Mirrored(Axis::X);
    Spot(model, {0.44f, 0.38f}, 0.09f, 4, kViolet).Mirrored(Axis::X);
    Spot(model, {0.37f, -0.42f}, 0.13f, 2, kYellow).Mirrored(Axis::X);
    Spot(model, {0.3f, -0.17f}, 0.06f, 2, kWhite).Mirrored(Axis::X);
    Oval(model, {0, -0.1f}, {0.11f, 0.52f}, 3, kInk.Lighter(0.15f));
    Spot(model, {0, 0.46f}, 0.14f, 4, kInk.Lighter(0.15f));
    model.Add(Shape::Tube({{0.04f, 0.04f, 0.55f}, {0.08f, 0.04f, 0.76f}, {0.2f, 0.04f, 0.88f}}, 0.025f), kInk)
        .Mirrored(Axis::X);
    Spot(model, {0.21f, 0.88f}, 0.055f, 2, kCoral).Mirrored(Axis::X);
}

void Cactus(Model& model) {
    const Color green = Color::Hex(0x35BF73);
    Piece(model, Moved(Rectangle({0.46f, 1.25f}, 0.22f), {0, 0.15f}), 2, green);
    const Contour arm = Rounded(
        {{0.1f, -0.15f}, {0.62f, -0.15f}, {0.62f, 0.42f}, {0.37f, 0.42f}, {0.37f, 0.09f}, {0.1f, 0.09f}}, 0.12f);
    Piece(model, arm, 1, green);
    // Flipped by hand and not with Mirrored, because this arm also sits 0.18 higher than the
    // other.
    Contour otherArm = Moved(arm, {0, 0.18f});
    for (Vector2& point : otherArm) point.x = -point.x;
    Piece(model, otherArm, 1, green);
    Piece(model, Rounded(BothSides({{0.38f, -0.45f}, {0.29f, -0.93f}}), 0.06f), 3, kCoral);
    Piece(model, Moved(Rectangle({0.9f, 0.19f}, 0.06f), {0, -0.44f}), 4, kCoral.Lighter(0.2f));
    Spot(model, {0.1f, 0.32f}, 0.05f, 3, kInk).Mirrored(Axis::X);
    Oval(model, {0, 0.17f}, {0.07f, 0.045f}, 3, kPink);
    Piece(model, Moved(Smoothed(Star(0.19f, 0.11f, 6), 3), {0.1f, 0.76f}), 3, kPink);
    Spot(model, {0.1f, 0.76f}, 0.07f, 4, kYellow);
}

void Guitar(Model& model) {
    const Contour body = Smoothed(BothSides(
        {{0, 0.2f}, {0.3f, 0.13f}, {0.37f, -0.08f}, {0.3f, -0.3f}, {0.5f, -0.58f}, {0.38f, -0.87f}, {0, -0.95f}}));
    Piece(model, body, 1, kTeal);
    Spot(model, {0, -0.25f}, 0.19f, 2, kYellow);
    Spot(model, {0, -0.25f}, 0.14f, 3, kInk);
    Piece(model, Moved(Rectangle({0.19f, 0.8f}, 0.03f), {0, 0.32f}), 2, Color::Hex(0x8A5138));
    Piece(model, Moved(Rectangle({0.3f, 0.3f}, 0.07f), {0, 0.81f}), 3, kCoral);
    Piece(model, Moved(Rectangle({0.36f, 0.1f}, 0.04f), {0, -0.66f}), 3, kCoral);
    Spot(model, {0.2f, 0.75f}, 0.05f, 1, kWhite).Mirrored(Axis::X).Repeated(2, {0, 0, 0.13f});
    // Four strings 0.04 apart lie evenly about the middle, from x = -0.06 to 0.06. At y = 0.12
    // with a radius of 0.009 they rest on the tier 3 pieces, at 0.111, and stay just under
    // kHeight.
    model.Add(Shape::Rod({-0.06f, 0.12f, -0.66f}, {-0.06f, 0.12f, 0.74f}, 0.009f, 6), kWhite)
        .Repeated(4, {0.04f, 0, 0});
    Piece(model, Moved(Heart(0.24f), {-0.48f, 0.55f}), 1, kPink);
    Piece(model, Moved(Heart(0.18f), {0.5f, 0.38f}), 1, kViolet);
}

/// Long grain down the block, as a plank is cut.
Pattern Grain(std::uint32_t color, float scale, float coverage) {
    return {.kind = Pattern::Kind::Wood,
            .color = Color::Hex(color, 0.3f),
            .scale = scale,
            .coverage = coverage,
            .axis = {0.02f, 0.1f, 1},
            .origin = {0.15f, -0.35f, 0}};
}

std::function<float(Vector2)> RoundedRectangle(Vector2 half, float radius) {
    return [half, radius](Vector2 point) {
        // The rectangle is shrunk by the radius, which is then taken off the distance again, and
        // that rounds the corners. For half sizes 0.75 by 1.05 and radius 0.14, the point (0.75,
        // 0) gives 0.14 - 0.14 = 0, the centre gives -0.61 - 0.14 = -0.75, and the sharp corner
        // (0.75, 1.05) gives about 0.06, outside.
        const Vector2 beyond = glm::abs(point) - half + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
}

/// Near enough to a distance for an outline this round.
std::function<float(Vector2)> Ellipse(Vector2 radii) {
    return [radii](Vector2 point) { return (glm::length(point / radii) - 1) * std::min(radii.x, radii.y); };
}

/// A rectangle with its corners sawn off.
std::function<float(Vector2)> Octagon(Vector2 half, float corner) {
    return [half, corner](Vector2 point) {
        const Vector2 side = glm::abs(point);
        // Zero on the slanted edge, and divided by the square root of 2 to make it a distance.
        // With half sizes 0.8 by 1.1 and a corner of 0.32 the cut runs from (0.8, 0.78) to (0.48,
        // 1.1).
        const float diagonal = (side.x + side.y - half.x - half.y + corner) / std::numbers::sqrt2_v<float>;
        return std::max({side.x - half.x, side.y - half.y, diagonal});
    };
}

/// Round at both ends, along z.
std::function<float(Vector2)> Capsule(float radius, float halfLength) {
    return [radius, halfLength](Vector2 point) {
        // Only the part of z beyond the straight middle counts, so 0.8 and 0.3 reach to z = 1.1,
        // the end of the bench.
        return glm::length(Vector2(point.x, std::max(std::abs(point.y) - halfLength, 0.0f))) - radius;
    };
}

}  // namespace

MeshPtr Figure::BodyMesh() const {
    // The name is part of the cache key, so it must differ between figures, and must not be
    // "sheet" or "bench", which plane_game.cpp uses as keys under the same prefix.
    return MeshCache::Get("plane/" + name, [this] {
        Model model;
        build(model);
        return model.Merged();
    });
}

std::vector<Figure> Figures() {
    // The levels are added in this order. An outline has to stay within 0.8 by 1.1 of the centre,
    // and a cover within 0.07, the room that kBlock leaves above the figure; the cactus uses all
    // of it. The rocket names no cover and gets 0.025.
    return {{.name = "rocket",
             .build = Rocket,
             .wood = Color::Hex(0xE8B56A),
             .grain = Grain(0xB5732F, 7, 0.3f),
             .outline = RoundedRectangle({0.75f, 1.05f}, 0.14f)},
            {.name = "cat",
             .build = Cat,
             .wood = Color::Hex(0xC9834B),
             .grain = Grain(0x7A4420, 12, 0.35f),
             .outline = RoundedRectangle({0.8f, 1.1f}, 0.34f),
             .cover = 0.045f},
            {.name = "ice cream",
             .build = IceCream,
             .wood = Color::Hex(0xD9A066),
             .grain = {.kind = Pattern::Kind::Rings,
                       .color = Color::Hex(0x8F5228, 0.3f),
                       .scale = 13,
                       .coverage = 0.25f,
                       .axis = Math::kUp,
                       .origin = {0.06f, 0, -0.1f}},
             .outline = Ellipse({0.79f, 1.1f}),
             .cover = 0.06f},
            {.name = "butterfly",
             .build = Butterfly,
             .wood = Color::Hex(0x8E5534),
             .grain = Grain(0x3E200E, 9, 0.4f),
             .outline = Octagon({0.8f, 1.1f}, 0.32f),
             .cover = 0.035f},
            {.name = "cactus",
             .build = Cactus,
             .wood = Color::Hex(0xC2664A),
             .grain = Grain(0x74301C, 10, 0.35f),
             .outline = RoundedRectangle({0.7f, 1.06f}, 0.08f),
             .cover = 0.07f},
            {.name = "guitar",
             .build = Guitar,
             .wood = Color::Hex(0xE2A968),
             .grain = Grain(0xA86A32, 5, 0.32f),
             .outline = Capsule(0.8f, 0.3f),
             .cover = 0.03f}};
}

}  // namespace Content::HandPlane
