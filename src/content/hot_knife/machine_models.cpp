/*
 * Models the slicing machine as five cached meshes, divided by what moves or changes its look. The
 * conveyor's frame, the column and the bowl stand still and so share one mesh, while the belt,
 * blade, glow and handle are separate. Blade and glow are cut from the same outline, so they fit
 * together. Positions are relative to the point on the belt under the blade, with sizes from the
 * header that the colliders use too.
 */
#include "content/hot_knife/machine_models.h"

#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::HotKnifeArt {
namespace {

using namespace Palette;

// Shared by the post and the handle's carriage, so that the carriage rides on the post.
constexpr float kColumnX = -1.22f;
constexpr float kHandleY = 0.36f;

// The edge is flat along y = 0 up to x 0.35, then sweeps up to the tip at (0.95, 0.46), level with
// the spine.
Contour BladeOutline() {
    return Outlines::Rounded({{-0.56f, 0}, {0.35f, 0}, {0.62f, 0.08f}, {0.82f, 0.24f}, {0.95f, 0.46f}, {-0.56f, 0.46f}},
                             0.03f);
}

void AddConveyor(Model& model) {
    // The rail is 0.12 wide around this x, so it overlaps the belt's side by 0.01 and leaves no
    // gap.
    const float sideX = kBeltSize.x / 2 + 0.05f;
    model.Add(Shape::RoundedBox({0.12f, 0.3f, kBeltSize.z + 0.04f}, 0.058f), kYellow)
        .At({sideX, -0.17f, kBeltCenter.z})
        .Mirrored(Axis::X);
    model.Add(Shape::Cylinder(0.06f, 0.06f, -1, 10), Finish::Steel())
        .Aimed(Math::kRight)
        .At({sideX + 0.06f, -0.17f, 0})
        .Repeated(7, {0, 0, 0.52f});
    // With the floor at -1.25 the leg is 1 high and ends at -0.25, inside the rail, whose
    // underside is at -0.32.
    const float legHeight = -kFloorY - 0.25f;
    model.Add(Shape::RoundedBox({0.18f, legHeight, 0.22f}, 0.05f, 1), kTeal)
        .At({sideX - 0.06f, kFloorY + legHeight / 2, 0.55f})
        .Mirrored(Axis::X)
        .Repeated(2, {0, 0, 2.2f});
    // The feet repeat the legs' x, z and spacing, so these must change together.
    model.Add(Shape::Cylinder(0.19f, 0.1f, -1, 12), Finish::Rubber(kInk))
        .At({sideX - 0.06f, kFloorY + 0.05f, 0.55f})
        .Mirrored(Axis::X)
        .Repeated(2, {0, 0, 2.2f});
}

void AddColumn(Model& model) {
    constexpr float kTop = 1.75f;
    model.Add(Shape::RoundedBox({0.6f, 0.16f, 0.7f}, 0.06f), kInk).At({kColumnX, kFloorY + 0.08f, 0.1f});
    model.Add(Shape::RoundedBox({0.42f, 1.3f, 0.46f}, 0.1f), kTeal).At({kColumnX, kFloorY + 0.72f, 0});
    // Runs from y 0 to 1.75; its foot is hidden in the teal block, which reaches up to 0.12.
    model.Add(Shape::Cylinder(0.075f, kTop, -1, 14), Finish::Steel()).At({kColumnX, kTop / 2, 0});
    model.Add(Shape::Sphere(0.13f, 14), Finish::Glossy(kCoral)).At({kColumnX, kTop, 0});
    model.Add(Shape::Cylinder(0.14f, 0.06f, -1, 16), kWhite).Aimed(Math::kForward).At({kColumnX, -0.18f, -0.24f});
    // The disc's front face is at z -0.27, so the pointer lies just in front of it.
    model.Add(Shape::Rod({0, 0, 0}, {0.07f, 0.07f, 0}, 0.016f, 6), kCoral).At({kColumnX, -0.18f, -0.275f});
}

void AddBowl(Model& model) {
    constexpr float kWall = 0.07f;
    // Pairs of radius and height, up the outside and down the inside. The inner bottom is at 0 and
    // the outer one at -0.1, which rests on the floor.
    const Contour profile{{kBowlBottomRadius, -0.1f},           {kBowlBottomRadius + 0.22f, 0.1f},
                          {kBowlRimRadius + kWall, kBowlDepth}, {kBowlRimRadius, kBowlDepth},
                          {kBowlBottomRadius + 0.16f, 0.14f},   {kBowlBottomRadius - 0.04f, 0}};
    model.Add(Shape::Lathe(profile, {.sides = 32, .rounding = 0.1f}), Finish::Glossy(Color::Hex(0xF7F5FF)))
        .At(kBowlBottom);
    model.Add(Shape::Torus(kBowlRimRadius + kWall / 2, 0.055f, 32, 8), Finish::Glossy(kBlue))
        .At(kBowlBottom + Vector3(0, kBowlDepth, 0));
}

}  // namespace

