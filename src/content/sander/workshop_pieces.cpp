/*
 * Builds the meshes of a log, a pencil and a candy stick, and describes each as layers around one
 * shared axis that runs along z. The descriptions store the mesh functions without calling them,
 * so a mesh is made when a layer's `build` runs. Inner layers are thinner than the ones around
 * them, and the outermost has a setback, so it tears off ahead of the disc and bares the rest.
 * `AddTurned` does the turning here and for `Turned`, which like `Block` wraps a simple shape as a
 * layer.
 */
#include "content/sander/workpiece.h"

#include "platform/look/palette.h"

namespace Content::Sander {
namespace {

using namespace Palette;
using Kind = Pattern::Kind;

// With the axis this far up, a shape of the same radius just touches y = 0 and is 0.42 high.
constexpr float kRadius = 0.21f;
const Vector3 kAxis{0, kRadius, 0};
const Color kPaleWood = Color::Hex(0xFFE0AE);

Mesh Bark() {
    const Finish bark = Finish::Wood(Color::Hex(0xA96B3F));
    Model model;
    const Contour profile{{0.2f, kBack}, {0.215f, -0.2f}, {0.2f, 0.1f}, {0.21f, kFront - 0.01f}};
    // The points come in the lathe's own space, whose axis is y. The factor of the angle must stay
    // whole, or the ridges would break where `atan2` jumps from pi to -pi. A radius of 0.2 varies
    // between 0.193 and 0.207.
    AddTurned(model, kRadius, profile, bark, {.sides = 28, .rounding = 0.02f}).Deformed([](Vector3 p) {
        const float ridges = 1 + 0.035f * std::sin(7 * std::atan2(p.z, p.x) + 3 * p.y);
        return Vector3(p.x * ridges, p.y, p.z * ridges);
    });
    const Vector3 twigEnd{0.33f, 0.4f, 0.2f};
    model.Add(Shape::TaperedTube({{0.1f, 0.24f, 0.08f}, {0.25f, 0.3f, 0.14f}, twigEnd}, {0.075f, 0.04f}), bark);
    model.Add(Shape::Ellipsoid({0.06f, 0.014f, 0.11f}), Finish::Glossy(kGreen))
        .Turned({-35, 140, 0})
        .At(twigEnd + Vector3(0.06f, 0.07f, -0.06f));
    return model.Baked();
}

// Fits inside the bark, whose profile points never come closer to the axis than 0.2 * 0.965 =
// 0.193. It is also longer by 0.008 at the back and 0.01 at the front, so the two end faces do not
// coincide.
Mesh Heartwood() {
    Model model;
    AddTurned(model, kRadius, {{0.172f, kBack - 0.008f}, {0.172f, kFront}}, Finish::Wood(kPaleWood),
              {.rounding = 0.008f});
    return model.Merged();
}

Mesh PencilPaint() {
    Model model;
    const Contour hexagon = Outlines::Rounded(Outlines::Circle(0.235f, 6), 0.04f);
    model.Add(Shape::Extrude(hexagon, 0.5f, 0.01f), Finish::Glossy(kYellow)).At(kAxis + Vector3(0, 0, -0.14f));
    AddTurned(model, kRadius, {{0.215f, -0.5f}, {0.225f, -0.47f}, {0.21f, -0.44f}, {0.225f, -0.41f}, {0.215f, -0.37f}},
              Finish::Steel());
    // The front end is tucked 0.02 into the steel band, which starts at -0.5, so no gap shows
    // between them.
    AddTurned(model, kRadius, {{0.195f, -0.68f}, {0.195f, -0.48f}}, Finish::Rubber(Color::Hex(0xFF8FA8)),
              {.rounding = 0.07f});
    return model.Merged();
}

// The radius of 0.19 stays below the flats of the painted hexagon, at about 0.235 * cos(30°) =
// 0.203.
Mesh PencilWood() {
    Model model;
    AddTurned(model, kRadius, {{0.19f, -0.3f}, {0.19f, 0.115f}, {0.06f, 0.29f}}, Finish::Wood(kPaleWood));
    return model.Merged();
}

// At z = 0.29 it is 0.002 wider than the wood's cone, so it comes out through the wood just before
// the cone ends and leaves no hole there.
Mesh PencilLead() {
    Model model;
    AddTurned(model, kRadius, {{0.062f, -0.3f}, {0.062f, 0.29f}, {0.008f, kFront}}, Finish(kInk, 0.6f), {.sides = 16});
    return model.Merged();
}

Mesh CandyShell() {
    constexpr int kStrands = 6;
    constexpr float kTwistRadians = 4.2f;
    Model model;
    for (int strand = 0; strand < kStrands; ++strand) {
        std::vector<Vector3> path;
        for (int step = 0; step <= 8; ++step) {
            // Strands start a sixth of a turn apart and all twist by the same angle, about two
            // thirds of a turn, so their spacing stays even along the stick.
            const float angle = Math::kTau * strand / kStrands + kTwistRadians * step / 8;
            const float z = Math::Lerp(kBack + 0.06f, kFront - 0.08f, step / 8.0f);
            path.push_back(kAxis + Vector3(0.13f * std::cos(angle), 0.13f * std::sin(angle), z));
        }
        // Needs one entry for each of the `kStrands`. White at every second place keeps equal
        // colors apart, also where the last strand meets the first.
        const Color colors[] = {kWhite, kBlue, kWhite, kViolet, kWhite, kGreen};
        model.Add(Shape::Tube(path, 0.082f, {.sides = 12, .steps = 2}), Finish::Glossy(colors[strand]));
    }
    return model.Baked(0.4f);
}

Mesh CandyCore() {
    Model model;
    model.Add(Shape::Extrude(Outlines::Heart(0.2f), 0.8f, 0.01f), Finish::Glossy(kCoral))
        .At(kAxis + Vector3(0, 0, -0.1f));
    return model.Merged();
}

}  // namespace

// `Aimed` lays the lathe's upright axis along z before `At` lifts it to `axisY`. The part is
// returned so that a caller can go on shaping it, as `Bark` does.
ModelPart& AddTurned(Model& model, float axisY, Contour profile, const Finish& finish, const LatheOptions& options) {
    return model.Add(Shape::Lathe(std::move(profile), options), finish).Aimed(Math::kForward).At({0, axisY, 0});
}

std::function<Mesh()> Turned(float axisY, Contour profile, Finish finish, LatheOptions options) {
    // Captures copies, because the function is called after the arguments are gone; each call
    // builds a new mesh from them.
    return [=] {
        Model model;
        AddTurned(model, axisY, profile, finish, options);
        return model.Merged();
    };
}

std::function<Mesh()> Block(Vector3 middle, Vector3 size, float radius, Finish finish) {
    return [=] {
        Model model;
        model.Add(Shape::RoundedBox(size, radius), finish).At(middle);
        return model.Merged();
    };
}

Workpiece WoodenLog() {
    const Pattern furrows{.kind = Kind::Marble, .color = Color::Hex(0x6F4026, 0.7f), .scale = 16, .coverage = 0.4f};
    // The rings are centered on the log's own axis, and the cut face uses the same pattern as the
    // surface.
    const Pattern rings{
        .kind = Kind::Rings, .color = Color::Hex(0xD9A066), .scale = 26, .coverage = 0.3f, .origin = kAxis};
    return {.name = "log",
            .layers = {{Bark, {.pattern = furrows}, kPeeled},
                       {Heartwood, {.pattern = rings, .interior = {.pattern = rings}}}},
            .height = 0.42f,
            .dust = {kPaleWood, Color::Hex(0xF2C27F), Color::Hex(0xA96B3F)}};
}

Workpiece Pencil() {
    const Pattern grain{
        .kind = Kind::Wood, .color = Color::Hex(0xE0A868, 0.7f), .scale = 22, .origin = {0.5f, -0.2f, 0}};
    return {.name = "pencil",
            .layers = {{PencilPaint, {}, kPeeled},
                       {PencilWood, {.pattern = grain, .interior = {.pattern = grain}}},
                       {PencilLead, {}}},
            .height = 0.415f,
            .dust = {kPaleWood, kPaleWood, kYellow, kInk},
            .sound = SoundTypes::SanderSoftObject};
}

// The shell tears off only 0.04 ahead of the disc, against the 0.11 of a peel.
Workpiece CandyStick() {
    return {.name = "candy",
            .layers = {{CandyShell, {.interior = {.gloss = 0.7f}}, 0.04f}, {CandyCore, {}}},
            .height = 0.42f,
            .dust = {kWhite, kWhite, kBlue, kViolet, kGreen, kCoral},
            .sound = SoundTypes::SanderHardObject};
}

}  // namespace Content::Sander
