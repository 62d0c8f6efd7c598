/*
 * Models the treasure, chests, gift and pedestal out of simple shapes. The public functions ask
 * MeshCache for a mesh by name and pass a builder, which places the parts in a Model and joins
 * them into one mesh. A name therefore has to tell apart everything that changes the builder's
 * result, such as the chest style or the kind of hoard. Fronts face towards negative z, and
 * matching pieces such as a box and its lid are sized to fit each other.
 */
#include "content/rewards/treasure.h"

#include "engine/base/random.h"
#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::Rewards {
namespace {

/// Less metallic than real gold, which turns brown when it has little to mirror.
constexpr Finish kBrightGold{Color::Hex(0xFFD23F), 0.8f, 0.3f};
constexpr Finish kDeepGold{Color::Hex(0xF5A31A), 0.8f, 0.3f};
constexpr Color kGemColor = Color::Hex(0x8F6BFF);

Mesh Coin() {
    Model model;
    model.Add(Shape::Cylinder(0.46f, 0.12f, 0, 18), kBrightGold).Turned({90, 0, 0});
    model.Add(Shape::Torus(0.43f, 0.085f, 18, 6), kDeepGold).Turned({90, 0, 0});
    // The star is 0.19 thick and the disc 0.12, so it stands out by 0.035 on both faces. It needs
    // no turn, since an extrusion already runs along z.
    model.Add(Shape::Extrude(Outlines::Star(0.27f, 0.14f), 0.19f, 0), kDeepGold);
    return model.Merged();
}

Mesh Gem() {
    Model model;
    // The profile runs from a near point at the bottom through the widest ring, 0.5 at a height of
    // 0.14, to a flat top of 0.3. Seven sides with flat shading make the facets.
    model.Add(Shape::Lathe({{0.01f, -0.48f}, {0.5f, 0.14f}, {0.3f, 0.4f}}, {.sides = 7}), Finish::Glossy(kGemColor))
        .Flat();
    return model.Merged();
}

/// The cross-section of a lid, in x and y.
Contour Dome(float halfDepth, float height) {
    // Eight steps give nine points, as both ends are included. With 0.32 and 0.27 the arc goes
    // from (0.32, 0) over (0, 0.27) at step 4 to (-0.32, 0), and the closing edge is the flat
    // underside.
    constexpr int kSteps = 8;
    Contour dome;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = Math::kPi * step / kSteps;
        dome.push_back({std::cos(angle) * halfDepth, std::sin(angle) * height});
    }
    return dome;
}

Finish MetalOf(const ChestStyle& style) {
    return {style.metal, 0.8f, 0.3f};
}

}  // namespace

MeshPtr KeyMesh() {
    return MeshCache::Get("reward key", [] {
        Model key;
        key.Add(Shape::Torus(0.17f, 0.085f, 16, 8), kBrightGold).Turned({90, 0, 0}).At({0, 0.25f, 0});
        key.Add(Shape::Rod({0, 0.05f, 0}, {0, -0.44f, 0}, 0.07f, 8), kBrightGold);
        key.Add(Shape::RoundedBox({0.24f, 0.08f, 0.18f}, 0.035f, 1), kDeepGold).At({0, -0.02f, 0});
        // The two teeth are at heights -0.4 and -0.4 + 0.17 = -0.23.
        key.Add(Shape::RoundedBox({0.24f, 0.11f, 0.1f}, 0.035f, 1), kBrightGold)
            .At({0.12f, -0.4f, 0})
            .Repeated(2, {0, 0.17f, 0});
        // The parts are placed on an upright key, which is then merged so that a single turn tilts
        // it as a whole.
        Model slanted;
        slanted.Add(key.Merged()).Turned({0, 0, -40});
        return slanted.Merged();
    });
}

MeshPtr CoinMesh() {
    return MeshCache::Get("reward coin", Coin);
}

MeshPtr GemMesh() {
    return MeshCache::Get("reward gem", Gem);
}

MeshPtr CoinsMesh() {
    return MeshCache::Get("reward coins", [] {
        Model model;
        // This asks the cache for another mesh from inside a builder, so MeshCache::Get has to
        // allow nested calls.
        model.Add(*CoinMesh()).Scaled(0.52f).Turned({0, 18, 14}).At({-0.25f, 0.1f, 0.06f}).Mirrored(Axis::X);
        model.Add(*CoinMesh()).Scaled(0.64f).At({0, -0.1f, -0.1f});
        return model.Merged();
    });
}

