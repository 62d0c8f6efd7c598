/*
 * Defines the toys and turns their outlines into meshes. Bubbles lays a grid over the outline and
 * keeps the places far enough from the edge. BodyMesh cuts a well at those same places, and the
 * level builder puts its domes there, so the two agree as long as both ask Bubbles. Bodies and the
 * common dome are cached by name. Outlines are flat, with their y becoming z on the floor.
 */
#include "content/popit/toys.h"

#include "engine/geometry/slice.h"
#include "platform/look/palette.h"

namespace Content::PopIt {
namespace {

using namespace Palette;

constexpr float kSiliconeGloss = 0.5f;
constexpr int kOutlineSteps = 7;
// Must exceed the well radius of 0.168. The remaining 0.057 leaves room for the white rim, a tube
// of radius 0.052 along the edge.
constexpr float kEdgeMargin = 0.225f;

/// How far inside the contour a point lies; negative outside.
float Clearance(const Contour& contour, Vector2 point) {
    // With an empty contour this value survives and is returned negated, so that no point counts
    // as inside.
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vector2 a = contour[i], side = contour[(i + 1) % contour.size()] - a;
        nearest = std::min(nearest, Math::DistanceToSegment(point, a, a + side));
        // A ray towards +x flips the result at every edge it crosses. The strict comparison on
        // both ends counts a shared corner once and rules out level edges, so the division by
        // side.y below is never by zero.
        const bool spans = (a.y > point.y) != (a.y + side.y > point.y);
        inside ^= spans && point.x < a.x + side.x * (point.y - a.y) / side.y;
    }
    return inside ? nearest : -nearest;
}

// Repeats the first point at the end to close the loop, so the contour must not be empty.
std::vector<Vector3> LoopAround(const Contour& contour, float height) {
    std::vector<Vector3> loop;
    for (const Vector2& point : contour) loop.emplace_back(point.x, height, point.y);
    loop.push_back(loop.front());
    return loop;
}

void AddLeaves(Model& model) {
    const Contour leaf = Outlines::Smoothed({{0, 0}, {0.15f, 0.3f}, {0.02f, 0.78f}, {-0.02f, 0.78f}, {-0.15f, 0.3f}});
    for (const int fan : {-2, 2, -1, 1, 0}) {
        // The middle leaf is 0.16 high, the next ones 0.13 and the outer ones 0.10. All stand on
        // the floor, so where they overlap the inner leaf lies on top.
        const float height = 0.16f - 0.03f * std::abs(fan);
        // The remainder of -1 is -1, which also counts as true, so both odd leaves turn teal and
        // the other three green.
        model.Add(Shape::Slab(leaf, height, 0.025f), Finish(fan % 2 ? kTeal : kGreen, kSiliconeGloss))
            .Turned({0, fan * 27.0f, 0})
            .At({fan * 0.06f, height / 2, 0.92f});
    }
}

void AddFinsAndEye(Model& model) {
    const Contour tail = Outlines::Smoothed(
        {{0, 0.3f}, {0.42f, -0.15f}, {0.62f, -0.56f}, {0, -0.38f}, {-0.62f, -0.56f}, {-0.42f, -0.15f}});
    const Finish fin(kOrange, kSiliconeGloss);
    // The tail's front tip reaches z = -0.9, well inside the body, which ends at -1.24. Being
    // lower than the body, the tail vanishes into it without a visible seam.
    model.Add(Shape::Slab(tail, 0.13f, 0.04f), fin).At({0, 0.065f, -1.2f});
    model.Add(Shape::Slab(Outlines::Ellipse({0.34f, 0.17f}), 0.11f, 0.04f), fin)
        .Turned({0, 50, 0})
        .At({0.88f, 0.055f, -0.5f})
        .Mirrored(Axis::X);
    model.Add(Shape::Ellipsoid({0.17f, 0.15f, 0.17f}), Finish::Glossy(kWhite))
        .At({0.55f, 0.2f, 1.07f})
        .Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.085f), Finish::Glossy(kInk)).At({0.53f, 0.3f, 1.04f}).Mirrored(Axis::X);
    model.Add(Shape::Torus(0.12f, 0.06f), Finish(kCoral, kSiliconeGloss)).At({0, 0.13f, 1.38f});
}

Contour PlumpHeart() {
    Contour half{{0, -1.3f},     {0.3f, -1.08f}, {0.78f, -0.42f}, {1.08f, 0.3f},
                 {1.02f, 0.88f}, {0.62f, 1.16f}, {0.22f, 1.1f},   {0, 0.9f}};
    // Mirrors the right half in reverse order to go on around the outline. The first and last
    // points lie on the axis and are skipped, or they would appear twice: 8 points become 14.
    for (int i = static_cast<int>(half.size()) - 2; i > 0; --i) half.push_back(half[i] * Vector2(-1, 1));
    return Outlines::Smoothed(half, kOutlineSteps);
}

}  // namespace

// Rows are centred on z = 0 with row 0 farthest away. Six rows run from 1.05 down to -1.05. A
// fractional row is allowed: 0.5 gives the border between the first two, at 0.84.
float Toy::RowZ(float row) const {
    return ((static_cast<float>(rows.size()) - 1) / 2 - row) * kPitch;
}

