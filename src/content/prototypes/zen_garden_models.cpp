/*
 * Models the zen garden's scenery and rake from simple shapes. Small builders make a lantern, a
 * tree, a shrub and a bamboo cane, each standing on its own origin, and GardenMesh sets them out
 * on the lawn around the bed. The island is turned from two profiles, and the rake is built from
 * the shared tooth constants so that it fits the objects that draw the furrows. Several positions
 * here must agree with those in the scene.
 */
#include "content/prototypes/zen_garden_models.h"

#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::ZenGarden {
namespace {

using namespace Palette;

// The lawn lies 0.16 below the sand, whose height is 0, so what stands on the grass is placed from
// here.
constexpr float kLawnY = -0.16f;
const Finish kStone = Finish::Matte(Color::Hex(0xA9AEC6));
const Finish kBark = Finish::Wood(Color::Hex(0x8A5638));

ModelPart& AddRock(Model& model, Vector3 radii) {
    // Swells or shrinks the surface by at most 9 percent. The wave depends only on the position,
    // so rocks with equal radii get the same lumps and differ just by how they are turned.
    const auto lumpy = [](Vector3 p) { return p * (1 + 0.09f * std::sin(9 * p.x + 5 * p.y) * std::cos(7 * p.z)); };
    return model.Add(Shape::Ellipsoid(radii, 14), kStone).Deformed(lumpy);
}

Mesh Lantern() {
    Model model;
    // The parts are stacked by their middles: the foot ends at 0.14, the post at 0.555, the slab
    // at 0.605 and the lamp at 0.9, where the roof begins. Most overlap a little, so no gap shows.
    model.Add(Shape::Cone(0.32f, 0.22f, 0.14f, -1, 12), kStone).At({0, 0.07f, 0});
    model.Add(Shape::Cylinder(0.11f, 0.45f, -1, 12), kStone).At({0, 0.33f, 0});
    model.Add(Shape::RoundedBox({0.5f, 0.09f, 0.5f}, 0.03f, 1), kStone).At({0, 0.56f, 0});
    model.Add(Shape::RoundedBox({0.3f, 0.3f, 0.3f}, 0.02f, 1), Finish::Matte(kYellow)).At({0, 0.75f, 0});
    model.Add(Shape::RoundedBox({0.08f, 0.32f, 0.08f}, 0.02f, 1), kStone).At({0.15f, 0.75f, 0.15f}).Around(Axis::Y, 4);
    model
        .Add(Shape::Lathe({{0.42f, 0}, {0.44f, 0.07f}, {0.2f, 0.14f}, {0.05f, 0.3f}}, {.sides = 12, .rounding = 0.03f}),
             kCoral)
        .At({0, 0.9f, 0});
    model.Add(Shape::Sphere(0.07f, 10), Finish::Gold()).At({0, 1.24f, 0});
    return model.Merged();
}

Mesh BlossomTree() {
    Model model;
    model.Add(
        Shape::TaperedTube({{0, 0, 0}, {0.14f, 0.4f, 0}, {-0.05f, 0.8f, 0}, {0.05f, 1.25f, 0}}, {0.16f, 0.1f, 0.06f}),
        kBark);
    model.Add(Shape::TaperedTube({{0.1f, 0.5f, 0}, {0.4f, 0.66f, 0}, {0.6f, 0.9f, 0}}, {0.07f, 0.04f}), kBark);
    // Each crown is a centre and a size, which scales all its balls.
    const Vector4 crowns[] = {{0, 1.3f, 0, 0.42f}, {0.62f, 0.95f, -0.05f, 0.28f}, {-0.42f, 0.98f, -0.12f, 0.28f}};
    for (const Vector4& crown : crowns) {
        model.Add(Shape::Sphere(crown.w * 0.72f, 14), Finish::Matte(Color::Hex(0xFFBBD6)))
            .At(Vector3(crown) + Math::kUp * crown.w * 0.2f);
        // Six smaller balls ring the core. The axis goes through the crown, as they would
        // otherwise circle the trunk. For the size 0.42 they have a radius of 0.218 and stand
        // 0.302 out.
        model.Add(Shape::Sphere(crown.w * 0.52f, 12), Finish::Matte(Color::Hex(0xFF9EC4)))
            .At(Vector3(crown) + Vector3(0.72f, -0.1f, 0) * crown.w)
            .Around(Axis::Y, 6, crown);
    }
    return model.Merged();
}

Mesh Shrub() {
    Model model;
    model.Add(Shape::Sphere(0.25f, 12), Finish::Matte(Color::Hex(0x4CBF72))).At({0, 0.1f, 0});
    model.Add(Shape::Sphere(0.18f, 10), Finish::Matte(Color::Hex(0x3AA862))).At({0.22f, 0, 0}).Around(Axis::Y, 5);
    model.Add(Shape::Sphere(0.04f, 6), Finish::Matte(kWhite)).At({0.1f, 0.3f, 0.11f}).Around(Axis::Y, 3);
    return model.Merged();
}

Mesh Bamboo() {
    Model model;
    const Finish cane(Color::Hex(0x3FAE62), 0.5f);
    // Four pieces of 0.3 make a cane 1.2 high. Each is wider at one end, so a step shows at every
    // joint.
    model.Add(Shape::Cone(0.05f, 0.062f, 0.3f, 0.015f, 8), cane).At({0, 0.15f, 0}).Repeated(4, {0, 0.3f, 0});
    model.Add(Shape::Ellipsoid({0.2f, 0.015f, 0.055f}, 8), cane)
        .Turned({0, 0, 25})
        .At({0.19f, 1.2f, 0})
        .Around(Axis::Y, 3);
    return model.Merged();
}

}  // namespace