MeshPtr FrameMesh() {
    return MeshCache::Get("hot-knife/frame", [] {
        Model model;
        AddConveyor(model);
        AddColumn(model);
        AddBowl(model);
        return model.Baked(0.4f);
    });
}

// Apart from the frame, because its caller gives it a material whose pattern slides. Its top is at
// y 0.
MeshPtr BeltMesh() {
    return MeshCache::Get("hot-knife/belt", [] {
        Model model;
        model.Add(Shape::RoundedBox(kBeltSize, 0.11f, 3), Finish::Rubber(Color::Hex(0x443C78))).At(kBeltCenter);
        return model.Merged();
    });
}

MeshPtr BladeMesh() {
    return MeshCache::Get("hot-knife/blade", [] {
        Model model;
        model.Add(Shape::Extrude(BladeOutline(), 0.04f, 0.014f), Finish(kWhite, 0.8f, 0.15f));
        return model.Merged();
    });
}

MeshPtr GlowMesh() {
    return MeshCache::Get("hot-knife/glow", [] {
        const auto heat = [](Vector3 point) {
            // Follows the curved part of the edge, so that the tip glows along its rim too: at x
            // 0.95 it gives 0.45, against 0.46 in the outline.
            const float tipRise = 1.25f * std::pow(std::max(0.0f, point.x - 0.35f), 2.0f);
            const float fromEdge = Math::InverseLerp(0, 0.36f, point.y - tipRise);
            // The root makes the heat fall off fastest near the edge: 0.09 above the flat part is
            // a quarter of the way, but already half the blend from opaque yellow to orange at
            // alpha 0.35.
            return Math::Lerp(Color::Hex(0xFFF06A), Color::Hex(0xFF4A12, 0.35f), std::sqrt(fromEdge));
        };
        Model model;
        // At 0.046 against the blade's 0.04 it stands 0.003 clear of both sides, so the surfaces
        // don't fight. Colour is set by vertex, and the outline alone has none inside, hence the
        // subdividing.
        model.Add(Shape::Extrude(BladeOutline(), 0.046f, 0)).Subdivided(0.14f).Colored(heat);
        return model.Merged();
    });
}

MeshPtr HandleMesh() {
    return MeshCache::Get("hot-knife/handle", [] {
        Model model;
        model.Add(Shape::RoundedBox({0.1f, 0.3f, 0.13f}, 0.04f), Finish::Steel()).At({-0.58f, kHandleY - 0.02f, 0});
        model.Add(Shape::RoundedBox({0.55f, 0.21f, 0.14f}, 0.06f), Finish::Rubber(kInk)).At({-0.86f, kHandleY, 0});
        // Longer than the grip is thick, 0.155 against 0.14, so the ends show on both sides.
        model.Add(Shape::Cylinder(0.03f, 0.155f, -1, 8), Finish::Gold())
            .Aimed(Math::kForward)
            .At({-0.74f, kHandleY, 0})
            .Repeated(2, {-0.17f, 0, 0});
        model.Add(Shape::RoundedBox({0.32f, 0.36f, 0.32f}, 0.08f), kYellow).At({kColumnX, kHandleY, 0});
        return model.Baked(0.4f);
    });
}

}  // namespace Content::HotKnifeArt
