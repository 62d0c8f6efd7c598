/*
 * Builds the foods to be sanded, one function to a Workpiece, which holds layers from the outside
 * in, a height, dust colours and in most cases a sound. Round foods go through FromFruit: it turns
 * a profile about a level axis to make the peel, and a shrunken copy of it to make the flesh.
 * Watermelon, kiwi and avocado then push deeper layers on the result, so they must repeat the same
 * axis height. Cheese, swiss roll and chocolate fill in the Workpiece themselves. Garnishes join
 * the peel's model and so belong to its layer.
 */
#include "content/sander/workpiece.h"
#include "platform/look/palette.h"

namespace Content::Sander {
namespace {

using namespace Palette;
using Kind = Pattern::Kind;

const LatheOptions kSmooth{.sides = 28, .smooth = true};

/// A body of (radius, z) points with a thin peel round its flesh.
struct Fruit {
    std::string name;
    Contour profile;
    Finish peel;
    Pattern peelPattern;
    Color flesh;
    Pattern fleshPattern;
    Pattern seeds;
    /// Adds a stem or leaves to the peel, about an axis at the given height.
    void (*garnish)(Model& model, float axisY) = nullptr;
};

// Points run from rear to front; the radii scale while the z values stay fixed, with the widest
// point at z -0.09. Lemon edits the first point by position, so the rear tip must stay first.
Contour Oval(float radius) {
    return {{0, kBack},       {0.6f * radius, -0.46f}, {0.95f * radius, -0.25f},
            {radius, -0.09f}, {0.95f * radius, 0.07f}, {0.6f * radius, 0.28f},
            {0, kFront}};
}

Contour Sausage(float radius) {
    return {{0, kBack},      {0.75f * radius, -0.49f}, {radius, -0.35f}, {radius, -0.1f},
            {radius, 0.17f}, {0.75f * radius, 0.31f},  {0, kFront}};
}

Workpiece FromFruit(Fruit fruit) {
    // The widest radius becomes the height of the axis, so the body just touches y 0: Oval(0.29)
    // has its axis at 0.29 and is 0.58 high.
    const float axisY = std::ranges::max(fruit.profile, {}, [](Vector2 point) { return point.x; }).x;
    // Centres rings and segments on the fruit's axis. This must come before the materials below,
    // which copy the patterns.
    for (Pattern* pattern : {&fruit.peelPattern, &fruit.fleshPattern, &fruit.seeds}) pattern->origin.y = axisY;
    Contour inner = fruit.profile;
    // Radius and length shrink by different shares: a radius of 0.29 becomes 0.258, so the peel is
    // about 0.03 thick there.
    for (Vector2& point : inner) point *= Vector2(0.89f, 0.96f);
    // Captures by value, because the workpiece keeps this builder after the function's locals are
    // gone.
    const auto peel = [fruit, axisY] {
        Model model;
        AddTurned(model, axisY, fruit.profile, fruit.peel, kSmooth);
        if (fruit.garnish) fruit.garnish(model, axisY);
        return model.Merged();
    };
    const Material rind{.pattern = fruit.peelPattern, .interior = {fruit.peel.color.Lighter(0.55f)}};
    // Seeds, where there are any, take the place of the flesh pattern on the outside; the interior
    // gets both, with the seeds as its detail.
    const Material flesh{.pattern = fruit.seeds.kind == Kind::None ? fruit.fleshPattern : fruit.seeds,
                         .interior = {
                             .pattern = fruit.fleshPattern,
                             .detail = fruit.seeds,
                         }};
    return {.name = fruit.name,
            .layers = {{peel, rind, kPeeled}, {Turned(axisY, inner, Finish(fruit.flesh, 0.7f), kSmooth), flesh}},
            .height = 2 * axisY,
            .dust = {fruit.flesh, fruit.flesh, fruit.flesh.Lighter(0.4f), fruit.peel.color},
            .sound = SoundTypes::SanderSoftObject};
}

/// Leaves that fan out backwards from the rear end.
void AddCrown(Model& model, float axisY, float spread, float length) {
    // Starts 0.06 inside the body, so that no gap shows at the root, then runs back by length and
    // out by spread.
    const std::vector<Vector3> blade{{0, 0, 0.06f}, {0, 0.35f * spread, -0.5f * length}, {0, spread, -length}};
    model.Add(Shape::TaperedTube(blade, {0.04f, 0.05f, 0.012f}, {.sides = 6, .steps = 3}), Finish(kGreen.Darker(0.15f)))
        .At({0, axisY, kBack})
        .Around(Axis::Z, 7, {0, axisY, 0});
}

void AddStem(Model& model, float axisY) {
    const std::vector<Vector3> curl{{0, 0, 0.03f}, {0, 0, -0.07f}, {0.05f, 0.03f, -0.13f}, {0.1f, 0, -0.12f}};
    model.Add(Shape::Tube(curl, 0.024f, {.sides = 6}), Finish::Wood(Color::Hex(0x7A8F3A))).At({0, axisY, kBack});
}

void AddMelonStripes(Model& model, float axisY) {
    // Stands 0.003 above the peel so that the two surfaces do not coincide. It fits a peel shaped
    // as Oval(axisY), so another profile would need other stripes.
    Contour raised = Oval(axisY + 0.003f);
    // Nine stripes of 17 degrees at steps of 40 leave 23 degrees of peel between them.
    model.Add(Shape::Lathe(raised, {.sides = 56, .smooth = true, .arc = 17}), Finish::Glossy(Color::Hex(0x1F7F4C)))
        .Aimed(Math::kForward)
        .At({0, axisY, 0})
        .Around(Axis::Z, 9, {0, axisY, 0});
    AddStem(model, axisY);
}

void AddScales(Model& model, float axisY) {
    for (int ring = 0; ring < 3; ++ring) {
        const float z = 0.2f - 0.25f * ring, radius = axisY * (ring == 1 ? 0.93f : 0.72f);
        // Scales in a ring lie 72 degrees apart; turning each ring 30 degrees further than the
        // last keeps them from lining up.
        const Quaternion turn = Math::AngleAxis(30.0f * ring + 40, Math::kForward);
        const std::vector<Vector3> scale{turn * Vector3(0, radius - 0.02f, z),
                                         turn * Vector3(0, radius + 0.06f, z - 0.1f),
                                         turn * Vector3(0, radius + 0.1f, z - 0.16f)};
        model.Add(Shape::TaperedTube(scale, {0.06f, 0.01f}, {.sides = 6, .steps = 2}), Finish(kGreen))
            .At({0, axisY, 0})
            .Around(Axis::Z, 5, {0, axisY, 0});
    }
}

Pattern Seeds(Color color, float scale, float size) {
    return {.kind = Kind::Dots, .color = color, .scale = scale, .coverage = size};
}

Pattern Speckle(Color color) {
    return {.kind = Kind::Grit, .color = color, .scale = 90, .coverage = 0.35f};
}

Pattern Segments(Color color, float count, float wall) {
    return {.kind = Kind::Segments, .color = color, .scale = count, .coverage = wall};
}

}  // namespace

Workpiece Watermelon() {
    Workpiece melon = FromFruit({.name = "watermelon",
                                 .profile = Oval(0.29f),
                                 .peel = Finish::Glossy(Color::Hex(0x62CC6A)),
                                 .flesh = Color::Hex(0xFF4F66),
                                 .garnish = AddMelonStripes});
    // Seeds run its whole length, so that every cut meets them.
    const auto seeds = [] {
        Model model;
        const Vector3 axis{0, 0.29f, 0};
        const Mesh seed = Shape::Extrude(Outlines::Ellipse({0.013f, 0.024f}, 8), 0.36f, 0);
        // Nine seeds lie 0.17 from the axis and five 0.08, both within the flesh's 0.258. The axis
        // repeats the 0.29 given to Oval, so change the two together.
        model.Add(seed, kInk).At(axis + Vector3(0, 0.17f, -0.06f)).Around(Axis::Z, 9, axis);
        model.Add(seed, kInk).At(axis + Vector3(0, -0.08f, -0.06f)).Around(Axis::Z, 5, axis);
        return model.Merged();
    };
    // Goes after the layers from FromFruit, since the seeds lie inside the flesh.
    melon.layers.push_back({seeds, {}});
    return melon;
}

Workpiece Lemon() {
    Contour profile = Oval(0.27f);
    // Adds a narrow neck at the rear, and the tip then moves back to z -0.6 to make a point. The
    // widest radius is still 0.27, so the axis does not move.
    profile.insert(profile.begin() + 1, {0.05f, -0.52f});
    profile.front().y = -0.6f;
    return FromFruit({.name = "lemon",
                      .profile = profile,
                      .peel = Finish(Color::Hex(0xFFD92E), 0.6f),
                      .peelPattern = Speckle(Color::Hex(0xE8AE12, 0.5f)),
                      .flesh = Color::Hex(0xFFDC3C),
                      .fleshPattern = Segments(Color::Hex(0xFFFDF0), 9, 0.9f)});
}

Workpiece Kiwi() {
    Workpiece kiwi = FromFruit({.name = "kiwi",
                                .profile = Oval(0.27f),
                                .peel = Finish::Matte(Color::Hex(0xA67A48)),
                                .peelPattern = Speckle(Color::Hex(0x6E4B28, 0.7f)),
                                .flesh = Color::Hex(0x8BD93F),
                                .fleshPattern = Segments(Color::Hex(0xC9F27E), 20, 0.6f)});
    // A core of radius 0.125 inside flesh of about 0.24. Its seeds are set on the interior alone,
    // so they belong to the cut face.
    kiwi.layers.push_back({Turned(0.27f, {{0.125f, -0.35f}, {0.125f, 0.2f}}, Color::Hex(0xA9E35B)),
                           {.interior = {.pattern = Seeds(kInk, 30, 0.75f)}}});
    kiwi.layers.push_back({Turned(0.27f, {{0.07f, -0.35f}, {0.07f, 0.24f}}, Color::Hex(0xF6FAD4)), {}});
    return kiwi;
}

Workpiece Pineapple() {
    // The garnish field is a plain function pointer, so its lambda cannot capture anything; the
    // crown's measures are written inside it.
    return FromFruit({.name = "pineapple",
                      .profile = Sausage(0.25f),
                      .peel = Finish(Color::Hex(0xF5A623), 0.4f),
                      .peelPattern = {.kind = Kind::Checker,
                                      .color = Color::Hex(0xB9701A, 0.8f),
                                      .scale = 5.5f,
                                      .axis = {0.6f, 0.3f, 0.74f}},
                      .flesh = Color::Hex(0xFFD23F),
                      .fleshPattern = Segments(Color::Hex(0xFFF4B8), 18, 0.6f),
                      .garnish = [](Model& model, float axisY) { AddCrown(model, axisY, 0.2f, 0.36f); }});
}

Workpiece DragonFruit() {
    return FromFruit({.name = "dragon fruit",
                      .profile = Oval(0.26f),
                      .peel = Finish::Glossy(Color::Hex(0xFF3E96)),
                      .flesh = Color::Hex(0xFFF6FA),
                      .seeds = Seeds(kInk, 24, 0.5f),
                      .garnish = AddScales});
}

Workpiece Avocado() {
    // Widest at 0.27, from which FromFruit works out the axis. The stone below is turned about the
    // same 0.27 and must follow any change; its radius of 0.15 stays within the flesh's 0.24.
    const Contour pear{{0, kBack},    {0.12f, -0.5f}, {0.19f, -0.34f}, {0.27f, -0.1f},
                       {0.27f, 0.1f}, {0.17f, 0.3f},  {0, kFront}};
    Workpiece avocado = FromFruit({.name = "avocado",
                                   .profile = pear,
                                   .peel = Finish(Color::Hex(0x3C7A36), 0.65f),
                                   .peelPattern = Speckle(Color::Hex(0x1E4A22, 0.7f)),
                                   .flesh = Color::Hex(0xD3EC7A),
                                   .garnish = AddStem});
    const Contour stone{{0, -0.2f}, {0.11f, -0.14f}, {0.15f, -0.02f}, {0.11f, 0.1f}, {0, 0.15f}};
    avocado.layers.push_back({Turned(0.27f, stone, Finish::Glossy(Color::Hex(0xA3622F)), kSmooth), {}});
    return avocado;
}

Workpiece Carrot() {
    // The widest point, 0.21, sets the axis, so the thin front hangs clear of y 0: where the
    // radius is 0.04, the underside is at 0.17.
    return FromFruit(
        {.name = "carrot",
         .profile = {{0, kBack},
                     {0.16f, -0.51f},
                     {0.21f, -0.36f},
                     {0.185f, -0.08f},
                     {0.11f, 0.2f},
                     {0.04f, 0.35f},
                     {0, kFront}},
         .peel = Finish(Color::Hex(0xFF8426), 0.35f),
         .peelPattern = {.kind = Kind::Stripes,
                         .color = Color::Hex(0xD95F10, 0.7f),
                         .scale = 9,
                         .coverage = 0.12f,
                         .axis = {0.12f, 0.05f, 1}},
         .flesh = Color::Hex(0xFFA648),
         .fleshPattern = {.kind = Kind::Rings, .color = Color::Hex(0xFFCE7D), .scale = 7, .coverage = 0.25f},
         .garnish = [](Model& model, float axisY) { AddCrown(model, axisY, 0.13f, 0.42f); }});
}

Workpiece Cucumber() {
    return FromFruit({.name = "cucumber",
                      .profile = Sausage(0.19f),
                      .peel = Finish::Glossy(Color::Hex(0x2E9B4E)),
                      .peelPattern = Seeds(Color::Hex(0x9FE08A), 17, 0.4f),
                      .flesh = Color::Hex(0xD9F5B4),
                      .fleshPattern = Segments(Color::Hex(0xA5DB82), 6, 1.8f),
                      .garnish = AddStem});
}

Workpiece Salami() {
    return FromFruit({.name = "salami",
                      .profile = Sausage(0.21f),
                      .peel = Finish(Color::Hex(0x9C3040), 0.55f),
                      .peelPattern = {.kind = Kind::Stripes,
                                      .color = Color::Hex(0xFFF1DC),
                                      .scale = 6,
                                      .coverage = 0.13f,
                                      .axis = {0.35f, 0, 1}},
                      .flesh = Color::Hex(0xE5566A),
                      .seeds = Seeds(Color::Hex(0xFFE9E0), 17, 0.7f),
                      .garnish = [](Model& model, float axisY) {
                          // A pinched end at the rear: the radius narrows to 0.03 at z -0.57 and
                          // flares to 0.08 behind it.
                          AddTurned(model, axisY, {{0.08f, -0.66f}, {0.03f, -0.57f}, {0.05f, -0.52f}},
                                    Color::Hex(0x9C3040), {.sides = 10, .rounding = 0.02f});
                      }});
}

Workpiece Cheese() {
    const auto wedge = [] {
        Model model;
        // Points are (x, z), as seen from above: 0.6 wide at the back and 0.1 at the front before
        // rounding. Raising the slab by half its height of 0.36 rests it on y 0.
        const Contour outline =
            Outlines::Rounded({{-0.3f, kBack}, {0.3f, kBack}, {0.05f, kFront}, {-0.05f, kFront}}, 0.05f);
        model.Add(Shape::Slab(outline, 0.36f, 0.03f), Finish(Color::Hex(0xFFD447), 0.4f)).At({0, 0.18f, 0});
        model.Add(Shape::RoundedBox({0.62f, 0.38f, 0.07f}, 0.03f), Finish::Glossy(kCoral)).At({0, 0.19f, kBack});
        return model.Merged();
    };
    const Pattern holes = Seeds(Color::Hex(0xE09A1C), 7, 0.75f);
    return {.name = "cheese",
            .layers = {{wedge, {.pattern = holes, .interior = {.pattern = holes}}}},
            .height = 0.37f,
            .dust = {Color::Hex(0xFFD447), Color::Hex(0xFFE98F)},
            .sound = SoundTypes::SanderSoftObject};
}

Workpiece SwissRoll() {
    constexpr float kRadius = 0.24f;
    const Color cream = Color::Hex(0xFFF6E8), sponge = Color::Hex(0xF5BD6B), icing = Color::Hex(0xFF8FC0);
    // The rings centre 0.015 to the side of the axis and 0.01 above it. The axis height is written
    // in, as this food does not pass through FromFruit.
    const Pattern jam{
        .kind = Kind::Rings, .color = cream, .scale = 12, .coverage = 0.42f, .origin = {0.015f, kRadius + 0.01f, 0}};
    const LatheOptions rounded{.sides = 28, .rounding = 0.02f};
    // The icing is 0.02 thick and stops 0.02 short of both ends, so the sponge sticks out there
    // from the start.
    return {.name = "swiss roll",
            .layers = {{Turned(kRadius, {{kRadius, kBack + 0.02f}, {kRadius, kFront - 0.02f}}, Finish::Glossy(icing),
                               rounded),
                        {.pattern = Seeds(kWhite, 15, 0.45f)},
                        kPeeled},
                       {Turned(kRadius, {{0.22f, kBack}, {0.22f, kFront}}, Finish::Matte(sponge), rounded),
                        {.pattern = jam, .interior = {.pattern = jam}}}},
            .height = 2 * kRadius,
            .dust = {sponge, sponge, cream, icing},
            .sound = SoundTypes::SanderSoftObject};
}

Workpiece Chocolate() {
    static constexpr Color kCocoa = Color::Hex(0x7B4428), kCaramel = Color::Hex(0xF0A83C);
    const auto bar = [] {
        Model model;
        model.Add(Shape::RoundedBox({0.48f, 0.2f, 0.9f}, 0.03f), Finish(kCocoa, 0.6f)).At({0, 0.1f, -0.08f});
        // Mirrored about x and repeated along z, at 0.265, 0.07 and -0.125, this makes two columns
        // of three raised pieces.
        model.Add(Shape::RoundedBox({0.2f, 0.1f, 0.17f}, 0.03f, 1), Finish(kCocoa, 0.6f))
            .At({0.115f, 0.21f, 0.265f})
            .Mirrored(Axis::X)
            .Repeated(3, {0, 0, -0.195f});
        model.Add(Shape::RoundedBox({0.51f, 0.27f, 0.08f}, 0.02f, 1), Finish::Gold()).At({0, 0.135f, -0.2f});
        // Reaches forward to z -0.22 while the gold reaches -0.16, which leaves a 0.06 strip of it
        // in view. Its height of 0.29 is also the workpiece's.
        model.Add(Shape::RoundedBox({0.53f, 0.29f, 0.38f}, 0.03f), Finish::Glossy(kViolet)).At({0, 0.145f, -0.41f});
        return model.Baked();
    };
    // The caramel is smaller than the bar by 0.03 at the sides and 0.035 above and below, so
    // chocolate covers it all round. No sound is set, so that field keeps its default.
    return {.name = "chocolate",
            .layers = {{bar, {}, 0.06f},
                       {Block({0, 0.1f, -0.09f}, {0.42f, 0.13f, 0.86f}, 0.03f, Finish::Glossy(kCaramel)),
                        {.interior = {.pattern = Seeds(Color::Hex(0xFFF0CF), 14, 0.7f)}}}},
            .height = 0.29f,
            .dust = {kCocoa, kCocoa, kCaramel}};
}

}  // namespace Content::Sander
