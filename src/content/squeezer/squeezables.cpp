#include "content/squeezer/squeezables.h"

#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::Squeezer {
namespace {

using namespace Palette;

constexpr Color kPeel = Color::Hex(0xFF8A1F);
constexpr Color kLeaf = Color::Hex(0x3DB85C);
constexpr Color kStem = Color::Hex(0x7A5230);
constexpr Color kMelonFlesh = Color::Hex(0xFF4560);
constexpr Color kMelonStripe = Color::Hex(0x17753C);

/// A slice of fruit, 1 across: a fan of flesh in a rim of skin.
Mesh Wedge(Color flesh, Color skin) {
    Model model;
    const LatheOptions fan{.sides = 12, .arc = 110};
    model.Add(Shape::Lathe({{0.62f, -0.12f}, {0.62f, 0.12f}}, fan), Finish::Glossy(flesh)).At({-0.2f, 0, -0.3f});
    model.Add(Shape::Ring({{0.62f, -0.14f}, {0.76f, -0.14f}, {0.76f, 0.14f}, {0.62f, 0.14f}}, fan), skin)
        .At({-0.2f, 0, -0.3f});
    return model.Merged();
}

Mesh OrangeMesh() {
    const auto dimpled = [](Vector3 p) {
        return p - Vector3(0, 0.09f * std::exp(-14 * (p.x * p.x + p.z * p.z)) * glm::sign(p.y), 0);
    };
    Model model;
    model.Add(Shape::Ellipsoid({0.7f, 0.67f, 0.7f}, 40), Finish(kPeel, 0.6f)).Deformed(dimpled).At({0, 0.62f, 0});
    model.Add(Shape::Rod({0, 1.15f, 0}, {0.03f, 1.32f, 0}, 0.04f), Finish::Wood(kStem));
    const auto drooping = [](Vector3 p) { return p - Vector3(0, 0.75f * p.x * p.x, 0); };
    model.Add(Shape::Ellipsoid({0.29f, 0.025f, 0.14f}), kLeaf)
        .Deformed(drooping)
        .Turned({-16, 40, -8})
        .At({0.24f, 1.29f, -0.2f});
    return model.Baked(0.4f);
}

Mesh DuckMesh() {
    const Finish rubber(Color::Hex(0xFFD21F), 0.6f), beak(Color::Hex(0xFF7A2E), 0.6f);
    const Mesh body = Sculpture(rubber, 0.12f)
                          .Add(Field::Ellipsoid({0, 0.38f, 0.05f}, {0.54f, 0.4f, 0.62f}))
                          .Add(Field::RoundCone({0, 0.45f, 0.4f}, {0, 0.78f, 0.68f}, 0.24f, 0.07f))
                          .Add(Field::Sphere({0, 1.0f, -0.18f}, 0.37f))
                          .Add(Field::Ellipsoid({0.5f, 0.44f, 0.1f}, {0.1f, 0.2f, 0.33f}).Mirrored(Axis::X), 0.03f)
                          .Meshed(3000, 40);
    Model duck;
    duck.Add(body);
    duck.Add(Shape::Ellipsoid({0.2f, 0.065f, 0.19f}), beak).Turned({12, 0, 0}).At({0, 0.95f, -0.55f});
    duck.Add(Shape::Ellipsoid({0.16f, 0.05f, 0.15f}), beak).Turned({-14, 0, 0}).At({0, 0.86f, -0.52f});
    duck.Add(Shape::Ellipsoid({0.085f, 0.105f, 0.06f}, 12), Finish::Glossy(kWhite))
        .At({0.17f, 1.11f, -0.465f})
        .Mirrored(Axis::X);
    duck.Add(Shape::Sphere(0.052f, 10), Finish::Glossy(kInk)).At({0.175f, 1.11f, -0.5f}).Mirrored(Axis::X);
    Model turned;
    turned.Add(duck.Baked(0.4f)).Turned({0, 28, 0});
    return turned.Merged();
}

Mesh WatermelonMesh() {
    const auto striped = [](Vector3 p) {
        const float wave = std::sin(9 * std::atan2(p.z, p.x) + 0.55f * std::sin(17 * p.y));
        return Math::Lerp(Color::Hex(0x7EDB62), kMelonStripe, Math::SmoothStep(-0.35f, 0.35f, wave));
    };
    Model model;
    model.Add(Shape::Ellipsoid({0.74f, 0.74f, 0.74f}, 72), Finish::Glossy(kLeaf)).Colored(striped).At({0, 0.73f, 0});
    const std::vector<Vector3> curl{{0, 1.42f, 0}, {0.03f, 1.53f, 0}, {0.15f, 1.54f, -0.04f}, {0.22f, 1.48f, -0.1f}};
    model.Add(Shape::TaperedTube(curl, {0.05f, 0.025f}), Finish::Wood(kStem));
    return model.Merged();
}

}  // namespace

Squeezable Orange() {
    const Pattern pores{.kind = Pattern::Kind::Grit, .color = Color::Hex(0xE8650C, 0.35f), .scale = 45};
    return {.mesh = MeshCache::Get("squeezer/orange", OrangeMesh),
            .material = Share(Material{.pattern = pores}),
            .height = 1.35f,
            .burstsAt = 0.52f,
            .juice = Color::Hex(0xFFAE2B),
            .piece = MeshCache::Get("squeezer/orange wedge", [] { return Wedge(Color::Hex(0xFFC23D), kPeel); })};
}

Squeezable RubberDuck() {
    return {.mesh = MeshCache::Get("squeezer/duck", DuckMesh),
            .height = 1.37f,
            .burstsAt = 0.45f,
            .survives = true,
            .juice = Color::Hex(0x5CC8FF),
            .piece = MeshCache::Get("squeezer/suds", [] { return Shape::Sphere(0.5f, 10); }),
            .pieceSize = 0.17f,
            .pieceColors = {kWhite, kSky.Lighter(0.5f)}};
}

Squeezable Watermelon() {
    return {.mesh = MeshCache::Get("squeezer/watermelon", WatermelonMesh),
            .height = 1.56f,
            .burstsAt = 0.58f,
            .juice = kMelonFlesh,
            .piece = MeshCache::Get("squeezer/melon wedge", [] { return Wedge(kMelonFlesh, kMelonStripe); }),
            .pieceSize = 0.42f};
}

}  // namespace Content::Squeezer
