/*
 * Builds a scene in which a knife is dragged down a bar of soap and ribbons curl off its front.
 * The mesh builders place their parts around the cut plane z = 0, and BuildScene sets the results
 * on a common stage. The knife carries both the curl deformer and the controller, while the soap
 * only lists that deformer, so knife, curl and soap are tied together by references. The
 * controller is wired last, since it needs the input, the deformer and the deformable to exist.
 */
#include "minigames/soap_slicer/soap_slicer.h"

#include "content/common/stage.h"
#include "content/prototypes/prototypes.h"
#include "engine/deform/deformers.h"
#include "engine/geometry/model.h"

namespace Content::SoapSlicer {
namespace {

using namespace MiniGame::SoapSlicer;
using namespace Palette;

// The bar stands on a block. The knife comes down in the plane z = 0 and peels off what lies in front of it.
constexpr float kBlockTop = 0.55f;
const Vector3 kBar{1.86f, 2.0f, 0.8f};
constexpr float kRibbonThickness = 0.1f;
// The number of colours also sets the number of ribbons and their width, so adding one makes all
// of them narrower.
constexpr Color kRibbons[] = {kCoral, kOrange, kYellow, kGreen, kBlue, kViolet};

/// An upright strip with rows of vertices to bend at, and a cap on top.
Mesh Ribbon(const Contour& section, float length, int rows) {
    // The strip runs from -length / 2 to length / 2 in y. More rows give a smoother curl, as
    // bending can only move vertices.
    Mesh mesh;
    const std::size_t count = section.size();
    for (int row = 0; row <= rows; ++row) {
        // One vertex more than the section has points: the last repeats the first, so that the
        // stitched grid closes round the strip. StitchGrid below must be given the same count + 1.
        for (std::size_t i = 0; i <= count; ++i) {
            const Vector2 point = section[i % count];
            mesh.vertices.push_back({.position = {point.x, length * (static_cast<float>(row) / rows - 0.5f), point.y},
                                     .normal = Math::kUp});
        }
    }
    MeshTools::StitchGrid(mesh, rows + 1, count + 1);
    MeshTools::SmoothNormals(mesh);
    // The cap is appended after the normals are smoothed, so its flat face isn't blended into the
    // sides.
    Mesh cap = Shape::Slab(section, 0.01f, 0);
    MeshTools::Transform(cap, Math::Compose({0, length / 2, 0}, {}, Vector3(1)));
    MeshTools::Append(mesh, cap);
    return mesh;
}

Mesh SoapMesh() {
    constexpr int kRows = 48;
    // Six ribbons share 1.86, so each gets 0.31. The section is 0.012 narrower, which leaves a
    // thin gap between neighbours.
    const float width = kBar.x / std::size(kRibbons);
    const Contour section = Outlines::Rectangle({width - 0.012f, kRibbonThickness}, 0.03f);
    Model model;
    // Moved back by half its depth, the bar has its front face exactly in the plane z = 0.
    model.Add(Shape::RoundedBox(kBar, 0.07f, 3), Finish(Color::Hex(0xFFA8CF), 0.5f)).At({0, kBar.y / 2, kBar.z / 2});
    for (std::size_t i = 0; i < std::size(kRibbons); ++i) {
        // The ribbons fill z from -0.102 to -0.002, just in front of the bar, so the two surfaces
        // don't flicker against each other. Their middles run from x = -0.775 to 0.775.
        const Vector3 middle{(i + 0.5f) * width - kBar.x / 2, kBar.y / 2, -kRibbonThickness / 2 - 0.002f};
        model.Add(Ribbon(section, kBar.y, kRows), Finish(kRibbons[i].Lighter(0.12f), 0.6f)).At(middle);
    }
    // The heart is turned to face along x and sits on the end of the bar, out of the ribbons' way.
    model.Add(Shape::Extrude(Outlines::Heart(0.5f), 0.06f, 0.02f), kWhite)
        .Turned({0, 90, 0})
        .At({kBar.x / 2, 1, kBar.z / 2});
    return model.Merged();
}

Mesh BoardMesh() {
    Model model;
    model.Add(Shape::RoundedBox({2.7f, 0.16f, 2.3f}, 0.07f), Finish::Wood()).At({0, 0.08f, 0.1f});
    // The block is 0.45 high with its middle at 0.325, so it reaches from 0.1, sunk into the
    // board, up to 0.55, which is kBlockTop.
    model.Add(Shape::RoundedBox({2.15f, kBlockTop - 0.1f, 1.05f}, 0.06f), Finish::Wood(Color::Hex(0xD39052)))
        .At({0, kBlockTop / 2 + 0.05f, 0.5f});
    return model.Baked();
}

Mesh SudsMesh() {
    const Vector4 bubbles[] = {{1.15f, 0.26f, -0.7f, 0.16f}, {0.95f, 0.22f, -0.88f, 0.1f}, {1.2f, 0.2f, -0.42f, 0.08f},
                               {-1.1f, 0.24f, -0.8f, 0.13f}, {-0.9f, 0.2f, -0.9f, 0.07f},  {0.55f, 2.6f, 0.5f, 0.14f},
                               {0.73f, 2.58f, 0.42f, 0.08f}};
    Model model;
    // The first three numbers of a bubble are its centre and the fourth is its radius.
    for (const Vector4& bubble : bubbles) model.Add(Shape::Sphere(bubble.w), Finish(kWhite, 1)).At(bubble);
    return model.Merged();
}

/// Its edge is the x axis.
Mesh KnifeMesh() {
    const Contour blade{{-1.3f, 0.12f}, {-1.15f, 0}, {1.12f, 0}, {1.12f, 0.56f}, {-1.3f, 0.56f}};
    // Scales the thickness by height to grind the blade: by 0.2 at the edge, where y is 0, and by
    // 1.04 at the back, where y is 0.56.
    const auto ground = [](Vector3 p) { return p * Vector3(1, 1, 0.2f + 1.5f * p.y); };
    Model model;
    model
        .Add(Shape::Extrude(Outlines::Rounded(blade, 0.05f), 0.06f, 0.012f,
                            {Outlines::Moved(Outlines::Circle(0.06f), {-1.12f, 0.4f})}),
             Finish::Steel())
        .Deformed(ground);
    model.Add(Shape::RoundedBox({0.85f, 0.26f, 0.18f}, 0.08f, 3), Finish::Glossy(kInk.Lighter(0.12f)))
        .At({1.52f, 0.43f, 0});
    model.Add(Shape::RoundedBox({0.09f, 0.3f, 0.2f}, 0.03f), Finish::Gold()).At({1.12f, 0.43f, 0});
    model.Add(Shape::Cylinder(0.04f, 0.2f, 0.01f, 10), Finish::Gold())
        .Turned({90, 0, 0})
        .At({1.38f, 0.43f, 0})
        .Repeated(2, {0.34f, 0, 0});
    return model.Baked();
}

}  // namespace

void BuildScene(SceneObject& root) {
    AddLoneStage(root,
                 {.camera = {.target = {0.15f, 1.45f, 0}, .distance = 9.4f, .pitch = 20, .yaw = -38},
                  .floorSize = 9,
                  .sunYaw = 30,
                  .sunPitch = 42},
                 Sweep(Color::Hex(0x8EDFD8)));
    const Pattern grain{
        .kind = Pattern::Kind::Wood, .color = Color::Hex(0xA8662E, 0.4f), .scale = 6, .axis = Math::kRight};
    AddMesh(root, "Board", MeshCache::Get("slicer/board", BoardMesh), {}, Share(Material{.pattern = grain}));
    const Material film{.blend = Material::Blend::Alpha, .color = kWhite.WithAlpha(0.3f), .rim = kWhite};
    AddMesh(root, "Suds", MeshCache::Get("slicer/suds", SudsMesh), {}, Share(film)).castShadows = false;

    // The soap's top is at 2.55, so the knife starts at 2.65, within the range from 0.58 to 3.05
    // that the controller gets below.
    const float top = kBlockTop + kBar.y;
    SceneObject& knife = AddMesh(root, "Knife", MeshCache::Get("slicer/knife", KnifeMesh), {0, top + 0.1f, 0}).Object();
    auto& curl = knife.Add<CurlDeformer>();
    curl.radius = 0.42f;
    curl.tightening = 0.075f;
    curl.flare = -0.07f;
    auto& soap =
        AddMesh(root, "Soap", MeshCache::Get("slicer/soap", SoapMesh), {0, kBlockTop, 0}).Object().Add<Deformable>();
    soap.deformers = {curl};

    auto& controller = knife.Add<SoapSlicerController>();
    controller._inputManager = AddTouchInput<MiniGame::PopIt::PopIt_Scripts::PopItInputManager>(
        AddPrototypeCanvas(root, "Soap Slicer", "Drag Down!", {0, -360}));
    controller._deformer = curl;
    controller._deformable = soap;
    // Stops the edge 0.03 above the block, so that the knife doesn't sink into it.
    controller._lowestY = kBlockTop + 0.03f;
    controller._highestY = top + 0.5f;
}

}  // namespace Content::SoapSlicer
