/*
 * Makes eight everyday objects for the sander, each a Workpiece whose layers lie one inside
 * another, so that wearing down the front uncovers what is within. The mesh functions are not
 * called here: they go into the layers as builders, and the level passes them to the mesh cache.
 * Pieces lie along z with the working end towards positive z, and y is measured from the table's
 * top. The first dust colour also tints the haze and the smear. The name is part of the mesh cache
 * key, so no two pieces may share one.
 */
#include "content/sander/workpiece.h"
#include "platform/look/palette.h"

namespace Content::Sander {
namespace {

using namespace Palette;
using Kind = Pattern::Kind;

constexpr float kRadius = 0.2f;
// The axis of the round pieces lies one radius above the table, so a barrel of full width just
// touches y = 0.
const Vector3 kAxis{0, kRadius, 0};
const LatheOptions kRounded{.sides = 26, .rounding = 0.015f};

// A contour point is a radius and a place along the axis, so two points with the same radius make
// a straight cylinder.
Contour Barrel(float radius, float fromZ, float toZ) {
    return {{radius, fromZ}, {radius, toZ}};
}

/// Rods within rods, each thinner than the last, down to nothing.
void AddCores(Workpiece& piece, float radius, float toZ, const std::vector<Color>& colors) {
    // A float, because index / count in whole numbers would be 0 for each index and leave all the
    // rods equally thick.
    const float count = static_cast<float>(colors.size());
    for (std::size_t index = 0; index < colors.size(); ++index) {
        const float share = 1 - index / count;
        // Four colours and a radius of 0.178 give shares of 1, 0.75, 0.5 and 0.25, so radii of
        // 0.178, 0.1335, 0.089 and 0.0445 with setbacks of 0.045, 0.03, 0.015 and 0. The thickest
        // goes first, as a layer's index becomes its material's order.
        piece.layers.push_back({Turned(kRadius, Barrel(radius * share, -0.4f, toZ), colors[index], {.sides = 20}),
                                {},
                                0.06f * (share - 1 / count)});
        // Appended behind the colours that the piece already has, so the one that tints the haze
        // stays in front.
        piece.dust.push_back(colors[index]);
    }
}

Mesh CrayonWrapper() {
    Model model;
    AddTurned(model, kRadius, Barrel(kRadius, -0.47f, 0.06f), Finish::Matte(kGreen.Lighter(0.35f)), kRounded);
    // The band stands 0.003 proud of the wrapper, since surfaces at the same radius would flicker.
    // Its copy spans -0.02 to 0.02, short of the wrapper's end at 0.06.
    AddTurned(model, kRadius, Barrel(kRadius + 0.003f, -0.43f, -0.39f), Finish::Matte(kInk), kRounded)
        .Repeated(2, {0, 0, 0.41f});
    // The tilt follows from the offset: 0.062 / 0.172 is the tangent of about 20 degrees, which
    // lays the star along the curved side. To move it round the crayon, change both together.
    model.Add(Shape::Extrude(Outlines::Star(0.11f, 0.055f), 0.05f, 0.01f), kYellow)
        .Turned({20, -90, 0})
        .At(kAxis + Vector3(0.172f, 0.062f, -0.2f));
    return model.Merged();
}

Mesh CandleWax() {
    Model model;
    AddTurned(model, kRadius, Barrel(kRadius, kBack, 0.2f), Finish(Color::Hex(0xFFF3F7), 0.5f),
              {.sides = 26, .rounding = 0.05f});
    model.Add(Shape::Rod(kAxis, kAxis + Vector3(0, 0, 0.26f), 0.016f, 6), Finish::Matte(kInk));
    // The flame starts at 0.24, before the wick ends at 0.26, so no gap shows between them. A
    // radius of 0 at both ends closes the shape.
    AddTurned(model, kRadius, {{0, 0.24f}, {0.055f, 0.28f}, {0.03f, 0.33f}, {0, kFront}}, Finish::Glossy(kOrange),
              {.sides = 12, .smooth = true});
    AddTurned(model, kRadius, {{0.19f, kBack - 0.03f}, {0.22f, kBack - 0.02f}, {0.22f, kBack + 0.08f}}, Finish::Gold(),
              kRounded);
    return model.Merged();
}

Mesh PhoneShell() {
    const Color apps[] = {kCoral, kYellow, kGreen, kBlue, kOrange, kViolet, kWhite};
    Model model;
    model
        .Add(Shape::Slab(Outlines::Rectangle({0.52f, 0.92f}, 0.09f), 0.13f, 0.035f),
             Finish::Glossy(Color::Hex(0xFF8FC0)))
        .At({0, 0.065f, -0.09f});
    model.Add(Shape::Slab(Outlines::Rectangle({0.45f, 0.84f}, 0.06f), 0.02f, 0.005f), Finish::Glossy(kInk))
        .At({0, 0.127f, -0.09f});
    // Three columns and five rows, with the seven colours repeating. App 7 is in column 1 and row
    // 2 (7 / 3 in whole numbers), so it sits at x = 0 and z = -0.04 and takes colour 0, coral.
    for (int app = 0; app < 15; ++app) {
        model.Add(Shape::Slab(Outlines::Rectangle({0.1f, 0.1f}, 0.028f), 0.012f, 0), Finish::Glossy(apps[app % 7]))
            .At({(app % 3 - 1) * 0.135f, 0.138f, 0.24f - app / 3 * 0.14f});
    }
    return model.Merged();
}

Mesh LipstickCase() {
    Model model;
    // The box ends at z = -0.19 and the gold collar starts at -0.2, so they overlap by 0.01 and
    // leave no slit.
    model.Add(Shape::RoundedBox({0.4f, 0.4f, 0.38f}, 0.07f), Finish::Glossy(kInk)).At(kAxis + Vector3(0, 0, -0.38f));
    AddTurned(model, kRadius, {{0.195f, -0.2f}, {0.195f, -0.14f}, {0.172f, -0.13f}, {0.172f, 0.02f}}, Finish::Gold(),
              kRounded);
    return model.Merged();
}

Mesh LipstickBullet() {
    Model model;
    // The deformation slants the shape instead of lengthening it. The shift is 0 at y = 0.05 and
    // reaches 0.55 of z at y = 0.25, where a point with z = 0.1 rises by 0.055 and one with z =
    // -0.1 sinks by as much.
    AddTurned(model, kRadius, Barrel(0.148f, -0.3f, 0.29f), Finish::Glossy(Color::Hex(0xF02A5B)),
              {.sides = 26, .rounding = 0.06f})
        .Deformed([](Vector3 p) { return p + Vector3(0, 0.55f * p.z * Math::InverseLerp(0.05f, 0.25f, p.y), 0); });
    return model.Merged();
}

Mesh BatteryCan() {
    Model model;
    AddTurned(model, kRadius, Barrel(kRadius, kBack, 0.03f), Finish::Glossy(kTeal), kRounded);
    AddTurned(model, kRadius, Barrel(kRadius, 0.02f, 0.3f), Finish::Gold(), kRounded);
    AddTurned(model, kRadius, Barrel(0.075f, 0.28f, kFront), Finish::Steel(), kRounded);
    // The last three points are the first three negated, which centres the bolt on the origin, so
    // it turns about its own middle.
    const Contour bolt{{0.03f, 0.01f},   {0.17f, -0.05f}, {-0.02f, -0.06f},
                       {-0.03f, -0.01f}, {-0.17f, 0.05f}, {0.02f, 0.06f}};
    model.Add(Shape::Extrude(bolt, 0.05f, 0.004f), kYellow)
        .Turned({15, -90, 0})
        .At(kAxis + Vector3(0.176f, 0.047f, -0.26f));
    return model.Merged();
}

Mesh SoapBar() {
    Model model;
    model.Add(Shape::RoundedBox({0.52f, 0.32f, 0.92f}, 0.13f, 4), Finish::Glossy(Color::Hex(0x7FE3D0)))
        .At({0, 0.16f, -0.09f});
    // x, y and z are a bubble's centre and w is its radius. The first entry names the type that
    // the rest are read as.
    for (const Vector4& bubble : {Vector4(0.17f, 0.3f, 0.2f, 0.07f),
                                  {0.22f, 0.26f, 0.09f, 0.05f},
                                  {0.08f, 0.33f, 0.24f, 0.04f},
                                  {0.24f, 0.2f, -0.42f, 0.06f}}) {
        model.Add(Shape::Sphere(bubble.w, 10), Finish::Glossy(kWhite)).At(bubble);
    }
    return model.Merged();
}

Mesh EraserSleeve() {
    Model model;
    model.Add(Shape::RoundedBox({0.5f, 0.29f, 0.5f}, 0.025f), Finish::Matte(kWhite)).At({0, 0.145f, -0.3f});
    // Wider than the sleeve by 0.004 on each side so that it shows there, but 0.005 short of it at
    // each end so that it stays out of the front face.
    model.Add(Shape::RoundedBox({0.508f, 0.09f, 0.49f}, 0.01f, 1), Finish::Matte(kBlue)).At({0, 0.145f, -0.3f});
    return model.Merged();
}

Mesh FireworkTube() {
    Model model;
    AddTurned(model, kRadius, Barrel(0.175f, -0.5f, 0.08f), Finish::Matte(kWhite), kRounded);
    // The four bands start at -0.46, -0.32, -0.18 and -0.04. The last ends at 0.03, still on the
    // tube, which stops at 0.08.
    AddTurned(model, kRadius, Barrel(0.18f, -0.46f, -0.39f), Finish::Matte(kViolet), kRounded)
        .Repeated(4, {0, 0, 0.14f});
    AddTurned(model, kRadius, {{0.21f, 0.06f}, {0.21f, 0.09f}, {0.015f, kFront}}, Finish::Glossy(kYellow), kRounded);
    model
        .Add(Shape::Tube({{0, 0, -0.48f}, {0.02f, 0, -0.6f}, {0.12f, -0.06f, -0.66f}, {0.2f, -0.02f, -0.62f}}, 0.02f,
                         {.sides = 6}),
             Finish::Matte(kInk))
        .At(kAxis);
    return model.Merged();
}

}  // namespace

Workpiece Crayon() {
    const Contour wax{{0.185f, kBack}, {0.185f, 0.14f}, {0.15f, 0.145f}, {0.05f, kFront}};
    const Color green = Color::Hex(0x22C55E);
    return {.name = "crayon",
            .layers = {{CrayonWrapper, {}, kPeeled}, {Turned(kRadius, wax, Finish(green, 0.5f), kRounded), {}}},
            .dust = {green, green, green.Lighter(0.4f)},
            .sound = SoundTypes::SanderSoftObject};
}

Workpiece Candle() {
    const Pattern twist{
        .kind = Kind::Stripes, .color = Color::Hex(0xFF8FC0), .scale = 6, .coverage = 0.4f, .axis = {0.45f, 0.2f, 1}};
    Workpiece candle{.name = "candle",
                     .layers = {{CandleWax, {.pattern = twist}, kPeeled}},
                     .dust = {kWhite},
                     .sound = SoundTypes::SanderSoftObject};
    // The rods stop at 0.15 and the wax at 0.2, so no colour shows until the tip has been worn
    // away.
    AddCores(candle, 0.178f, 0.15f, {kCoral, kYellow, kGreen, kBlue});
    return candle;
}

Workpiece Phone() {
    const Pattern chips{.kind = Kind::Checker, .color = kYellow, .scale = 11, .origin = {0, 0.02f, 0}};
    // The board shares the shell's centre and is smaller by 0.04 at each side and end, and by
    // 0.025 above and below, so it starts out fully enclosed. Keep the two centres equal when
    // moving either.
    return {.name = "phone",
            .layers = {{PhoneShell, {}, kPeeled},
                       {Block({0, 0.065f, -0.09f}, {0.44f, 0.08f, 0.84f}, 0.01f, Color::Hex(0x1FA35C)),
                        {.pattern = chips, .interior = {.pattern = chips}}}},
            .height = 0.16f,
            .dust = {Color::Hex(0xFF8FC0), kInk, kGreen, kYellow},
            .sound = SoundTypes::SanderHardObject};
}

Workpiece Lipstick() {
    return {.name = "lipstick",
            .layers = {{LipstickCase, {}, 0.05f}, {LipstickBullet, {}}},
            .dust = {Color::Hex(0xF02A5B), Color::Hex(0xFF7395)},
            .sound = SoundTypes::SanderSoftObject};
}

Workpiece Battery() {
    Workpiece battery{.name = "battery",
                      .layers = {{BatteryCan, {}, kPeeled}},
                      .dust = {kYellow},
                      .sound = SoundTypes::SanderHardObject};
    AddCores(battery, 0.178f, 0.27f, {kInk.Lighter(0.2f), kSteel, kOrange});
    return battery;
}

Workpiece Soap() {
    const Pattern swirl{.kind = Kind::Marble, .color = kWhite.WithAlpha(0.85f), .scale = 8, .coverage = 0.45f};
    return {.name = "soap",
            .layers = {{SoapBar, {.pattern = swirl}, kPeeled},
                       {Block({0, 0.16f, -0.09f}, {0.44f, 0.25f, 0.82f}, 0.1f, Color::Hex(0xFF9ECB)),
                        {.pattern = swirl, .interior = {.pattern = swirl}}}},
            .height = 0.33f,
            .dust = {Color::Hex(0x7FE3D0), kWhite, Color::Hex(0xFF9ECB)},
            .sound = SoundTypes::SanderSoftObject};
}

Workpiece Eraser() {
    const Pattern plies{.kind = Kind::Stripes, .color = kYellow, .scale = 7.5f, .coverage = 0.45f, .axis = Math::kUp};
    // The rubber is 0.96 long against the sleeve's 0.5 and sticks out at both ends. The hand is
    // placed 0.025 below the height, at 0.275, which is exactly the rubber's top (0.145 + 0.13).
    // No sound is given, so the default stays.
    return {.name = "eraser",
            .layers = {{EraserSleeve, {}, 0.05f},
                       {Block({0, 0.145f, -0.11f}, {0.47f, 0.26f, 0.96f}, 0.06f, Finish::Rubber(kCoral)),
                        {.pattern = plies, .interior = {.pattern = plies}}}},
            .height = 0.3f,
            .dust = {kCoral, kYellow}};
}

Workpiece Firework() {
    const Pattern stars{.kind = Kind::Dots, .color = kYellow, .scale = 16, .coverage = 0.7f};
    // Leaves 0.02 of tube wall around the powder, then narrows from 0.1 on to stay under the
    // pointed cap.
    const Contour powder{{0.155f, -0.45f}, {0.155f, 0.1f}, {0.02f, 0.3f}};
    return {
        .name = "firework",
        .layers = {{FireworkTube, {}, kPeeled},
                   {Turned(kRadius, powder, Finish::Matte(kInk)), {.pattern = stars, .interior = {.pattern = stars}}}},
        .height = 0.385f,
        .dust = {kYellow, kCoral, kBlue, kGreen, kWhite},
        .sound = SoundTypes::SanderHardObject};
}

}  // namespace Content::Sander