Mesh IslandMesh() {
    constexpr float kRadius = 4.6f, kRingWidth = 0.23f;
    // The extra first point lies lower and further in than the rim, which folds the lawn's edge
    // under.
    Contour lawn{{kRadius - 0.1f, kLawnY - 0.2f}}, earth;
    // Twelve rings, from 4.6 in to 2.07. The many rings are what lets the lawn bend smoothly.
    for (float radius = kRadius; radius > 2; radius -= kRingWidth) {
        lawn.push_back({radius, kLawnY});
        // Inserted at the front, so the earth's profile runs from its low inner end out to the
        // rim, against the lawn's direction. It falls from -0.26 at the rim to about -2.54.
        earth.insert(earth.begin(), {radius - 0.12f, kLawnY - 0.1f - 0.9f * (kRadius - radius)});
    }
    Model model;
    model.Add(Shape::Lathe(lawn, {.sides = 56}), Finish::Matte(Color::Hex(0x86D98A)));
    model.Add(Shape::Lathe(earth, {.sides = 28}), Finish::Matte(kBark.color));
    return model.Merged();
}

Mesh GardenMesh() {
    Model model;
    // The frame is 3.3 wide with an opening of 2.96, so it covers the sand's edge by 0.02 on each
    // side.
    const Contour outside = Outlines::Rectangle(Vector2(kBedSide + 0.3f), 0.16f);
    model
        .Add(Shape::Slab(outside, 0.3f, 0.05f, {Outlines::Rectangle(Vector2(kBedSide - 0.04f), 0.06f)}),
             Finish::Wood(Color::Hex(0xB8703F)))
        .At({0, -0.03f, 0});
    model.Add(Lantern()).Turned({0, 25, 0}).At({1.15f, kLawnY, 2.2f});
    model.Add(BlossomTree()).At({-1.1f, kLawnY, 2.45f});
    for (int i = 0; i < 3; ++i) {
        // Stones of 0.36, 0.27 and 0.18 sit at heights -0.04, 0.18 and 0.36. The steps shrink with
        // the stones, so each rests slightly sunk in the one below. The rake controller's Target
        // stands at the same x and z, so move both together.
        AddRock(model, Vector3(1, 0.45f, 0.85f) * (0.36f - 0.09f * i))
            .Turned({0, 50.0f * i, 0})
            .At({0.1f, 0.24f * i - 0.04f - 0.02f * i * i, 2.15f});
        model.Add(Bamboo())
            .Scaled(1 - 0.15f * i)
            .Turned({0, 40.0f * i, 4.0f * i - 4})
            .At({1.75f - 0.22f * i, kLawnY, 2.9f + 0.2f * (i % 2)});
        // Stepping stones that lead away from the bed, in turn to the right and left of the
        // middle.
        AddRock(model, {0.34f, 0.07f, 0.24f})
            .Turned({0, 25.0f * i, 0})
            .At({0.25f - 0.5f * (i % 2), kLawnY, -2.05f - 0.5f * i});
    }
    model.Add(Shrub()).At({1.2f, kLawnY + 0.1f, -2.15f}).Mirrored(Axis::X);
    model.Add(Shrub()).At({2.5f, kLawnY + 0.1f, 0.9f}).Mirrored(Axis::X).Mirrored(Axis::Z);
    return model.Baked(0.5f);
}

Mesh RakeMesh() {
    const float width = kToothSpacing * (kTeeth - 1);
    Model model;
    model.Add(Shape::RoundedBox({width + 0.16f, 0.1f, 0.12f}, 0.035f), kCoral).At({0, 0.2f, 0});
    // The teeth reach from 0.18 down to -0.04, so their tips dip into the sand.
    model.Add(Shape::Cone(0.018f, 0.04f, 0.22f, -1, 10), Finish::Wood())
        .At({-width / 2, 0.07f, 0})
        .Repeated(kTeeth, {kToothSpacing, 0, 0});
    model.Add(Shape::Rod({0, 0.2f, 0}, {0.3f, 0.6f, -1.2f}, 0.04f), Finish::Wood(Color::Hex(0xB8703F)));
    // The grip follows the handle's own line from four fifths of its length to just past its end;
    // it must be recomputed if the handle moves.
    model.Add(Shape::Rod({0.24f, 0.52f, -0.96f}, {0.31f, 0.613f, -1.24f}, 0.058f), kCoral);
    return model.Baked();
}

}  // namespace Content::ZenGarden
