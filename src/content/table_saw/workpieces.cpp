/*
 * Builds the things that can be sawn and lists each with its materials, dust colours and guide
 * line. Lathed shapes are made upright, with their length along y, and then laid along z, so their
 * profiles and colour functions still measure length in y. The log and the swiss roll start too
 * long and are sliced to length, which gives them flat ends; the others are modelled at their
 * final length. The list holds the builder functions, so a mesh is made only when build is called.
 */
#include "content/table_saw/workpieces.h"

#include "content/common/cut_face.h"
#include "engine/geometry/model.h"
#include "engine/geometry/slice.h"
#include "platform/look/palette.h"

namespace Content::TableSaw {
namespace {

constexpr float kRadius = kWidth / 2;
/// Stock that is to have sawn ends starts out this much longer at each.
constexpr float kSpare = 0.1f;
constexpr Color kPine = Color::Hex(0xF2BE7A);

/// Lays a part that was turned about y along z.
ModelPart& LaidDown(ModelPart& part, float height = kRadius) {
    // The quarter turn about x carries +y onto +z, and the lift by height sets the underside on y
    // = 0.
    return part.Turned({90, 0, 0}).At({0, height, 0});
}

Mesh WithSawnEnds(const Mesh& stock) {
    // Keeps the side the normal points to, so the spare stock below z = 0 goes.
    const Mesh trimmed = SliceMesh(stock, Plane::Through({}, Math::kForward)).positive.mesh;
    // Cuts the trimmed mesh, not the stock, or the first end would come back. The 4.3 of stock
    // ends up 4.1 long.
    return SliceMesh(trimmed, Plane::Through({0, 0, kLength}, Math::kForward)).negative.mesh;
}

Mesh RoundStock(int sides, int rings) {
    Contour profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Rings run from -0.1 to 4.2, past both trimming planes. The log needs many for its uneven
        // bark; a straight roll does with the two end ones.
        profile.emplace_back(kRadius, Math::Lerp(-kSpare, kLength + kSpare, static_cast<float>(ring) / rings));
    }
    return Shape::Lathe(profile, {.sides = sides});
}

Mesh Plank() {
    constexpr float kHeight = 0.55f;
    Model model;
    model.Add(Shape::RoundedBox({kWidth, kHeight, kLength}, 0.06f), Finish::Wood(kPine))
        .At({0, kHeight / 2, kLength / 2});
    return model.Merged();
}

Mesh Log() {
    // A wave from -1 to 1 round the trunk, whose phase wanders along the length. The angle is
    // multiplied by whole numbers, so the bark meets without a seam where atan2 jumps from pi to
    // -pi.
    const auto ridge = [](Vector3 point) {
        const float angle = std::atan2(point.z, point.x);
        return std::sin(angle * 11 + 1.6f * std::sin(point.y * 2.3f + angle * 3));
    };
    Model model;
    LaidDown(model.Add(RoundStock(44, 16), Finish::Matte(Color::White())))
        .Colored(
            [&](Vector3 point) { return Math::Lerp(Color::Hex(0x7D4C2A), Color::Hex(0xC4864C), ridge(point) + 0.6f); })
        .Deformed([&](Vector3 point) {
            // Gives 0.91 to 1.01 of the radius. The length is left alone, so the ends still reach
            // the trimming planes.
            const float swell = 0.96f + 0.035f * ridge(point) + 0.015f * std::sin(point.y * 3);
            return point * Vector3(swell, 1, swell);
        });
    return WithSawnEnds(model.Merged());
}

Mesh SwissRoll() {
    Model model;
    LaidDown(model.Add(RoundStock(28, 1), Finish::Plastic(Color::Hex(0xFF7FA6))));
    return WithSawnEnds(model.Merged());
}

Mesh Pencil() {
    // The profile and the paint share these limits, so colours change where the shape does.
    constexpr float kEraserEnd = 0.4f, kFerruleEnd = 0.75f, kPaintEnd = 3.15f, kWoodEnd = 3.75f;
    const Contour profile{{0.4f, 0},
                          {0.52f, 0.1f},
                          {0.52f, kEraserEnd},
                          {0.57f, kEraserEnd + 0.02f},
                          {0.57f, kFerruleEnd - 0.02f},
                          {kRadius, kFerruleEnd},
                          {kRadius, kPaintEnd},
                          {0.22f, kWoodEnd},
                          {0.03f, kLength}};
    const auto paint = [](Vector3 point) {
        if (point.y < kEraserEnd) return Color::Hex(0xFF8FA8);
        if (point.y < kFerruleEnd) return Palette::kSteel;
        if (point.y < kPaintEnd) return Color::Hex(0xFFC21F);
        return point.y < kWoodEnd ? Color::Hex(0xF5D3A0) : Color::Hex(0x37324F);
    };
    Model model;
    // A hexagon's flats lie cos 30°, about 0.87, of the corner radius from its axis, so this
    // height of about 0.48 is the one for resting on a flat.
    LaidDown(model.Add(Shape::Lathe(profile, {.sides = 6}), Finish()), kRadius * 0.87f).FacesColored(paint).Flat();
    return model.Merged();
}

Mesh Salami() {
    // The heights mirror about the middle, 0.8 pairing with 3.3, so they must change along with
    // kLength.
    const Contour profile{{0.2f, 0},       {0.08f, 0.16f}, {0.4f, 0.35f},  {kRadius, 0.8f}, {kRadius, 2},
                          {kRadius, 3.3f}, {0.4f, 3.75f},  {0.08f, 3.94f}, {0.2f, kLength}};
    Model model;
    LaidDown(model.Add(Shape::Lathe(profile, {.smooth = true}), Finish::Plastic(Color::Hex(0xB23049))));
    return model.Merged();
}

}  // namespace

std::vector<Workpiece> Workpieces() {
    using Kind = Pattern::Kind;
    const Pattern grain{.kind = Kind::Wood,
                        .color = Color::Hex(0xC4813F, 0.75f),
                        .scale = 6,
                        .coverage = 0.35f,
                        .origin = {0.25f, -0.2f, 0}};
    const Pattern icing{
        .kind = Kind::Stripes, .color = Color::Hex(0xFFF8EE), .scale = 2.4f, .coverage = 0.24f, .axis = {0.5f, 0, 1}};
    const Pattern fat{.kind = Kind::Dots, .color = Color::Hex(0xFFD9D2, 0.85f), .scale = 6, .coverage = 0.55f};
    const Color pale = Color::Hex(0xFFE2B0);
    return {
        {"plank", Plank, {.pattern = grain}, {.color = pale, .pattern = grain}, {kPine, pale}},
        {"log", Log, {}, CutFace("log"), {pale, kPine, Color::Hex(0x8A5630)}, Palette::kWhite},
        {"swiss-roll",
         SwissRoll,
         {.pattern = icing},
         CutFace("swiss_roll"),
         {pale, Color::Hex(0xFF7FA6), Color::White()}},
        {"pencil", Pencil, {}, CutFace("pencil"), {pale, Color::Hex(0xFFC21F), Palette::kInk}},
        {"salami",
         Salami,
         {.pattern = fat},
         CutFace("salami"),
         {Color::Hex(0xE0526A), Color::Hex(0xFFE3DE)},
         Palette::kYellow},
    };
}

}  // namespace Content::TableSaw