MeshPtr ChestBodyMesh(const ChestStyle& style) {
    // The style's colours are built into the mesh, so its name is part of the cache name. Two
    // styles with the same name would get the same chest.
    return MeshCache::Get(std::string("chest body ") + style.name, [&] {
        Model model;
        // The planks are 0.22 high but 0.2 apart, so they span 0.01 to 0.23 and 0.21 to 0.43 and
        // overlap without a gap. The lower one is darker by 0.1 and the upper one keeps the
        // style's colour.
        for (int plank = 0; plank < 2; ++plank) {
            model
                .Add(Shape::RoundedBox({0.96f, 0.22f, 0.64f}, 0.04f, 1),
                     Finish::Wood(style.wood.Darker(0.1f * (1 - plank))))
                .At({0, 0.12f + 0.2f * plank, 0});
        }
        // The rim is a frame round an opening of 0.86 by 0.54, the same size as the lining under
        // the lid.
        model
            .Add(
                Shape::Slab(Outlines::Rectangle({1.02f, 0.7f}, 0.05f), 0.08f, 0, {Outlines::Rectangle({0.86f, 0.54f})}),
                MetalOf(style))
            .At({0, 0.43f, 0});
        model.Add(Shape::RoundedBox({0.13f, 0.42f, 0.69f}, 0.025f, 1), MetalOf(style))
            .At({0.33f, 0.21f, 0})
            .Mirrored(Axis::X);
        model.Add(Shape::RoundedBox({0.24f, 0.26f, 0.08f}, 0.035f, 1), MetalOf(style)).At({0, 0.34f, -0.35f});
        // The lock plate's front is at -0.35 - 0.04 = -0.39. The keyhole parts are 0.02 thick and
        // centred there, so they stand out by 0.01 and do not share a surface with the plate.
        model.Add(Shape::Extrude(Outlines::Circle(0.045f, 8), 0.02f, 0), Finish::Matte(Palette::kInk))
            .At({0, 0.37f, -0.39f});
        model.Add(Shape::RoundedBox({0.04f, 0.1f, 0.02f}, 0), Finish::Matte(Palette::kInk)).At({0, 0.31f, -0.39f});
        return model.Merged();
    });
}

MeshPtr ChestLidMesh(const ChestStyle& style) {
    return MeshCache::Get(std::string("chest lid ") + style.name, [&] {
        // The lid is moved by the hinge's depth, so the mesh's origin lies on the hinge line and
        // turning its object swings the lid open.
        const Vector3 middle{0, 0.04f, -kChestHinge.z};
        Model model;
        // The dome is drawn in x and y and extruded along z, so a quarter turn about y lays its
        // length along the chest's width.
        model.Add(Shape::Extrude(Dome(0.32f, 0.27f), 0.96f, 0.03f), Finish::Wood(style.wood))
            .Turned({0, 90, 0})
            .At(middle);
        // The bands use a dome larger by 0.025 in half depth and 0.03 in height, so that they
        // stand out from the wood.
        model.Add(Shape::Extrude(Dome(0.345f, 0.3f), 0.13f, 0.015f), MetalOf(style))
            .Turned({0, 90, 0})
            .At(middle + Vector3(0.33f, 0, 0))
            .Mirrored(Axis::X);
        model.Add(Shape::RoundedBox({1.02f, 0.07f, 0.7f}, 0.025f, 1), MetalOf(style)).At(middle);
        // The plate reaches 0.035 below the middle and the lining 0.04, so the lining shows by
        // 0.005 on the underside.
        model.Add(Shape::RoundedBox({0.86f, 0.02f, 0.54f}, 0), Finish::Rubber(Palette::kCoral.Darker(0.15f)))
            .At(middle - Vector3(0, 0.03f, 0));
        return model.Merged();
    });
}

