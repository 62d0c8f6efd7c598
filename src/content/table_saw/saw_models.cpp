/*
 * Builds the saw's two meshes from simple shapes, around an origin on the table top. Top, fence
 * and cabinet are merged into one still mesh, while the blade is its own mesh, centred on its
 * axle, so that it can spin. The table and fence constants also size the colliders in
 * table_saw.cpp, so both change together.
 */
#include "content/table_saw/saw_models.h"

#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::TableSaw {
namespace {

using namespace Palette;

void AddTop(Model& model) {
    const Vector3 level{kTableCenter.x, 0, kTableCenter.z};
    model.Add(Shape::RoundedBox(kTableSize - Vector3(0.3f, 0, 0.3f), 0.06f), Finish(Color::Hex(0x5A6FA8), 0.4f))
        .At(kTableCenter);
    model.Add(Shape::Slab(Outlines::Rectangle({kTableSize.x, kTableSize.z}, 0.4f), 0.44f, 0.12f), kYellow)
        .At(level - Vector3(0, 0.25f, 0));
    // Stripes one cut length apart, from z -0.85 to -4.25, just inside the edge at -4.3.
    model.Add(Shape::RoundedBox({kTableSize.x - 0.5f, 0.012f, 0.035f}, 0), Color::Hex(0x7C90C6))
        .At({level.x, 0, -kFenceGap})
        .Repeated(5, {0, 0, -kFenceGap});
    // The throat plate, and the line on which the blade will cut.
    model.Add(Shape::Slab(Outlines::Rectangle({3.7f, 0.8f}, 0.38f), 0.04f, 0.01f), kCoral);
    // The blade crosses the table top over about 2.97, so a slot of 3.15 leaves some 0.09 at each
    // end.
    model.Add(Shape::RoundedBox({3.15f, 0.05f, 0.17f}, 0), Finish::Matte(kInk));
    model.Add(Shape::RoundedBox({0.2f, 0.014f, 0.06f}, 0), kWhite).At({-2.1f, 0, 0}).Repeated(7, {-0.35f, 0, 0});
    for (const float x : {-4.15f, 1.85f}) {
        model.Add(Shape::Cylinder(0.12f, 0.05f, -1, 10), Finish::Steel()).At({x, 0, -3.9f}).Repeated(2, {0, 0, 4.9f});
    }
}

// The centre lies half the fence's depth beyond kFenceGap, which puts the face at z 0.85.
void AddFence(Model& model) {
    model.Add(Shape::RoundedBox(kFenceSize, 0.07f), kOrange).At(kFenceCenter);
    const Vector3 top = kFenceCenter + Vector3(0, kFenceSize.y / 2, 0);
    model.Add(Shape::RoundedBox({0.03f, 0.012f, 0.14f}, 0), kInk)
        .At(top + Vector3(-0.7f, 0, -0.05f))
        .Repeated(9, {0.25f, 0, 0});
    model.Add(Shape::Slab(Outlines::Gear(0.22f, 0.17f, 6), 0.16f, 0.02f), kInk).At(top + Vector3(-1.15f, 0.1f, 0));
}

void AddCabinet(Model& model) {
    const Vector3 middle{kTableCenter.x, -1.05f, kTableCenter.z};
    const Vector3 size{kTableSize.x - 0.6f, 1.4f, kTableSize.z - 0.7f};
    const Vector3 front = middle - Vector3(size.x / 2, 0.1f, 0);
    model.Add(Shape::RoundedBox(size, 0.25f), kTeal).At(middle);
    // Two repeats multiply into four feet, which stand on kFloorY and reach 0.15 up into the
    // cabinet.
    model.Add(Shape::Cylinder(0.36f, 0.4f, -1, 12), Finish::Rubber(kInk))
        .At({front.x + 0.5f, kFloorY + 0.2f, middle.z - 1.9f})
        .Repeated(2, {0, 0, 3.8f})
        .Repeated(2, {size.x - 1, 0, 0});
    model.Add(Shape::RoundedBox({0.14f, 0.7f, 1.4f}, 0.06f, 1), kWhite).At(front + Vector3(0, 0, 1.3f));
    model.Add(Shape::Cylinder(0.22f, 0.3f, -1, 14), kGreen).Aimed(Math::kRight).At(front + Vector3(-0.05f, 0, 1.62f));
    model.Add(Shape::Cylinder(0.22f, 0.3f, -1, 14), kCoral).Aimed(Math::kRight).At(front + Vector3(-0.05f, 0, 0.98f));
    model.Add(Shape::RoundedBox({0.06f, 0.6f, 0.12f}, 0.03f, 1), kInk).At(front).Repeated(7, {0, 0, -0.28f});
}

Mesh Blade() {
    constexpr int kTeeth = 22;
    Contour rim;
    // Angles count in teeth, so 1 is a 22nd of a turn.
    const auto add = [&](float teeth, float radius) {
        const float angle = teeth * Math::kTau / kTeeth;
        rim.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    };
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        add(tooth, kBladeRadius - 0.22f);
        add(tooth + 0.35f, kBladeRadius - 0.08f);
        // Past 1, where the next tooth starts, so the tip overhangs the gap and the tooth is
        // hooked.
        add(tooth + 1.05f, kBladeRadius);
    }
    Model model;
    model.Add(Shape::Extrude(rim, 0.08f, 0.008f), Finish(Color::Hex(0xEDF1F8), 0.85f, 0.45f));
    // Each part is thicker than the one it lies on, 0.08, 0.1, then 0.12, so it shows on both
    // sides.
    model.Add(Shape::Cylinder(0.72f, 0.1f, 0.01f, 24), kCoral).Aimed(Math::kForward);
    model.Add(Shape::Cylinder(0.42f, 0.12f, 0.01f, 16), kInk).Aimed(Math::kForward);
    model.Add(Shape::Cylinder(0.1f, 0.09f, 0, 8), kInk).Aimed(Math::kForward).At({1, 0, 0}).Around(Axis::Z, 6);
    return model.Merged();
}

}  // namespace

MeshPtr TableMesh() {
    // Workpieces share this key prefix, so none may be named "table" or "blade".
    return MeshCache::Get("table-saw/table", [] {
        Model model;
        AddTop(model);
        AddFence(model);
        AddCabinet(model);
        return model.Merged();
    });
}

MeshPtr BladeMesh() {
    return MeshCache::Get("table-saw/blade", Blade);
}

}  // namespace Content::TableSaw
