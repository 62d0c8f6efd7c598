/*
 * Models landscape pieces out of simple shapes, each merged into one mesh that rests at or around
 * y = 0, so that a scene can place it by its position on the ground. The sizes are fixed except
 * for the island and the star, which derive their thickness from the radii they are given. The
 * cloud comes from the mesh cache, while the other functions build a new mesh on each call.
 */
#include "content/side_scenes/scenery.h"

namespace Content::Scenery {

namespace {

constexpr Finish kBark = Finish::Wood(Color::Hex(0xA8683C));

}  // namespace

void AddIsland(Model& model, Vector2 radii, Color top, Color rock) {
    // The thickness follows the shorter radius, so a long island does not become a thick one. With
    // radii of 2.1 and 3.75 the slab is 0.42 thick and centred at -0.21, which brings its top to y
    // = 0.
    const float least = std::min(radii.x, radii.y);
    Contour shore;
    for (int point = 0; point < 30; ++point) {
        const float angle = Math::kTau * static_cast<float>(point) / 30;
        // Five waves round the shore, each six points long. At those points the sine is 0 or about
        // 0.87 either way, so the outline strays some 3 percent from the ellipse.
        shore.push_back(Vector2(std::cos(angle), std::sin(angle)) * radii * (1 + 0.035f * std::sin(angle * 5)));
    }
    model.Add(Shape::Slab(shore, least * 0.2f, least * 0.07f), Finish::Rubber(top)).At({0, -least * 0.1f, 0});
    // The profile is drawn for a radius of 1 and then scaled. At its widest it reaches 0.95 of the
    // radii, so the ground juts out a little over the rock.
    model
        .Add(Shape::Lathe({{0.12f, -1.25f}, {0.5f, -0.95f}, {0.62f, -0.7f}, {0.9f, -0.5f}, {0.95f, -0.15f}},
                          {.sides = 11}),
             Finish::Matte(rock))
        .Flat()
        .Scaled({radii.x, least, radii.y});
}

Mesh RoundTree(Color leaves) {
    Model model;
    model.Add(Shape::Cone(0.1f, 0.06f, 0.5f, 0, 8), kBark).At({0, 0.25f, 0});
    model.Add(Shape::Sphere(0.3f, 12), Finish::Rubber(leaves.Lighter(0.1f))).At({0, 0.78f, 0});
    model.Add(Shape::Sphere(0.22f, 10), Finish::Rubber(leaves)).At({0.18f, 0.58f, -0.06f}).Around(Axis::Y, 3);
    return model.Merged();
}

Mesh Fir(Color needles) {
    Model model;
    model.Add(Shape::Cylinder(0.07f, 0.2f, 0, 8), kBark).At({0, 0.1f, 0});
    // Higher tiers are narrower and lighter: the radius falls from 0.36 to 0.2. They are 0.25
    // apart but 0.38 high, so they overlap and leave no gap along the trunk.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        model
            .Add(Shape::Cone(0.36f - tier * 0.08f, 0.06f, 0.38f, 0.03f, 10),
                 Finish::Rubber(needles.Lighter(tier * 0.2f)))
            .At({0, 0.36f + tier * 0.25f, 0});
    }
    return model.Merged();
}

Mesh Cactus() {
    const Finish skin = Finish::Rubber(Color::Hex(0x3DB56E));
    Model model;
    model.Add(Shape::Capsule(0.14f, 1.05f, 10), skin).At({0, 0.42f, 0});
    model.Add(Shape::Tube({{0, 0.35f, 0}, {0.27f, 0.4f, 0}, {0.3f, 0.68f, 0}}, 0.08f, {.sides = 8}), skin)
        .Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.07f, 8), Finish::Rubber(Color::Hex(0xFF5D73))).At({0, 0.97f, 0});
    return model.Merged();
}

Mesh Boulder(Color color) {
    Model model;
    // The few segments and the flat shading give it facets. Its middle is just 0.1 up, so the
    // lower part is buried and the boulder seems to sit in the ground.
    model.Add(Shape::Ellipsoid({0.3f, 0.24f, 0.25f}, 7), Finish::Matte(color)).Flat().At({0, 0.1f, 0});
    model.Add(Shape::Sphere(0.15f, 6), Finish::Matte(color.Lighter(0.2f))).Flat().At({0.3f, 0.05f, -0.14f});
    return model.Merged();
}

MeshPtr CloudMesh() {
    return MeshCache::Get("cloud", [] {
        const Finish fluff = Finish::Matte(Color::White());
        Model model;
        model.Add(Shape::Sphere(3, 12), fluff).At({0, 0.6f, 0});
        model.Add(Shape::Sphere(2.2f, 10), fluff).At({2.9f, -0.2f, -0.2f}).Mirrored(Axis::X);
        return model.Merged();
    });
}

Mesh Star(float radius) {
    return Shape::Extrude(Outlines::Star(radius, radius * 0.52f), radius * 0.4f, radius * 0.12f);
}

}  // namespace Content::Scenery