std::vector<Toy::Bubble> Toy::Bubbles() const {
    std::vector<Bubble> bubbles;
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Nine columns are more than the outlines can hold; the clearance test drops the surplus.
        for (int column = -4; column <= 4; ++column) {
            // For the rainbow the offset of 0.21 gives x = -0.63, -0.21, 0.21 and 0.63, each at
            // least 0.3 from the edge. The next column, at 1.05, lies outside, so its six rows
            // hold 24 bubbles.
            const Vector2 place(columnOffset + (column + (staggered && row % 2 ? 0.5f : 0)) * kPitch, RowZ(row));
            if (Clearance(outline, place) >= kEdgeMargin) bubbles.push_back({place, rows[row]});
        }
    }
    return bubbles;
}

MeshPtr Toy::BodyMesh() const {
    // The name is the whole key, so two toys must not share one.
    return MeshCache::Get("pop-it/" + name, [this] {
        std::vector<Contour> wells;
        for (const Bubble& bubble : Bubbles())
            wells.push_back(Outlines::Moved(Outlines::Circle(kWellRadius, 16), bubble.place));

        // One moulding, cut into its coloured bands.
        Model model;
        Mesh rest = Shape::Slab(outline, kThickness, 0.028f, wells);
        for (int row = 0; row < std::ssize(rows); ++row) {
            // Each pass cuts off the far band, on the +z side of the border, and leaves the
            // remainder for the next row. The last row has no border behind it and takes what is
            // left.
            const Plane border = Plane::Through({0, 0, RowZ(row + 0.5f)}, Math::kForward);
            SliceResult cut = row + 1 < std::ssize(rows) ? SliceMesh(rest, border, {.cutSection = 0}) : SliceResult();
            model.Add(cut.isCut ? cut.positive.mesh : rest, Finish(rows[row], kSiliconeGloss))
                .At({0, kThickness / 2, 0});
            rest = std::move(cut.negative.mesh);
        }
        model.Add(Shape::Tube(LoopAround(outline, kThickness - 0.02f), 0.052f, {.sides = 8, .steps = 1}),
                  Finish(kWhite, kSiliconeGloss));
        // Optional: the rainbow and the heart have nothing to add.
        if (decorate) decorate(model);
        return model.Merged();
    });
}

// The order here is the order in which the manager receives the levels. The rainbow's offset of
// half a pitch puts an even number of columns around the axis; the others keep a column on it in
// their unshifted rows.
std::vector<Toy> Toys() {
    const Color pink = Color::Hex(0xFF8FC0), gold = Color::Hex(0xFFBE3D), aqua = Color::Hex(0x3FC9D8);
    return {
        {.name = "rainbow",
         .outline = Outlines::Rectangle({1.86f, 2.7f}, 0.28f),
         .rows = {kCoral, kOrange, kYellow, kGreen, kBlue, kViolet},
         .columnOffset = Toy::kPitch / 2},
        {.name = "heart", .outline = PlumpHeart(), .rows = {kCoral, pink, kViolet, pink, kCoral}},
        {.name = "pineapple",
         .outline = Outlines::Smoothed({{0, 1.14f},
                                        {0.66f, 0.96f},
                                        {0.94f, 0.1f},
                                        {0.76f, -0.92f},
                                        {0, -1.16f},
                                        {-0.76f, -0.92f},
                                        {-0.94f, 0.1f},
                                        {-0.66f, 0.96f}},
                                       kOutlineSteps),
         .rows = {kYellow, gold, kYellow, gold, kOrange},
         .staggered = true,
         .decorate = AddLeaves},
        {.name = "fish",
         .outline = Outlines::Smoothed({{0, 1.36f},
                                        {0.56f, 1.1f},
                                        {0.92f, 0.25f},
                                        {0.76f, -0.62f},
                                        {0.36f, -1.24f},
                                        {-0.36f, -1.24f},
                                        {-0.76f, -0.62f},
                                        {-0.92f, 0.25f},
                                        {-0.56f, 1.1f}},
                                       kOutlineSteps),
         .rows = {kViolet, kBlue, aqua, kBlue, kViolet, kBlue},
         .staggered = true,
         .decorate = AddFinsAndEye,
         .scale = 0.84f},
    };
}

MeshPtr DomeMesh() {
    return MeshCache::Get("pop-it/dome", [] {
        // Slightly wider than the well, so the dome's edge sinks into the wall and leaves no gap.
        constexpr float kRadius = Toy::kWellRadius + 0.004f;
        Contour profile{{kRadius, 0}};
        // A short upright side up to 0.065, then a flattened arc to 0.205. Standing on the well's
        // floor, the dome rises 0.12 above the toy.
        for (const float degrees : {0, 22, 42, 60, 76, 90}) {
            const float angle = glm::radians(degrees);
            profile.emplace_back(kRadius * std::cos(angle), Toy::kWellDepth - 0.02f + 0.14f * std::sin(angle));
        }
        // The cosine of 90 degrees is not exactly zero in floating point; this puts the tip on the
        // axis.
        profile.back().x = 0;
        Model model;
        // White, so that the colour comes from each bubble's own material.
        model.Add(Shape::Lathe(profile, {.sides = 18}), Finish(kWhite, 0.72f));
        return model.Merged();
    });
}

}  // namespace Content::PopIt
