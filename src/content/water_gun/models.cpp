/*
 * Builds the meshes of the duck, the tub and the gun, and computes the colour of the mud. Each
 * builder gathers finished parts in a Model and merges them into one mesh, which the public
 * functions fetch through MeshCache by key. The duck also gets uvs, because it is the one to be
 * painted; MudAt works in such uvs and depends on nothing else, so the same point gets the same
 * mud.
 */
#include "content/water_gun/models.h"

#include <glm/gtc/noise.hpp>

#include "engine/base/random.h"
#include "platform/look/palette.h"

namespace Content::WaterGun {
namespace {

using namespace Palette;

Mesh Duck() {
    const Finish rubber(Color::Hex(0xFFDB2E), 0.7f);
    const Finish beak = Finish::Glossy(Color::Hex(0xFF7A2E));
    const Vector3 head(-0.33f, 0.52f, -0.03f);
    // The head's turn applies to offsets through onHead, but the beak parts repeat the 52 in their
    // own Turned, so the numbers must change together.
    const Quaternion turn = Math::AngleAxis(52, Math::kUp);
    const auto onHead = [&](Vector3 offset) { return head + turn * offset; };

    Model model;
    model.Add(Sculpture(rubber, 0.16f)
                  .Add(Field::Ellipsoid({0.03f, -0.33f, 0}, {0.8f, 0.55f, 0.52f}))
                  .Add(Field::RoundCone({0.5f, -0.25f, 0}, {0.84f, 0.24f, 0}, 0.3f, 0.08f))
                  .Add(Field::Sphere(head, 0.45f))
                  .Meshed(3000, 36));
    // The feathers shrink and step down, with x radii of 0.4, 0.34 and 0.28, and lie only on the
    // -z side, from which the duck is seen.
    for (int feather = 0; feather < 3; ++feather) {
        model.Add(Shape::Ellipsoid({0.4f - 0.06f * feather, 0.14f, 0.11f}, 18), Finish(Color::Hex(0xFFB81F), 0.7f))
            .Turned({0, -8, 14})
            .At({0.17f - 0.03f * feather, -0.16f - 0.14f * feather, -0.45f});
    }
    model.Add(Shape::Ellipsoid({0.23f, 0.08f, 0.24f}, 18), beak).Turned({8, 52, 0}).At(onHead({0, -0.07f, -0.44f}));
    model.Add(Shape::Ellipsoid({0.19f, 0.06f, 0.2f}, 18), beak).Turned({-14, 52, 0}).At(onHead({0, -0.18f, -0.4f}));
    for (const float side : {-1.0f, 1.0f}) {
        model.Add(Shape::Sphere(0.115f), Finish::Glossy(kWhite)).At(onHead({side * 0.2f, 0.13f, -0.3f}));
        // The pupil's centre is about 0.07 from that of the white, so with its own 0.07 it reaches
        // 0.14, past the white's 0.115, and shows.
        model.Add(Shape::Sphere(0.07f), Finish::Glossy(kInk)).At(onHead({side * 0.235f, 0.14f, -0.36f}));
    }
    model.Add(Shape::Sphere(0.1f), Finish::Skin(kCoral.Lighter(0.3f))).At(onHead({0.33f, -0.09f, -0.15f}));
    model
        .Add(
            Shape::Lathe({{0.24f, 0}, {0.27f, 0.12f}, {0.19f, 0.12f}, {0.17f, 0.2f}, {0, 0.23f}}, {.rounding = 0.025f}),
            kWhite)
        .Turned({0, 0, -14})
        .At(head + Vector3(0.07f, 0.36f, 0));
    model.Add(Shape::Torus(0.37f, 0.065f), kCoral).Turned({-6, 0, 8}).At(head + Vector3(0.04f, -0.38f, 0));
    Mesh mesh = model.Merged();
    // Done after merging, so that one projection covers all the parts. Points behind one another
    // along z share a uv, and so share their paint.
    MeshTools::PlanarUvs(mesh, Axis::Z);
    return mesh;
}

Mesh Tub() {
    Model model;
    // Wall, rim, water and bubbles must all use this same squash to keep fitting each other.
    const Vector3 oval(1, 1, 0.75f);
    const Contour wall{{0.75f, -0.42f}, {0.95f, -0.3f}, {1.03f, -0.02f}};
    model.Add(Shape::Lathe(wall, {.sides = 36, .smooth = true}), Finish::Glossy(kCoral)).Scaled(oval);
    model.Add(Shape::Torus(1.03f, 0.07f, 36), Finish::Glossy(kWhite)).Scaled(oval).At({0, 0.02f, 0});
    model.Add(Shape::Cylinder(1, 0.02f, 0, 36), Finish::Glossy(kBlue)).Scaled(oval);
    // The fixed seed gives the same foam at every build. An extra draw in the loop would shift the
    // bubbles after it.
    Random random(2);
    for (int bubble = 0; bubble < 22; ++bubble) {
        // Odd bubbles gather round angle 0 and even ones round pi, so the foam lies at the two
        // ends of the long axis.
        const float angle = (bubble % 2 ? 0 : Math::kPi) + random.Range(-0.7f, 0.7f);
        model.Add(Shape::Sphere(random.Range(0.07f, 0.14f), 10), Finish(kWhite, 0.4f))
            .At(Vector3(std::cos(angle), 0.06f, std::sin(angle)) * oval * random.Range(0.8f, 0.98f));
    }
    return model.Merged();
}

Mesh Gun() {
    Model model;
    const Finish green = Finish::Glossy(kGreen), orange = Finish::Glossy(kOrange);
    // The return type is spelled out because a lambda would otherwise return a copy, and Repeated
    // would then change that copy instead of the part in the model.
    const auto along = [&](Mesh shape, const Finish& finish, float y, float z) -> ModelPart& {
        return model.Add(std::move(shape), finish).Aimed(Math::kForward).At({0, y, z});
    };
    along(Shape::Cone(0.06f, 0.035f, 0.1f), orange, 0, -0.05f);
    along(Shape::Cylinder(0.045f, 0.3f), Finish::Glossy(kWhite), 0, -0.22f);
    along(Shape::Torus(0.05f, 0.018f, 16, 8), kViolet, 0, -0.14f).Repeated(3, {0, 0, -0.055f});
    along(Shape::Capsule(0.095f, 0.42f, 18), green, 0, -0.48f);
    along(Shape::Capsule(0.075f, 0.28f, 18), Finish::Glossy(kBlue), 0.14f, -0.52f);
    along(Shape::Cylinder(0.045f, 0.05f), orange, 0.14f, -0.67f);
    model.Add(Shape::Cylinder(0.05f, 0.21f), Finish::Glossy(kYellow)).Aimed(Math::kRight).At({0, 0, -0.5f});
    model.Add(Shape::RoundedBox({0.1f, 0.3f, 0.13f}, 0.045f), orange).Turned({16, 0, 0}).At({0, -0.19f, -0.61f});
    model.Add(Shape::Torus(0.07f, 0.016f, 16, 8), kViolet).Aimed(Math::kRight).At({0, -0.11f, -0.48f});
    return model.Merged();
}

}  // namespace

MeshPtr DuckMesh() {
    // The renderer, the collider and the paintable texture each ask for this mesh, and the key
    // lets them share it.
    return MeshCache::Get("water gun/duck", Duck);
}

MeshPtr TubMesh() {
    return MeshCache::Get("water gun/tub", Tub);
}

MeshPtr GunMesh() {
    return MeshCache::Get("water gun/gun", Gun);
}

Color MudAt(Vector2 uv) {
    const float patches = glm::simplex(uv * 6.0f), crumbs = glm::simplex(uv * 26.0f);
    // Broad patches weigh more than fine crumbs: patches of 0.5 with crumbs of 0 blend at 0.7.
    const Color mud = Math::Lerp(Color::Hex(0x6E4429), Color::Hex(0x94603A), 0.5f + 0.4f * patches + 0.25f * crumbs);
    // Dark clods start at 0.5 and are full from 0.6, with crumbs fraying their edges. The mud
    // thins to 0.86 alpha only where patches is low, and is opaque from -0.3 up.
    return Math::Lerp(mud, Color::Hex(0x54331F), Math::SmoothStep(0.5f, 0.6f, patches + 0.15f * crumbs))
        .WithAlpha(Math::Lerp(0.86f, 1.0f, Math::SmoothStep(-0.7f, -0.3f, patches)));
}

}  // namespace Content::WaterGun
