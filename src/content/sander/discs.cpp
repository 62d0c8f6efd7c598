/*
 * Models the sanding discs and offers two of them as skins. PrintOn adds a disc's raised print and
 * returns the colour beneath it; DiscMesh then lays a body of that colour behind the print and
 * merges the two. AddDisc puts the cached mesh on a spindle, and the show pieces of OfferDiscs are
 * made with AddDisc as well, so a disc has the same look in both places.
 */
#include "content/sander/discs.h"

#include "content/common/skins.h"
#include "content/common/stage.h"
#include "engine/geometry/model.h"

namespace Content::Sander {
namespace {

using namespace Palette;

constexpr float kRadius = 0.7f;
constexpr int kPrice = 400;

/// Prints a flat shape on the disc; a higher `coat` lies over a lower.
ModelPart& Print(Model& model, const Contour& shape, Color color, int coat = 1) {
    // Thickness grows with the coat, 0.003 for the first and 0.006 for the second, so overlapping
    // prints do not end in the same plane.
    return model.Add(Shape::Extrude(shape, 0.003f * coat, 0), Finish::Matte(color));
}

Contour Spot(Vector2 middle, float radius) {
    return Outlines::Moved(Outlines::Circle(radius, radius > 0.2f ? 40 : 14), middle);
}

/// A band between two spirals, each of which runs from one radius to another over `degrees`.
Contour Swirl(float degrees, Vector2 innerRadii, Vector2 outerRadii) {
    constexpr int kSteps = 14;
    Contour band;
    // Steps 0 to 14 follow the outer spiral with t from 0 to 1; steps 15 to 29 come back along the
    // inner one from 1 to 0. The outline thus closes without crossing itself.
    for (int step = 0; step < 2 * (kSteps + 1); ++step) {
        const bool outer = step <= kSteps;
        const float t = static_cast<float>(outer ? step : 2 * kSteps + 1 - step) / kSteps;
        const Vector2 radii = outer ? outerRadii : innerRadii;
        band.push_back(Math::Lerp(radii.x, radii.y, t) *
                       Vector2(std::cos(glm::radians(degrees * t)), std::sin(glm::radians(degrees * t))));
    }
    return band;
}

/// Every disc has some print, which shows that it turns. Returns the colour beneath it.
Color PrintOn(Model& model, Disc disc) {
    switch (disc) {
        case Disc::Ruby:
        case Disc::Sapphire: {
            const Color grit = Color::Hex(disc == Disc::Ruby ? 0xE8553F : 0x3D7BE0);
            Print(model, Swirl(58, Vector2(0.56f), Vector2(0.6f)), grit.Lighter(0.5f)).Around(Axis::Z, 3);
            Print(model, Swirl(58, Vector2(0.38f), Vector2(0.42f)), grit.Lighter(0.5f)).Around(Axis::Z, 2);
            return grit;
        }
        case Disc::Lollipop:
            Print(model, Swirl(170, {0.05f, 0.66f}, {0.19f, 0.69f}), kWhite).Around(Axis::Z, 4);
            return Color::Hex(0xFF6FAE);
        case Disc::Pizza:
            Print(model, Spot({}, 0.6f), kYellow);
            Print(model, Spot({0.44f, 0}, 0.1f), Color::Hex(0xE8433F), 2).Around(Axis::Z, 6);
            Print(model, Spot({0.23f, 0.13f}, 0.045f), kGreen.Darker(0.2f), 2).Around(Axis::Z, 6);
            return Color::Hex(0xDD9548);
        case Disc::Bullseye:
            // Radii shrink from 0.57 to 0.18 while the coat rises from 1 to 4, so the smaller
            // rings lie over the larger.
            for (int ring = 1; ring <= 4; ++ring)
                Print(model, Spot({}, kRadius - 0.13f * ring), ring % 2 ? kWhite : kCoral, ring);
            Print(model, Spot({0.635f, 0}, 0.035f), kYellow).Around(Axis::Z, 4);
            return kCoral;
        // Its print follows the switch, so this path returns a colour too.
        case Disc::Galaxy: break;
    }
    Print(model, Swirl(150, {0.08f, 0.62f}, {0.26f, 0.65f}), kViolet).Around(Axis::Z, 2);
    Print(model, Outlines::Moved(Outlines::Star(0.09f, 0.04f), {0.5f, 0.1f}), kYellow, 2).Around(Axis::Z, 5);
    return Color::Hex(0x3B2C85);
}

Mesh DiscMesh(Disc disc) {
    Model model;
    const Color grit = PrintOn(model, disc);
    // The body is 0.05 deep and centred at z 0.025, so its front lies at z 0, where the prints
    // are.
    model.Add(Shape::Cylinder(kRadius, 0.05f, 0.012f, 48), Finish::Matte(grit))
        .Aimed(Math::kForward)
        .At({0, 0, 0.025f});
    model.Add(Shape::Cylinder(0.09f, 0.016f, 0.005f), Finish::Steel()).Aimed(Math::kForward);
    return model.Merged();
}

}  // namespace

SceneObject& AddDisc(SceneObject& spindle, Disc disc) {
    const MeshPtr mesh = MeshCache::Get("sander/disc " + EnumName(disc), [disc] { return DiscMesh(disc); });
    const Pattern grains{.kind = Pattern::Kind::Grit, .color = kInk.WithAlpha(0.17f), .scale = 150};
    return AddMesh(spindle, "Disc", mesh, {}, Share(Material{.pattern = grains})).Object();
}

namespace {

Template<SceneObject> ShowPiece(Disc disc) {
    return [disc](SceneObject& root) -> SceneObject& {
        // Back to back, so that it has a face however it is turned.
        for (const float side : {1.0f, -1.0f}) {
            // Scaled to 1 across. Side 1 gives a yaw of 0 at z -0.03, side -1 a yaw of 180 at z
            // 0.03; a scaled body is about 0.036 deep, so the backs overlap and leave no gap.
            AddDisc(root, disc)
                .SetLocalScale(0.5f / kRadius)
                .SetLocalEulerAngles({0, 90 - 90 * side, 0})
                .SetLocalPosition({0, 0, -0.03f * side});
        }
        return root;
    };
}

}  // namespace

void OfferDiscs(MiniGameManager& manager, Disc first, Disc second) {
    manager.ObjectPrizeForSashimiWithMoney = kPrice;
    for (const Disc disc : {first, second}) {
        // Ruby becomes "skins/disc_ruby.svg": the first letter alone is lowered.
        std::string file = EnumName(disc);
        file[0] = static_cast<char>(std::tolower(file[0]));
        OfferSkin(manager, EnumName(disc) + " Disc", "skins/disc_" + file + ".svg", ShowPiece(disc));
    }
}

}  // namespace Content::Sander
