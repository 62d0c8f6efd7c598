/*
 * Describes four kinds of produce as data: a function that makes the body, one that makes a seed,
 * and the places of the seeds in each part. The places are worked out when the produce is asked
 * for, while the meshes are passed on as functions to call later. Bodies and seeds share constants
 * and helpers such as CobRadius, kHalves and PodBend, so a change to one of these moves both
 * together. The player is towards negative z.
 */
#include "content/extraction/produce.h"

#include "content/cleaning/loose_pieces.h"
#include "engine/base/random.h"
#include "platform/look/palette.h"

namespace Content::Extraction {
namespace {

using namespace Palette;
using Seeds = std::vector<Produce::Seed>;

constexpr Color kLeaf = Color::Hex(0x5CC254);
constexpr Color kPith = Color::Hex(0xFFF0CF);

// The watermelon's pip does not go through here, because it also has to be scaled.
Mesh SeedShape(Mesh shape) {
    Model model;
    model.Add(std::move(shape), Finish::Glossy(kWhite));
    return model.Merged();
}

// Corn

constexpr int kKernelRows = 13;
// Also the number of sides of the cob's lathe, so kernels and sides are both 30 degrees apart.
constexpr int kKernelsRound = 12;

// Rows 0 to 12 run from z = -0.78 to 0.96. The step equals a kernel's length along z, so the rows
// meet end to end.
float RowZ(int row) {
    return -0.78f + row * 0.145f;
}

float CobRadius(float z) {
    // Widest, at 0.3, where z = -0.1; the last row, at 0.96, is down to about 0.18. Without the
    // abs, a negative base under a fractional power would give NaN.
    return 0.3f - 0.1f * std::pow(std::abs(z + 0.1f), 2.5f);
}

// The profile holds radius and height in rising order, and the finished lathe is then aimed along
// z, so its heights become the z of RowZ.
Mesh Cob() {
    Model model;
    Contour profile{{0.1f, -0.92f}};
    // Two points a row: a ridge about halfway back to the row before, then a deeper groove under
    // the kernels, which leaves sockets once they are out.
    for (int row = 0; row < kKernelRows; ++row) {
        profile.push_back({CobRadius(RowZ(row)) - 0.03f, RowZ(row) - 0.07f});
        profile.push_back({CobRadius(RowZ(row)) - 0.055f, RowZ(row)});
    }
    profile.insert(profile.end(), {{0.14f, 1.06f}, {0.04f, 1.14f}});
    model.Add(Shape::Lathe(profile, {.sides = kKernelsRound}), Finish::Matte(kPith)).Aimed(Math::kForward);
    model.Add(Shape::Rod({0, 0, -1.3f}, {0, 0, 1.3f}, 0.03f), Finish::Steel());
    model.Add(Shape::Ellipsoid({0.14f, 0.03f, 0.26f}, 12), Finish(kLeaf, 0.4f))
        .Turned({52, 0, 0})
        .At({0, 0.24f, -1})
        .Around(Axis::Z, 6);
    return model.Merged();
}

// Pomegranate

constexpr float kHalfRadius = 0.56f;
// The height of the cut face. The pith's rim, the inner walls, the arils and the spoon's work
// height are all measured from it.
constexpr float kHalfHeight = 0.42f;
// One part of seeds is made for each entry, in this order.
const Vector3 kHalves[] = {{-0.28f, 0, 0.58f}, {0.28f, 0, -0.5f}};

Mesh PomegranateHalves() {
    const Finish skin = Finish::Glossy(Color::Hex(0xE23A4E));
    const Contour shell{{0.16f, 0}, {0.42f, 0.12f}, {0.54f, 0.28f}, {kHalfRadius, kHalfHeight}};
    const Contour pith{
        {0.48f, 0.3f}, {0.525f, kHalfHeight + 0.02f}, {0.47f, kHalfHeight + 0.025f}, {0.43f, kHalfHeight + 0.004f}};
    Model model;
    for (const Vector3& middle : kHalves) {
        model.Add(Shape::Lathe(shell, {.sides = 32, .smooth = true}), skin).At(middle);
        model.Add(Shape::Lathe(pith, {.sides = 32}), Finish::Matte(kPith)).At(middle);
        // A wall 0.48 long with its middle 0.24 out reaches from the centre of the half almost to
        // the rim.
        model.Add(Shape::RoundedBox({0.035f, 0.04f, 0.48f}, 0.015f, 1), Finish::Matte(kPeach))
            .At(middle + Vector3(0, kHalfHeight + 0.005f, 0.24f))
            .Around(Axis::Y, 6, middle);
        // The crown points across to the side where the other half is not: for the half at x =
        // -0.28 this is about (0.85, 0, 0.53).
        const Vector3 outward = glm::normalize(Vector3(-middle.x, 0, middle.z * 0.3f));
        for (const float spread : {-28.0f, 0.0f, 28.0f}) {
            const Vector3 direction = Math::AngleAxis(spread, Math::kUp) * outward;
            model.Add(Shape::Cone(0.08f, 0.015f, 0.24f, 0.01f, 8), skin)
                .Aimed(direction)
                .At(middle + outward * 0.5f + direction * 0.12f + Vector3(0, 0.34f, 0));
        }
    }
    return model.Merged();
}

// Watermelon

constexpr float kSliceRadius = 0.8f;
constexpr float kSliceHeight = 0.26f;
/// The middles of the slices' straight edges; each curves towards the player.
const Vector3 kSlices[] = {{-0.06f, 0, 0.98f}, {0.06f, 0, -0.04f}};

Mesh MelonSlices() {
    Model model;
    // Makes one half disc of 25 outline points, lifted by half its height to stand on the board.
    const auto band = [&](Vector3 middle, float radius, float height, const Finish& finish) {
        Contour outline;
        // Moves the straight edge of the inner bands slightly back, by 0.0044 for the flesh, so
        // that the flesh and not the rind shows on the cut side.
        const float back = 0.04f * (kSliceRadius - radius);
        for (int step = 0; step <= 24; ++step)
            outline.push_back(
                {radius * std::cos(Math::kPi * step / 24), back - radius * std::sin(Math::kPi * step / 24)});
        model.Add(Shape::Slab(outline, height, 0.02f), finish).At(middle + Vector3(0, height / 2, 0));
    };
    for (const Vector3& middle : kSlices) {
        // Each band is narrower but 0.01 higher than the one before, so the inner ones show on top
        // and no two tops share a plane.
        band(middle, kSliceRadius, kSliceHeight - 0.02f, Finish::Glossy(Color::Hex(0x25944F)));
        band(middle, kSliceRadius - 0.055f, kSliceHeight - 0.01f, Finish::Matte(Color::Hex(0xDDF5B8)));
        band(middle, kSliceRadius - 0.11f, kSliceHeight, Finish(Color::Hex(0xFF3D55), 0.2f));
    }
    return model.Merged();
}

// Peas

constexpr int kPeasInPod = 9;
// The pods stand 0.54 apart and, like the halves and slices, give one part each in this order.
const Vector3 kPods[] = {{-0.54f, 0, 0.12f}, {0, 0, -0.04f}, {0.54f, 0, 0.12f}};

/// How far a pod has curved to the side at `z`.
float PodBend(float z) {
    // The sine is odd, so the two ends bend to opposite sides. The bend is greatest near z = 0.71,
    // just before the outermost peas at 0.78.
    return 0.1f * std::sin(z * 2.2f);
}

Mesh Pods() {
    // Squeezes the round lathe into a narrow boat. The bend is taken at the stretched z, the same
    // measure in which the peas are placed, so they follow the pod.
    const auto shaped = [](Vector3 p) { return Vector3(p.x * 0.235f + PodBend(p.z * 1.05f), p.y, p.z * 1.05f); };
    const Contour boat{{0.5f, 0}, {0.9f, 0.08f}, {1, 0.2f}, {0.93f, 0.22f}, {0.8f, 0.11f}, {0.4f, 0.07f}};
    Model model;
    for (const Vector3& middle : kPods) {
        model.Add(Shape::Lathe(boat, {.sides = 36}), Finish(kLeaf, 0.45f))
            .Colored([](Vector3 p) {
                // These limits are in the measure of the round lathe, before it is squeezed. The
                // point at radius 0.8 and height 0.11 is pale inside, while the one at 0.9 and
                // 0.08 is too far out and stays dark.
                return p.y > 0.06f && std::hypot(p.x, p.z) < 0.85f ? Color::Hex(0xDDF5B8) : kLeaf.Darker(0.2f);
            })
            .Deformed(shaped)
            .At(middle);
        model
            .Add(Shape::TaperedTube({{0.07f, 0.18f, 1}, {0.06f, 0.24f, 1.14f}, {-0.06f, 0.27f, 1.2f}}, {0.05f, 0.022f}),
                 kLeaf.Darker(0.3f))
            .At(middle);
    }
    return model.Merged();
}

}  // namespace

// All 156 kernels form a single part, since the cob turns to bring them round to the knife.
Produce Corn() {
    Random random(3);
    Seeds kernels;
    for (int index = 0; index < kKernelRows * kKernelsRound; ++index) {
        // The whole-number division gives the row. The angle below needs no remainder, as full
        // turns cancel out: index 15 is in row 1 at 450 degrees, which is 90.
        const float z = RowZ(index / kKernelsRound);
        const Quaternion turn = Math::AngleAxis(360.0f * index / kKernelsRound, Math::kForward);
        const Color color = Math::Lerp(Color::Hex(0xFFB81F), Color::Hex(0xFFDD45), random.Value());
        // Turning about z leaves z as it is, and using the same turn as the rotation makes the
        // kernel's own up point away from the axis.
        kernels.push_back({turn * Vector3(0, CobRadius(z), z), turn, color});
    }
    // The axis lies at 0.48 and the widest radius is 0.3, so the knife works at 0.78, level with
    // the top of the cob there.
    return {.name = "corn",
            .tool = Produce::Tool::Knife,
            .workHeight = 0.78f,
            .origin = {0, 0.48f, 0},
            .turns = true,
            .body = Cob,
            .seed =
                [] {
                    return SeedShape(Shape::RoundedBox({0.16f, 0.14f, 0.145f}, 0.055f, 1));
                },
            .seedRadius = 0.06f,
            .juice = kPith,
            .parts = {kernels}};
}

Produce Pomegranate() {
    constexpr int kArils = 52;
    Random random(5);
    std::vector<Seeds> parts;
    for (const Vector3& middle : kHalves) {
        Seeds& arils = parts.emplace_back();
        for (int index = 0; index < kArils; ++index) {
            const Vector2 spot = InDisc(index, kArils);
            const Vector3 place(spot.x, 0, spot.y);
            // The arils form a low dome: 0.07 above the cut face in the middle, falling by 0.04
            // for each unit of the spot's distance.
            arils.push_back({middle + place * 0.44f + Math::kUp * (kHalfHeight + 0.07f - 0.04f * glm::length(place)),
                             Math::LookRotation(place),
                             Math::Lerp(Color::Hex(0xC20F3C), Color::Hex(0xFF3358), random.Value())});
        }
    }
    return {.name = "pomegranate",
            .tool = Produce::Tool::Spoon,
            .workHeight = kHalfHeight + 0.1f,
            .body = PomegranateHalves,
            .seed =
                [] {
                    return SeedShape(Shape::Ellipsoid({0.058f, 0.066f, 0.068f}, 10));
                },
            .seedRadius = 0.05f,
            .juice = Color::Hex(0xFF3358),
            .parts = parts};
}

Produce Watermelon() {
    std::vector<Seeds> parts;
    for (const Vector3& middle : kSlices) {
        Seeds& pips = parts.emplace_back();
        // Three arcs of 3, 6 and 9 pips, all within the flesh's radius of 0.69. Only the first
        // entry has to name std::pair; the others take its type.
        for (const auto& [radius, count] : {std::pair{0.2f, 3}, {0.39f, 6}, {0.57f, 9}}) {
            for (int index = 0; index < count; ++index) {
                // Spreads the pips over 98 to 262 degrees, 8 short of the straight edge at both
                // ends, with 180 towards the player. The half step centres them: three pips come
                // to about 125, 180 and 235.
                const Quaternion turn = Math::AngleAxis(98 + 164 * (index + 0.5f) / count, Math::kUp);
                pips.push_back({middle + turn * Vector3(0, kSliceHeight + 0.005f, radius), turn, Color::Hex(0x35222E)});
            }
        }
    }
    const auto pip = [] {
        Model model;
        // The thin end is at negative z, so once turned, each pip points to the middle of the
        // slice's straight edge.
        model.Add(Shape::TaperedTube({{0, 0, -0.04f}, {0, 0, 0.025f}}, {0.016f, 0.042f}), Finish::Glossy(kWhite))
            .Scaled({1, 0.6f, 1});
        return model.Merged();
    };
    return {.name = "watermelon",
            .tool = Produce::Tool::Knife,
            .workHeight = kSliceHeight + 0.03f,
            .body = MelonSlices,
            .seed = pip,
            .seedRadius = 0.03f,
            .juice = kCoral.Lighter(0.2f),
            .parts = parts};
}

Produce Peas() {
    Random random(7);
    std::vector<Seeds> parts;
    for (const Vector3& middle : kPods) {
        Seeds& peas = parts.emplace_back();
        for (int index = 0; index < kPeasInPod; ++index) {
            // The division gives 4, so the peas run from -0.78 to 0.78 with the fifth in the
            // middle. The step is a little less than a pea's width of 0.216, so neighbours touch.
            const float z = (index - kPeasInPod / 2) * 0.195f;
            peas.push_back({middle + Vector3(PodBend(z), 0.19f, z),
                            {},
                            Math::Lerp(Color::Hex(0x6FD62E), Color::Hex(0x9BE83F), random.Value())});
        }
    }
    return {.name = "peas",
            .tool = Produce::Tool::Spoon,
            .workHeight = 0.26f,
            .body = Pods,
            .seed = [] { return SeedShape(Shape::Sphere(0.108f, 14)); },
            .seedRadius = 0.06f,
            .juice = Color::Hex(0xDDF5B8),
            .parts = parts};
}

}  // namespace Content::Extraction
