/*
 * Builds the meshes of three spinners, the cap in their middle and the pad beneath them. The
 * builders work out flat shapes as 2D points, turn them into slabs, rings and lathed bodies, and
 * gather the parts in a Model that becomes one mesh. The functions at the end hand a key and a
 * builder to MeshCache, so the building itself is left to the cache. The bodies share one
 * thickness, from which rings and hubs take their extra height.
 */
#include "content/fidget_spinner/spinner_models.h"

#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::FidgetSpinner {
namespace {

using namespace Palette;

constexpr float kThickness = 0.24f;

// Angles run from +x towards +y, so 90 degrees at radius 1 gives (0, 1).
Vector2 Polar(float degrees, float radius) {
    return Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * radius;
}

// The outline's y becomes the scene's z, which puts a washer over the hole cut at the same 2D
// point.
Vector3 Flat(Vector2 point, float y = 0) {
    return {point.x, y, point.y};
}

Mesh Washer(float inner, float outer, float height) {
    const float half = height / 2;
    return Shape::Ring({{inner, -half}, {outer, -half}, {outer, half}, {inner, half}},
                       {.sides = 24, .rounding = 0.015f});
}

Mesh BuildClassic() {
    // Together they make 1.36 at the tip of a lobe, the same as kReach.
    constexpr float kLobeAt = 0.88f, kLobeRadius = 0.48f;
    Contour outline;
    std::vector<Contour> holes;
    Model model;
    for (const float arm : {90.0f, 210.0f, 330.0f}) {
        const Vector2 lobe = Polar(arm, kLobeAt);
        // Nine points, from 112 degrees before the arm's direction to 112 after it, leave the lobe
        // open towards the middle. For the arm at 90 they run from -22 to 202.
        for (int step = -4; step <= 4; ++step) outline.push_back(lobe + Polar(arm + step * 28.0f, kLobeRadius));
        // Halfway to the next arm the outline is drawn in to 0.5, which makes the waist between
        // two lobes.
        outline.push_back(Polar(arm + 60, 0.5f));
        // The rubber ring spans 0.2 to 0.28 and so covers the hole's rim at 0.27.
        holes.push_back(Outlines::Moved(Outlines::Circle(0.27f), lobe));
        model.Add(Washer(0.28f, 0.34f, kThickness + 0.05f), Finish::Steel()).At(Flat(lobe));
        model.Add(Washer(0.2f, 0.28f, kThickness + 0.02f), Finish::Rubber(kYellow)).At(Flat(lobe));
        model.Add(Washer(0.14f, 0.2f, kThickness + 0.05f), Finish::Steel()).At(Flat(lobe));
    }
    model.Add(Shape::Slab(Outlines::Smoothed(outline, 3), kThickness, 0.07f, holes),
              Finish::Glossy(Color::Hex(0xFF3F62)));
    return model.Baked();
}

Mesh BuildRainbowStar() {
    const Color colors[] = {kCoral, kOrange, kYellow, kGreen, kViolet};
    // The fin lies along +x and starts at 0.2, inside the hub's radius of 0.5, which hides where
    // the arms meet.
    const Contour fin = Outlines::Smoothed(
        {{0.2f, -0.2f}, {0.75f, -0.32f}, {1.18f, -0.08f}, {1.28f, 0.4f}, {0.9f, 0.3f}, {0.55f, 0.22f}, {0.2f, 0.2f}});
    Model model;
    // The count must match the colours above and the 72 degree step, since 5 x 72 closes the
    // circle.
    for (int i = 0; i < 5; ++i) {
        Model arm;
        arm.Add(Shape::Slab(fin, kThickness, 0.07f), Finish::Glossy(colors[i]));
        arm.Add(Shape::Torus(0.15f, 0.035f, 18, 6), Finish::Steel()).At({0.9f, kThickness / 2, 0});
        arm.Add(Shape::Sphere(0.14f), Finish::Glossy(kWhite)).At({0.9f, kThickness / 2 - 0.02f, 0});
        model.Add(arm.Merged()).Turned({0, 72.0f * i, 0});
    }
    model.Add(Shape::Cylinder(0.5f, kThickness + 0.04f, 0.05f, 32), Finish::Glossy(kWhite));
    return model.Baked();
}

Mesh BuildShipsWheel() {
    const Finish wood(Color::Hex(0xC9743A), 0.6f);
    const Contour spoke{{0.07f, 0.35f}, {0.1f, 0.55f},   {0.055f, 0.75f}, {0.06f, 1.04f},
                        {0.07f, 1.12f}, {0.115f, 1.27f}, {0, 1.4f}};
    Model model;
    model.Add(Shape::Ring({{0.78f, -0.11f}, {1.02f, -0.11f}, {1.02f, 0.11f}, {0.78f, 0.11f}},
                          {.sides = 42, .rounding = 0.05f}),
              wood);
    model.Add(Shape::Torus(0.9f, 0.03f, 42, 6), Finish::Gold()).At({0, 0.11f, 0});
    // The lathe turns the spoke about y, so a quarter turn about x lays it flat. Its root at 0.35
    // stays hidden in the hub of radius 0.46.
    model.Add(Shape::Lathe(spoke, {.sides = 10, .smooth = true}), Finish(wood.color.Lighter(0.2f), 0.6f))
        .Turned({90, 0, 0})
        .Around(Axis::Y, 6);
    model.Add(Shape::Sphere(0.085f, 12), Finish::Gold()).At({0, 0.11f, 0.9f}).Around(Axis::Y, 6);
    model.Add(Shape::Cylinder(0.46f, kThickness, 0.06f, 32), Finish::Gold());
    return model.Baked();
}

Mesh BuildCap() {
    Model model;
    model.Add(
        Shape::Lathe({{0.34f, 0}, {0.34f, 0.24f}, {0.27f, 0.25f}, {0.25f, 0.2f}}, {.sides = 32, .rounding = 0.025f}),
        Finish::Steel());
    model.Add(Shape::Ellipsoid({0.25f, 0.06f, 0.25f}, 20), Finish::Glossy(kInk.Lighter(0.1f))).At({0, 0.21f, 0});
    model.Add(Shape::Slab(Outlines::Star(0.15f, 0.075f), 0.04f, 0.01f), kYellow).At({0, 0.265f, 0});
    model.Add(Shape::Cone(0.36f, 0.18f, 0.3f), Finish::Steel()).At({0, -0.25f, 0});
    return model.Baked();
}

Mesh BuildPad() {
    constexpr float kTop = 0.16f, kArrowAt = 1.55f, kArrowDegrees = 60;
    Model model;
    // Placed at half its height, the disc stands on y = 0. The blue one is 0.1 narrower and 0.02
    // higher, so the white shows as a rim.
    model.Add(Shape::Cylinder(1.82f, kTop - 0.02f, 0.06f, 64), Finish::Rubber(kWhite)).At({0, kTop / 2 - 0.01f, 0});
    model.Add(Shape::Cylinder(1.72f, kTop, 0.02f, 64), Finish::Matte(Color::Hex(0x2F7FD6))).At({0, kTop / 2, 0});
    const Finish paint = Finish::Matte(Color::Hex(0xD5F1FF));
    model.Add(Shape::Torus(kArrowAt, 0.035f, 64, 6, kArrowDegrees), paint)
        .Scaled({1, 0.3f, 1})
        .At({0, kTop, 0})
        .Around(Axis::Y, 4);
    // The head starts one degree before the arc's end, to leave no gap, and ends at 67 degrees, 23
    // short of the next arrow.
    const Contour head{Polar(kArrowDegrees - 1, kArrowAt - 0.11f), Polar(kArrowDegrees - 1, kArrowAt + 0.11f),
                       Polar(kArrowDegrees + 7, kArrowAt)};
    model.Add(Shape::Slab(head, 0.022f, 0), paint).At({0, kTop, 0}).Around(Axis::Y, 4);
    return model.Merged();
}

}  // namespace

MeshPtr ClassicMesh() {
    return MeshCache::Get("spinner/classic", BuildClassic);
}

MeshPtr RainbowStarMesh() {
    return MeshCache::Get("spinner/star", BuildRainbowStar);
}

MeshPtr ShipsWheelMesh() {
    return MeshCache::Get("spinner/wheel", BuildShipsWheel);
}

MeshPtr CapMesh() {
    return MeshCache::Get("spinner/cap", BuildCap);
}

MeshPtr PadMesh() {
    return MeshCache::Get("spinner/pad", BuildPad);
}

}  // namespace Content::FidgetSpinner
