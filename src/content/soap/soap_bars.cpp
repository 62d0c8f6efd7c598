/*
 * Turns soap bars drawn as text into meshes, and builds the tray, the knife and a plain cube to go
 * with them. In a drawing each digit picks a colour from the layer's palette and a space leaves a
 * hole, so the layers of one bar share a shape and differ in colour. Layer sets one scored cube
 * for each digit and merges them. The public functions fetch their meshes through the cache, under
 * keys that start with "soap/".
 */
#include "content/soap/soap_bars.h"

#include "engine/geometry/model.h"
#include "platform/look/palette.h"

namespace Content::Soap {
namespace {

using namespace Palette;

constexpr Color kPink = Color::Hex(0xFF8FC0);
constexpr Color kCream = Color::Hex(0xFFF6E8);

/// A layer in one hue: the hue, a tint of it and cream.
std::vector<Color> Tints(Color hue) {
    // Three colours, so a bar with these layers may use the digits 0 to 2.
    return {hue, hue.Lighter(0.4f), kCream};
}

std::vector<Color> Melon(Color flesh) {
    // Digit 0 is the flesh, 1 the pale ring, 2 the rind and 3 the seeds.
    return {flesh, kCream, Color::Hex(0x2FB45F), kInk};
}

std::vector<Color> Bear(Color fur) {
    // Digit 0 is the fur, 1 the muzzle and belly, 2 the eyes and nose, and 3 the pink of ears and
    // paws.
    return {fur, kCream, kInk, kPink};
}

/// Square, with a chamfered top, so that the scores between neighbours show.
Mesh ScoredCube() {
    // The radius runs to a corner, so the side is 0.69 * 1.414, about 0.98 of kCubeSize. The
    // remaining sliver and the narrower top form the groove between neighbours. With four sides
    // the lathe gives a square, and the turn by 45 degrees lines it up with the grid.
    const float corner = kCubeSize * 0.69f;
    Model model;
    model.Add(Shape::Lathe({{corner, 0}, {corner, kCubeSize * 0.84f}, {corner * 0.76f, kCubeSize}}, {.sides = 4}))
        .Flat()
        .Turned({0, 45, 0});
    Mesh cube = model.Merged();
    // Darkens the foot to 0.6 and leaves the top at 1, which deepens the grooves. The cube stands
    // from 0 to kCubeSize, so the factor stays between 0 and 1.
    for (Vertex& vertex : cube.vertices) vertex.occlusion = Math::Lerp(0.6f, 1.0f, vertex.position.y / kCubeSize);
    return cube;
}

Mesh Layer(const Bar& bar, std::size_t layer) {
    const Mesh cube = ScoredCube();
    // The grid's centre in cells, so that the bar is centred on the origin. The heart, 13 wide and
    // 12 deep, gives (6, 5.5), and its first cell lies 6 cubes to the left and 5.5 towards +z. The
    // width comes from the first row: there must be one, it must not be empty, and shorter rows
    // would end up off centre.
    const Vector2 middle = Vector2(bar.rows.front().size() - 1, bar.rows.size() - 1) * 0.5f;
    Model model;
    for (std::size_t row = 0; row < bar.rows.size(); ++row) {
        for (std::size_t column = 0; column < bar.rows[row].size(); ++column) {
            const char cell = bar.rows[row][column];
            if (cell == ' ') continue;
            // A digit beyond the layer's palette makes at() throw. The layer's own index is not
            // checked, so callers must keep it below the number of layers.
            model.Add(cube, Finish(bar.layers[layer].at(cell - '0'), 0.6f))
                .At(Vector3(column - middle.x, 0, middle.y - row) * kCubeSize);
        }
    }
    return model.Merged();
}

Mesh Tray() {
    const Finish foam = Finish::Glossy(kWhite);
    Model model;
    // The inner plate is 0.03 thick and centred at -0.015, so its surface is at y = 0. The teal
    // one beneath is 0.04 wider and longer and its top is 0.01 lower, so it shows as a rim.
    model
        .Add(Shape::Slab(Outlines::Rectangle({0.5f, 0.72f}, 0.09f), 0.03f, 0.008f),
             Finish::Glossy(Color::Hex(0xF7F5FF)))
        .At({0, -0.015f, 0});
    model.Add(Shape::Slab(Outlines::Rectangle({0.54f, 0.76f}, 0.11f), 0.04f, 0.014f), kTeal).At({0, -0.03f, 0});
    // A medal, which the last layer uncovers.
    model.Add(Shape::Cylinder(0.105f, 0.003f, 0.001f, 32), kCoral);
    // Thicker than the disc it lies on, so it stands out: its top is 0.0045 above the plate, the
    // disc's 0.0015.
    model.Add(Shape::Slab(Outlines::Rounded(Outlines::Star(0.095f, 0.048f), 0.008f), 0.009f, 0.003f), kYellow);
    // The first three numbers are the place and the fourth is the radius.
    const Vector4 bubbles[] = {{-0.22f, 0, 0.33f, 0.04f},        {-0.17f, 0, 0.36f, 0.028f},
                               {-0.255f, -0.01f, 0.28f, 0.027f}, {-0.2f, 0.035f, 0.36f, 0.02f},
                               {-0.24f, -0.01f, -0.36f, 0.034f}, {-0.19f, -0.01f, -0.38f, 0.022f},
                               {-0.275f, -0.02f, -0.32f, 0.02f}};
    for (const Vector4& bubble : bubbles) model.Add(Shape::Sphere(bubble.w, 12), foam).At(Vector3(bubble));
    return model.Merged();
}

Mesh Knife() {
    const Contour blade{{-0.27f, 0}, {0.225f, 0}, {0.225f, 0.062f}, {-0.21f, 0.062f}};
    const Contour edge{{-0.275f, -0.004f}, {0.225f, -0.004f}, {0.225f, 0.016f}, {-0.256f, 0.016f}};
    Model model;
    model.Add(Shape::Slab(blade, 0.005f, 0.001f), Finish::Steel(Color::Hex(0xB9C3D8)));
    // Slightly thicker than the blade, so the bright edge shows on both faces instead of vanishing
    // inside it.
    model.Add(Shape::Slab(edge, 0.007f, 0.002f), Finish(kWhite, 0.9f, 0.4f));
    // Five slanted marks, from x = -0.15 to 0.15.
    model.Add(Shape::RoundedBox({0.004f, 0.006f, 0.05f}, 0), Color::Hex(0x7F89A6))
        .Turned({0, 40, 0})
        .At({-0.15f, 0, 0.038f})
        .Repeated(5, {0.075f, 0, 0});
    model.Add(Shape::RoundedBox({0.04f, 0.032f, 0.076f}, 0.01f), kInk).At({0.23f, 0.01f, 0.031f});
    model.Add(Shape::RoundedBox({0.25f, 0.042f, 0.082f}, 0.02f, 3), kOrange).At({0.36f, 0.016f, 0.031f});
    model.Add(Shape::RoundedBox({0.09f, 0.014f, 0.036f}, 0.006f), kInk).At({0.32f, 0.037f, 0.031f});
    // Four ribs from x = 0.296 to 0.344, centred on the dark inlay at 0.32.
    model.Add(Shape::RoundedBox({0.007f, 0.008f, 0.03f}, 0.003f, 1), kSteel)
        .At({0.296f, 0.045f, 0.031f})
        .Repeated(4, {0.016f, 0, 0});
    return model.Baked(0.4f);
}

}  // namespace

// Built on the first call and kept, so references to a bar stay valid. Within a bar the rows must
// be equally long, and each layer's palette must have a colour for each digit used. The name is
// part of the cache key of its meshes, so it must be unique.
const std::vector<Bar>& Bars() {
    // clang-format off
    static const std::vector<Bar> bars{
        {"rainbow",
         {" 00000000 ",
          "0011111100",
          "0110000110",
          "0100000010",
          "0100220010",
          "0102222010",
          "0102222010",
          "0102222010",
          "0102222010",
          "0100220010",
          "0100000010",
          "0110000110",
          "0011111100",
          " 00000000 "},
         {Tints(kCoral), Tints(kOrange), Tints(kYellow), Tints(kGreen), Tints(kViolet)}},
        {"heart",
         {"  000   000  ",
          " 01110 01110 ",
          "0122110111110",
          "0121111111110",
          "0111111111110",
          "0111111111110",
          " 01111111110 ",
          "  011111110  ",
          "   0111110   ",
          "    01110    ",
          "     010     ",
          "      0      "},
         {Tints(Color::Hex(0xFF3D68)), Tints(kViolet), Tints(kPink), Tints(kBlue), Tints(kCoral), Tints(kYellow)}},
        {"melon",
         {"    22222    ",
          "  221111122  ",
          " 21100000112 ",
          " 21000300012 ",
          "2100300030012",
          "2100000000012",
          "2103000003012",
          "2100000000012",
          "2100300030012",
          " 21000300012 ",
          " 21100000112 ",
          "  221111122  ",
          "    22222    "},
         {Melon(kCoral), Melon(kYellow), Melon(kPink), Melon(kOrange), Melon(Color::Hex(0xFF3D55))}},
        {"bear",
         {" 00     00 ",
          "0330   0330",
          "03000000030",
          " 000000000 ",
          "00020002000",
          "00020002000",
          "03001110030",
          "00011211000",
          " 000111000 ",
          "  0000000  ",
          "00001110000",
          "00011111000",
          "  0111110  ",
          " 000111000 ",
          " 030   030 "},
         {Bear(Color::Hex(0xD98E4F)), Bear(kViolet), Bear(kGreen), Bear(kYellow), Bear(kCoral)}},
    };
    // clang-format on
    return bars;
}

// The key joins name and layer, as in "soap/rainbow0", so each layer of a bar is cached on its
// own.
MeshPtr LayerMesh(const Bar& bar, std::size_t layer) {
    return MeshCache::Get("soap/" + bar.name + std::to_string(layer), [&] { return Layer(bar, layer); });
}

// One unit along each side, so an object's scale is directly its size.
MeshPtr CubeMesh() {
    return MeshCache::Get("soap/cube", [] { return Shape::RoundedBox(Vector3(1), 0); });
}

MeshPtr TrayMesh() {
    return MeshCache::Get("soap/tray", Tray);
}

MeshPtr KnifeMesh() {
    return MeshCache::Get("soap/knife", Knife);
}

}  // namespace Content::Soap
