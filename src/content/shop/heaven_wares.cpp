/*
 * Models the six heaven wares out of simple shapes and lists them with title, price and finish.
 * Each builder adds its parts to the model it is given and paints the main ones with the finish
 * passed in, while details such as marble and water keep fixed finishes. A caller can therefore
 * rebuild a ware in another finish without touching its builder.
 */
#include "content/shop/wares.h"
#include "content/side_scenes/scenery.h"
#include "platform/look/palette.h"

namespace Content::Shop {

namespace {

constexpr Finish kMarble = Finish::Plastic(Color::Hex(0xFFF8F0));
constexpr Finish kWater = Finish::Glossy(Color::Hex(0x4DC3FF));

void Harp(Model& model, const Finish& body) {
    model.Add(Shape::Cylinder(0.5f, 0.16f), kMarble).At({0, 0.08f, 0});
    // One side of the frame, thinning from 0.17 to 0.08 on its way up; the mirror image supplies
    // the other side.
    model
        .Add(Shape::TaperedTube({{0, 0.28f, 0}, {0.5f, 0.5f, 0}, {0.58f, 1, 0}, {0.4f, 1.5f, 0}, {0.6f, 1.85f, 0}},
                                {0.17f, 0.13f, 0.08f}),
             body)
        .Mirrored(Axis::X);
    model.Add(Shape::Sphere(0.14f, 10), Finish::Glossy(Palette::kCoral)).At({0.63f, 1.88f, 0}).Mirrored(Axis::X);
    model.Add(Shape::Rod({-0.5f, 1.55f, 0}, {0.5f, 1.55f, 0}, 0.07f), body);
    // Four strings at x = -0.24, -0.08, 0.08 and 0.24, running from near the base up to the
    // crossbar at 1.55.
    model.Add(Shape::Rod({-0.24f, 0.3f, 0}, {-0.24f, 1.55f, 0}, 0.025f, 6), kMarble).Repeated(4, {0.16f, 0, 0});
}

void Fountain(Model& model, const Finish& body) {
    // The outline climbs the outside, crosses the rim at 0.38 and comes back down inside to 0.2,
    // which makes the bowl hollow. The water at 0.3 lies between that floor and the rim.
    const Contour bowl{{0.45f, 0}, {0.8f, 0.14f}, {0.85f, 0.38f}, {0.72f, 0.38f}, {0.68f, 0.2f}};
    model.Add(Shape::Lathe(bowl, {.sides = 18, .rounding = 0.04f}), body);
    model.Add(Shape::Lathe(bowl, {.sides = 14}), body).Scaled(0.52f).At({0, 0.9f, 0});
    model.Add(Shape::Cone(0.2f, 0.11f, 0.8f, 0, 10), kMarble).At({0, 0.55f, 0});
    model.Add(Shape::Cylinder(0.72f, 0.06f, 0), kWater).At({0, 0.3f, 0});
    model.Add(Shape::Cylinder(0.38f, 0.06f, 0), kWater).At({0, 1.06f, 0});
    // One jet rises from the upper bowl and comes down outside it: the bowl ends at 0.85 * 0.52 =
    // 0.44 from the middle, the jet at 0.6.
    model
        .Add(Shape::TaperedTube({{0, 1.05f, 0}, {0.15f, 1.6f, 0}, {0.45f, 1.45f, 0}, {0.6f, 0.8f, 0}}, {0.04f, 0.07f},
                                {.sides = 6}),
             kWater)
        .Around(Axis::Y, 5);
}

void AppleTree(Model& model, const Finish& body) {
    // Just the colour of the body reaches the tree, not the rest of its finish.
    model.Add(Scenery::RoundTree(body.color)).Scaled(1.85f);
    for (const Vector3& place :
         {Vector3(0.25f, 1.72f, -0.42f), Vector3(-0.32f, 1.55f, -0.45f), Vector3(0.62f, 1.25f, -0.35f),
          Vector3(-0.2f, 1.15f, -0.68f), Vector3(-0.1f, 1.98f, -0.08f), Vector3(-0.62f, 1.3f, 0.15f)}) {
        model.Add(Shape::Sphere(0.14f, 9), Finish::Glossy(Color::Hex(0xFF3B55))).At(place);
    }
}

void Bell(Model& model, const Finish& body) {
    model.Add(
        Shape::Tube(
            {{-0.72f, 0, 0}, {-0.72f, 1.2f, 0}, {-0.4f, 1.75f, 0}, {0.4f, 1.75f, 0}, {0.72f, 1.2f, 0}, {0.72f, 0, 0}},
            0.1f),
        kMarble);
    model.Add(Shape::RoundedBox({0.36f, 0.24f, 0.5f}, 0.06f, 1), kMarble).At({0.72f, 0.12f, 0}).Mirrored(Axis::X);
    // The bell leans 18 degrees about x. The clapper below is placed separately, so a change of
    // tilt or position here needs a matching change there.
    model
        .Add(Shape::Lathe({{0.55f, 0}, {0.4f, 0.2f}, {0.33f, 0.6f}, {0.2f, 0.82f}, {0.04f, 0.88f}},
                          {.sides = 16, .smooth = true}),
             body)
        .Turned({18, 0, 0})
        .At({0, 0.8f, -0.25f});
    model.Add(Shape::Sphere(0.14f, 10), Finish::Glossy(Palette::kInk)).At({0, 0.62f, -0.5f});
    model.Add(Shape::Ellipsoid({0.2f, 0.13f, 0.1f}, 10), Finish::Rubber(Palette::kCoral))
        .At({0.18f, 1.8f, -0.14f})
        .Mirrored(Axis::X);
}

void Rainbow(Model& model, const Finish& body) {
    float radius = 0.88f;
    // The outermost band takes the body finish; the other three keep their colours. The radii run
    // 0.88, 0.73, 0.58, 0.43.
    for (const Finish& band : {body, Finish(Palette::kOrange), Finish(Palette::kGreen), Finish(Palette::kBlue)}) {
        std::vector<Vector3> arch;
        // Seven points, 30 degrees apart, make half a turn. Step 3 is the crown, for the outer
        // band at 0.25 + 0.88 * 1.5 = 1.57.
        for (int step = 0; step <= 6; ++step) {
            const float angle = Math::kPi * static_cast<float>(step) / 6;
            arch.emplace_back(std::cos(angle) * radius, 0.25f + std::sin(angle) * radius * 1.5f, 0);
        }
        model.Add(Shape::Tube(arch, 0.1f, {.sides = 8, .steps = 3}), band);
        radius -= 0.15f;
    }
    // The two clouds hide the open ends of the arches.
    model.Add(*Scenery::CloudMesh()).Scaled(0.085f).At({0.62f, 0.2f, -0.05f}).Mirrored(Axis::X);
}

void Temple(Model& model, const Finish& body) {
    model.Add(Shape::Cylinder(0.9f, 0.14f), kMarble).At({0, 0.07f, 0});
    model.Add(Shape::Cylinder(0.76f, 0.14f), body).At({0, 0.2f, 0});
    // The columns reach from 0.255 to 1.305 and so sink slightly into the step below, which ends
    // at 0.27, and the slab above, which begins at 1.28. No gap shows.
    model.Add(Shape::Cylinder(0.1f, 1.05f, 0, 10), kMarble).At({0.56f, 0.78f, 0}).Around(Axis::Y, 6);
    model.Add(Shape::Cylinder(0.72f, 0.14f), kMarble).At({0, 1.35f, 0});
    model
        .Add(Shape::Lathe({{0.62f, 0}, {0.54f, 0.28f}, {0.25f, 0.52f}, {0.03f, 0.68f}}, {.sides = 18, .smooth = true}),
             body)
        .At({0, 1.4f, 0});
    model.Add(Shape::Sphere(0.11f, 10), Finish::Gold()).At({0, 2.12f, 0});
}

}  // namespace

// The position in the list matters: the shop derives tier, place and prerequisite from it. The
// names also serve as mesh cache keys for both shops, so a name must not occur in the other list
// either.
std::vector<Ware> HeavenWares() {
    return {{"harp", "Harp", 0, Finish::Plastic(Palette::kOrange), Harp},
            {"fountain", "Fountain", 150, Finish::Plastic(Palette::kLilac), Fountain},
            {"apple_tree", "Apple Tree", 250, Finish::Rubber(Color::Hex(0x2FB36B)), AppleTree},
            {"bell", "Bell", 400, Finish::Glossy(Palette::kBlue), Bell},
            {"rainbow", "Rainbow", 600, Finish::Plastic(Palette::kCoral), Rainbow},
            {"temple", "Temple", 900, Finish::Glossy(Palette::kViolet), Temple}};
}

}  // namespace Content::Shop
