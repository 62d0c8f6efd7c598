/*
 * Models five vegetables and lists them with their leaves, skin patterns and juice colours. A body
 * starts as a profile in shares of radius and length, which AddBody scales, turns about y and lays
 * along z with its underside on the belt. Colouring and deforming functions then add ribs, creases
 * or kernels. Tuft builds the leaves separately, at the far end, from the same radius, so body and
 * leaves meet. The list stores the builders as functions, so making it builds no mesh.
 */
#include "content/hot_knife/vegetables.h"

#include "engine/geometry/model.h"

namespace Content::HotKnifeArt {
namespace {

// Radii and length are in the scene's units. The widest radius, 0.42, has to fit within the
// knife's cutting line, which reaches 0.5 to either side.
constexpr float kLength = kVegetableLength;
constexpr Color kLeaf = Color::Hex(0x4FC25A);
constexpr float kCucumberRadius = 0.33f;
constexpr float kCarrotRadius = 0.36f;
constexpr float kAubergineRadius = 0.42f;
constexpr float kCornRadius = 0.34f;
constexpr float kRadishRadius = 0.41f;

/// A body turned about y from a few (share of the radius, share of the length) points, and laid on the belt.
ModelPart& AddBody(Model& model, Contour profile, float radius, const Finish& finish, int sides = 24, int steps = 4) {
    // Scaled before the spline is drawn, so the curve is fitted to the real proportions.
    for (Vector2& point : profile) point *= Vector2(radius, kLength);
    // The quarter turn takes the profile's start to z 0 and its end to z kLength, and the lift by
    // one radius sets the body on the belt. The colouring and deforming functions still take y as
    // the length, as in the lathe.
    return model.Add(Shape::Lathe(SplineThrough(profile, steps), {.sides = sides}), finish)
        .Turned({90, 0, 0})
        .At({0, radius, 0});
}

// Radians around the body's own axis, y. Multiply it by whole numbers inside a sine or cosine, or
// the pattern will break where the angle jumps from pi to -pi.
float AngleOf(Vector3 point) {
    return std::atan2(point.z, point.x);
}

// Widens the body by a share and leaves its length alone; a negative share narrows it.
Vector3 Swollen(Vector3 point, float share) {
    return point * Vector3(1 + share, 1, 1 + share);
}

/// Leaves that fan out around the far end, each through these points relative to it.
Mesh Tuft(float radius, std::vector<Vector3> path, const std::vector<float>& radii, int count, Color color) {
    // The path is relative to this point on the body's axis, and the copies turn around it. The
    // radii needn't match the points in number: the carrot gives four for three points.
    const Vector3 end{0, radius, kLength};
    Model model;
    model.Add(Shape::TaperedTube(path, radii, {.sides = 8, .steps = 3}), Finish::Rubber(color))
        .At(end)
        .Around(Axis::Z, count, end);
    // The stalk starts 0.05 inside the body, so that no gap shows where it leaves.
    model
        .Add(Shape::TaperedTube({{0, 0, -0.05f}, {0, 0.02f, 0.15f}, {0, 0.1f, 0.3f}}, {0.08f, 0.05f, 0.06f}),
             color.Darker(0.12f))
        .At(end);
    return model.Baked(0.4f);
}

Mesh Cucumber() {
    // Eight ribs: 1 on a ridge, -1 in a groove, where the green is lightest and the body 2%
    // narrower. With 32 sides there are four to a rib, enough to show both.
    const auto rib = [](Vector3 point) { return std::cos(AngleOf(point) * 8); };
    Model model;
    AddBody(model, {{0.1f, 0}, {0.7f, 0.04f}, {0.98f, 0.16f}, {1, 0.5f}, {0.98f, 0.84f}, {0.7f, 0.96f}, {0.1f, 1}},
            kCucumberRadius, Finish(Color::White(), 0.7f), 32)
        .Colored([&](Vector3 point) { return Math::Lerp(Color::Hex(0x2B9440), Color::Hex(0x8CD45C), -rib(point)); })
        .Deformed([&](Vector3 point) { return Swollen(point, 0.02f * rib(point)); });
    return model.Merged();
}

Mesh Carrot() {
    // Rings about 0.3 apart along the length, made wavy by the angle term. The fourth power thins
    // them into creases: a sine of 0 gives 0.0625, and just its peak gives 1.
    const auto crease = [](Vector3 point) {
        return std::pow(0.5f + 0.5f * std::sin(point.y * 21 + 2 * std::sin(AngleOf(point))), 4.0f);
    };
    Model model;
    // Nine steps between points rather than four, as the creases need rings close together.
    AddBody(model, {{0.08f, 0}, {0.36f, 0.05f}, {0.6f, 0.25f}, {0.8f, 0.5f}, {0.96f, 0.75f}, {0.95f, 0.92f}, {0.2f, 1}},
            kCarrotRadius, Finish(Color::White(), 0.35f), 18, 9)
        .Colored([&](Vector3 point) { return Math::Lerp(Color::Hex(0xFF8A26), Color::Hex(0xE5611A), crease(point)); })
        .Deformed([&](Vector3 point) { return Swollen(point, -0.04f * crease(point)); });
    return model.Merged();
}

Mesh Aubergine() {
    Model model;
    // Widest at 22% of the length, then narrowing to about half by the leaves.
    AddBody(model, {{0.1f, 0}, {0.68f, 0.05f}, {1, 0.22f}, {0.92f, 0.46f}, {0.68f, 0.74f}, {0.52f, 0.93f}, {0.1f, 1}},
            kAubergineRadius, Finish::Glossy(Color::Hex(0x6A30B0)));
    return model.Merged();
}

Mesh Corn() {
    // 56 gaps between rings give 4 to each of the 14 kernels along the length; the 36 sides give 3
    // to each of the 12 around.
    constexpr int kRings = 57;
    constexpr float kKernelsAround = 12, kKernelsAlong = 14;
    Contour profile;
    for (int ring = 0; ring < kRings; ++ring) {
        const float along = ring / (kRings - 1.0f);
        // The fourth power keeps the cob nearly full for most of its length: a quarter of the way
        // along the radius is still 0.97 of the widest, and at the ends it is 0.15.
        profile.emplace_back(0.15f + 0.85f * std::sqrt(1 - std::pow(std::abs(2 * along - 1), 4.0f)), along);
    }
    // 1 in the middle of a kernel and 0 in the gaps around it. The root makes the tops broad and
    // the gaps narrow.
    const auto kernel = [](Vector3 point) {
        return std::sqrt(std::abs(std::sin(AngleOf(point) * kKernelsAround / 2) *
                                  std::sin(point.y / kLength * kKernelsAlong * Math::kPi)));
    };
    Model model;
    // One step is enough, since the profile already has its rings. Subtracting 1 from the kernel
    // sinks the gaps by up to 9% and leaves the tops at the full radius.
    AddBody(model, profile, kCornRadius, Finish(Color::White(), 0.7f), 36, 1)
        .Colored([&](Vector3 point) { return Math::Lerp(Color::Hex(0xEDA31A), Color::Hex(0xFFDF45), kernel(point)); })
        .Deformed([&](Vector3 point) { return Swollen(point, 0.09f * (kernel(point) - 1)); });
    return model.Merged();
}

Mesh Radish() {
    Model model;
    AddBody(model, {{0.04f, 0}, {0.2f, 0.07f}, {0.7f, 0.2f}, {0.97f, 0.45f}, {1, 0.7f}, {0.8f, 0.92f}, {0.2f, 1}},
            kRadishRadius, Finish(Color::White(), 0.6f))
        .Colored([](Vector3 point) {
            // The limits are distances along the body, not shares: white up to 0.2 from the near
            // end, full pink from 0.9 on.
            return Math::Lerp(Color::Hex(0xFFF7F0), Color::Hex(0xF0306E), Math::SmoothStep(0.2f, 0.9f, point.y));
        });
    return model.Merged();
}

}  // namespace

// The list is made on the first call and lives until the program ends, so references into it stay
// valid. Names must differ, because they go into the keys of the mesh cache.
const std::vector<Vegetable>& Vegetables() {
    static const std::vector<Vegetable> vegetables{
        {"cucumber",
         Cucumber,
         [] {
             return Tuft(kCucumberRadius, {{0, 0, 0}, {0, 0.08f, 0.03f}, {0, 0.15f, 0.1f}}, {0.04f, 0.06f, 0.02f}, 5,
                         Color::Hex(0xFFD84D));
         },
         {.kind = Pattern::Kind::Dots, .color = Color::Hex(0xC9F09A), .scale = 9, .coverage = 0.3f},
         Color::Hex(0xC4EC98)},
        {"carrot",
         Carrot,
         [] {
             return Tuft(kCarrotRadius, {{0, 0.04f, -0.05f}, {0, 0.1f, 0.3f}, {0, 0.26f, 0.65f}},
                         {0.04f, 0.04f, 0.11f, 0.04f}, 5, kLeaf);
         },
         {},
         Color::Hex(0xFFAB55)},
        {"aubergine",
         Aubergine,
         [] {
             // The path runs to negative z, back over the body, so these leaves form a cap instead
             // of a plume.
             return Tuft(kAubergineRadius, {{0, 0.03f, 0}, {0, 0.17f, -0.1f}, {0, 0.25f, -0.32f}},
                         {0.07f, 0.09f, 0.02f}, 6, kLeaf);
         },
         {},
         Color::Hex(0xFFF4D2)},
        {"corn",
         Corn,
         [] {
             return Tuft(kCornRadius, {{0, 0.1f, -0.05f}, {0, 0.2f, 0.2f}, {0, 0.26f, 0.6f}}, {0.08f, 0.13f, 0.02f}, 6,
                         Color::Hex(0x93D660));
         },
         {},
         Color::Hex(0xFFE873)},
        {"radish",
         Radish,
         [] {
             // The third radius is the largest, which makes the leaves broad near their ends.
             return Tuft(kRadishRadius, {{0, 0.05f, -0.05f}, {0, 0.12f, 0.3f}, {0, 0.25f, 0.7f}},
                         {0.04f, 0.05f, 0.16f, 0.07f}, 4, kLeaf);
         },
         {},
         Color::Hex(0xFF8FB3)},
    };
    return vegetables;
}

}  // namespace Content::HotKnifeArt