MeshPtr HoardMesh(bool coins) {
    return MeshCache::Get(coins ? "coin hoard" : "gem hoard", [coins] {
        // A fixed seed gives the same heap at each build. The numbers are drawn before the kind of
        // piece is chosen, so coins and gems lie in the same places.
        Random random(4);
        Model model;
        model.Add(Shape::Ellipsoid({0.44f, 0.13f, 0.27f}, 8), coins ? kDeepGold : Finish(kGemColor.Darker(0.2f)));
        for (int piece = 0; piece < 9; ++piece) {
            // Nine pieces run from x = -0.31 to about 0.31, in two rows that alternate between z =
            // -0.12 and 0.08. The draws are inside braces, which are evaluated from left to right,
            // so their order is fixed.
            const Vector3 place{-0.31f + 0.078f * piece, random.Range(0.1f, 0.16f), piece % 2 ? 0.08f : -0.12f};
            const Vector3 tilt{random.Range(-50.0f, -10.0f), 0, random.Range(-25.0f, 25.0f)};
            (coins ? model.Add(Shape::Cylinder(0.5f, 0.18f, 0, 10), kBrightGold) : model.Add(Gem()))
                .Scaled(0.22f)
                .Turned(tilt)
                .At(place);
        }
        return model.Merged();
    });
}

MeshPtr GiftBoxMesh() {
    return MeshCache::Get("gift box", [] {
        const Vector3 middle{0, kGiftHeight / 2, 0};
        Model model;
        model.Add(Shape::RoundedBox({1, kGiftHeight, 1}, 0.06f), Palette::kCoral).At(middle);
        // Slightly larger than the box, by 0.015 at each end and 0.0025 at the top, so that the
        // ribbon's faces do not coincide with the box's.
        model.Add(Shape::RoundedBox({0.22f, kGiftHeight + 0.005f, 1.03f}, 0.02f, 1), kBrightGold)
            .At(middle)
            .Around(Axis::Y, 2 * 2);
        // The spots are given for the front face and repeated on the four sides. They are at least
        // 0.28 from the middle, clear of the ribbon, which is 0.11 wide to either side.
        for (const Vector2& spot :
             {Vector2(0.3f, 0.18f), Vector2(0.33f, 0.5f), Vector2(-0.33f, 0.2f), Vector2(-0.28f, 0.48f)}) {
            model.Add(Shape::Ellipsoid({0.07f, 0.07f, 0.012f}, 10), Palette::kWhite)
                .At({spot, -0.5f})
                .Around(Axis::Y, 4);
        }
        return model.Merged();
    });
}

MeshPtr GiftLidMesh() {
    return MeshCache::Get("gift lid", [] {
        Model model;
        model.Add(Shape::RoundedBox({1.12f, 0.24f, 1.12f}, 0.06f), Palette::kCoral.Lighter(0.12f)).At({0, 0.04f, 0});
        for (const float yaw : {0.0f, 90.0f}) {
            model.Add(Shape::RoundedBox({0.23f, 0.265f, 1.15f}, 0.04f, 1), kBrightGold)
                .Turned({0, yaw, 0})
                .At({0, 0.04f, 0});
        }
        // The order of the steps matters: the ring is stretched along its own axes while it lies
        // flat, then stood up, leaned by 28 degrees and moved aside, and the mirror makes the
        // bow's other loop.
        model.Add(Shape::Torus(0.17f, 0.055f, 16, 8), kBrightGold)
            .Scaled({1.35f, 2.2f, 0.85f})
            .Turned({90, 0, 0})
            .Turned({0, 0, 28})
            .At({0.25f, 0.33f, 0})
            .Mirrored(Axis::X);
        model.Add(Shape::Sphere(0.12f, 12), kDeepGold).At({0, 0.24f, 0});
        return model.Baked(0.4f);
    });
}

MeshPtr PedestalMesh() {
    return MeshCache::Get("reward pedestal", [] {
        Model model;
        // The disc is 0.16 high and centred at -0.08, so its top is at height 0 and whatever
        // stands on the pedestal can be placed from there.
        model.Add(Shape::Cylinder(0.92f, 0.16f, 0.06f, 36), Finish::Rubber(Palette::kWhite)).At({0, -0.08f, 0});
        model.Add(Shape::Cylinder(0.96f, 0.22f, 0.03f, 36), Palette::kViolet.Darker(0.15f)).At({0, -0.25f, 0});
        // The rings are at -0.14 and -0.38, along the upper and lower edges of the violet drum,
        // which spans -0.14 to -0.36. The 18 studs between them are 20 degrees apart.
        model.Add(Shape::Torus(0.96f, 0.055f, 36, 8), kBrightGold).At({0, -0.14f, 0}).Repeated(2, {0, -0.24f, 0});
        model.Add(Shape::Sphere(0.04f, 6), Palette::kWhite).At({0, -0.26f, -0.96f}).Around(Axis::Y, 18);
        return model.Merged();
    });
}

}  // namespace Content::Rewards
