/*
 * Checks modelling and slicing by measuring the meshes they make: whether they are closed, which
 * way they face and how much they enclose. One list of named solids feeds both the shape test and
 * a slicing test, so a solid added there is also cut by four planes. The last test checks
 * distances to a segment with plain numbers.
 */
#include "engine/geometry/model.h"
#include "engine/geometry/slice.h"
#include "support/engine_fixture.h"

namespace {

using namespace MeshTools;
using Math::kPi;

struct Solid {
    const char* name;
    Mesh mesh;
    /// Of the ideal shape; 0 where there is no simple figure.
    float volume = 0;
};

std::vector<Solid> Solids() {
    // Once moved, the box starts at x = 0.1 and the bend only pushes it outwards, so its mirror
    // image never touches it. The bend slides each level of y sideways, which keeps the volume.
    Model bent;
    bent.Add(Shape::RoundedBox({1, 1, 1}, 0.1f), Finish::Wood())
        .Subdivided(0.3f)
        .Deformed([](Vector3 p) { return p + Vector3(p.y * p.y, 0, 0); })
        .At({0.6f, 0, 0})
        .Mirrored(Axis::X);
    Sculpture face(Finish::Skin(), 0.1f);
    face.Add(Field::Ellipsoid({}, {1, 0.8f, 0.9f}))
        .Add(Field::RoundCone({0.5f, 0, 0}, {1.2f, 1, 0}, 0.3f, 0.15f).Mirrored(Axis::X), Color::Black())
        .Carve(Field::Box({0, 0, -1}, {0.8f, 0.4f, 0.8f}, 0.1f).Turned({0, 0, 20}), Finish::Gold())
        .Stain(Field::Sphere({0.6f, 0.4f, -0.4f}, 0.5f), Finish::Steel());
    const std::vector<Contour> holes{Outlines::Moved(Outlines::Rectangle({0.5f, 0.5f}), {0.5f, 0}),
                                     Outlines::Moved(Outlines::Rectangle({0.5f, 0.5f}), {-0.5f, 0})};
    // The figures are those of the ideal formulas: the torus has 2π² · 1 · 0.25² = 1.234, and the
    // cup 2π less a bore of π · 0.8² · 1.8, which is 2.66. The wholly rounded box asks for a
    // radius of 5 but gets half its side, so it is a ball of radius 1.
    return {
        {"box", Shape::RoundedBox({1, 2, 3}, 0), 6},
        {"rounded box", Shape::RoundedBox({1, 2, 3}, 0.1f), 5.95f},
        {"wholly rounded box", Shape::RoundedBox({2, 2, 2}, 5, 3), 4.19f},
        {"ellipsoid", Shape::Ellipsoid({1, 2, 0.5f}, 24), 4.19f},
        {"cylinder", Shape::Cylinder(1, 2), 2 * kPi},
        {"cone", Shape::Cone(1, 0, 3, 0.02f), kPi},
        {"capsule", Shape::Capsule(1, 4, 24), 2 * kPi + 4.19f},
        {"torus", Shape::Torus(1, 0.25f, 24, 16), 1.234f},
        {"arc", Shape::Torus(1, 0.25f, 24, 16, 180), 0.617f},
        {"cup", Shape::Lathe({{1, -1}, {1, 1}, {0.8f, 1}, {0.8f, -0.8f}}, {.rounding = 0.05f}), 2.66f},
        {"vase wedge", Shape::Lathe({{0, 1}, {0.4f, 0.7f}, {0.9f, 0}, {0.5f, -1}}, {.smooth = true, .arc = 250})},
        {"plate with holes", Shape::Slab(Outlines::Rectangle({2, 1}), 1, 0.02f, holes), 1.5f},
        {"gear", Shape::Extrude(Outlines::Gear(1, 0.8f, 9), 0.4f, 0, {Outlines::Circle(0.3f)})},
        {"star", Shape::Extrude(Outlines::Rounded(Outlines::Star(1, 0.5f), 0.08f), 0.3f, 0.06f)},
        {"heart", Shape::Extrude(Outlines::Heart(1), 0.3f, 0.05f)},
        {"hook",
         Shape::TaperedTube({{0, 1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 1}}, {0.2f, 0.05f}, {.roundEnds = false})},
        {"mirrored and bent", bent.Baked(), 1.95f},
        {"sculpted ring", Sculpture().Add(Field::Torus({}, 1, 0.25f)).Meshed(), 1.234f},
        {"sculpted face", face.Meshed()},
    };
}

/// The share of the surface whose normals disagree with its winding.
float ShareFacingWrong(const Mesh& mesh) {
    float wrong = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const Vector3 face = FaceNormal(mesh, i - i % 3);
        const Vector3 normal = mesh.vertices[mesh.indices[i]].normal;
        // Each corner stands for a third of its triangle; the 6 takes FaceNormal's length to be
        // twice the area, as a cross product's is. The condition is negated so that a NaN normal,
        // which fails every comparison, counts as wrong.
        if (!(glm::dot(face, normal) > 0 && std::abs(glm::length(normal) - 1) < 1e-3f)) wrong += glm::length(face) / 6;
    }
    return wrong / SurfaceArea(mesh);
}

TEST(ModellingKit, EveryShapeIsClosedFacesOutwardAndHasItsVolume) {
    for (const auto& [name, mesh, volume] : Solids()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_GT(Volume(mesh), 0);
        EXPECT_LT(ShareFacingWrong(mesh), 1e-3f);
        if (volume > 0) {
            EXPECT_NEAR(Volume(mesh), volume, 0.06f * volume);
        }
    }
    EXPECT_EQ(ShareFacingWrong(Shape::Grid({1, 1}, 2, 3)), 0);
}

TEST(ModellingKit, APartIsTurnedThenMovedThenCopiedInAnyOrderOfCalls) {
    Model model;
    // Turned, the box is 2 wide and 1 high; moved, it spans x from 4 to 6, with its copy around y
    // at -6 to -4. Three copies 2 apart reach from y = -0.5 to 4.5. Moving before turning would
    // put it on the y axis instead.
    model.Add(Shape::RoundedBox({1, 2, 1}, 0))
        .Around(Axis::Y, 2)
        .At({5, 0, 0})
        .Turned({0, 0, 90})
        .Repeated(3, {0, 2, 0});
    const Bounds bounds = model.Merged().ComputeBounds();
    EXPECT_THAT(bounds.min, IsNear(Vector3(-6, -0.5f, -0.5f), 1e-4f));
    EXPECT_THAT(bounds.max, IsNear(Vector3(6, 4.5f, 0.5f), 1e-4f));
}

TEST(ModellingKit, ASculptureKeepsToItsBudgetWithItsColoursInPlace) {
    const Mesh mesh =
        Sculpture().Add(Field::Sphere({}, 1)).Stain(Field::Box({0, 1, 0}, {4, 1, 4}), Color::Black()).Meshed(500);
    EXPECT_LE(mesh.TriangleCount(), 500u);
    for (const Vertex& vertex : mesh.vertices) {
        // The stain begins at y = 0.5, half its height below its centre, and a vertex on that
        // border may have either colour.
        if (std::abs(vertex.position.y - 0.5f) < 0.01f) continue;
        ASSERT_EQ(vertex.color == Color::Black(), vertex.position.y > 0.5f);
    }
}

TEST(ModellingKit, OcclusionDarkensOnlyShelteredPlaces) {
    Model model;
    model.Add(Shape::Sphere(1, 32)).At({0.9f, 0, 0}).Mirrored(Axis::X);
    for (const Vertex& vertex : model.Baked().vertices) {
        // Folds both balls onto one side, so that a single centre at 0.9 serves to find the
        // vertices inside the other ball, which are skipped.
        const float fromCrease = std::abs(vertex.position.x);
        const bool buried = glm::length(Vector3(fromCrease - 0.9f, vertex.position.y, vertex.position.z)) < 0.999f;
        if (buried) continue;
        ASSERT_TRUE(fromCrease < 1 || vertex.occlusion > 0.95f) << vertex.occlusion;
        ASSERT_TRUE(fromCrease > 0.1f || vertex.occlusion < 0.8f) << vertex.occlusion;
    }
}

TEST(Slicing, HalvesAreClosedAndTheirVolumesAddUp) {
    for (const auto& [name, mesh, ideal] : Solids()) {
        for (const Vector3& normal : {Math::kRight, Math::kUp, Math::kForward, Vector3(0.3f, 1, -0.6f)}) {
            SCOPED_TRACE(testing::Message() << name << ' ' << normal.x << ' ' << normal.y);
            const Plane plane = Plane::Through(mesh.ComputeBounds().Center(), normal);
            const SliceResult result = SliceMesh(mesh, plane);
            ASSERT_TRUE(result.isCut);
            for (const Mesh* half : {&result.positive.mesh, &result.negative.mesh}) {
                EXPECT_TRUE(IsClosed(*half));
                EXPECT_GT(Volume(*half), 0);
                EXPECT_LT(ShareFacingWrong(*half), 1e-3f);
            }
            EXPECT_NEAR(Volume(result.positive.mesh) + Volume(result.negative.mesh), Volume(mesh),
                        1e-3f * Volume(mesh));
            for (const Vertex& vertex : result.positive.mesh.vertices)
                ASSERT_GT(plane.SignedDistance(vertex.position), -1e-3f);
        }
    }
}

TEST(Slicing, TheCutFaceIsItsOwnSectionAndAGrazeIsNoCut) {
    const Mesh box = Shape::RoundedBox({2, 2, 2}, 0);
    // The turn lays the box's y axis along world x, where it reaches 4 either way from -565. The
    // plane at -563 is therefore at y = 0.5 in the object, and its normal of length 2 must not
    // change that.
    const Matrix4 world = Math::Compose({-565, 0, 0}, Math::Euler({0, 0, -90}), {1, 4, 1});
    const SliceResult result = SliceMesh(box, PlaneInObjectSpace(world, {-563, 0, 0}, {2, 0, 0}));
    // Areas are in object space and include the cut: two ends of 4 and four sides of 2 by 0.5 make
    // 12, and sides of 2 by 1.5 make 20.
    EXPECT_NEAR(result.positive.surfaceArea, 12, 1e-2f);
    EXPECT_NEAR(result.negative.surfaceArea, 20, 1e-2f);
    Mesh face = result.negative.mesh;
    // The triangles of the cut come last, so dropping those before the first section leaves the 2
    // by 2 face.
    face.indices.erase(face.indices.begin(), face.indices.begin() + face.sectionStarts.at(0));
    EXPECT_NEAR(SurfaceArea(face), 4, 1e-3f);

    // A plane at 0.999 would shave off a sliver 0.001 thick, which counts as a graze just like
    // touching or missing.
    for (const float height : {3.0f, 1.0f, 0.999f, -0.999f, -1.0f}) {
        const SliceResult graze = SliceMesh(box, Plane::Through({0, height, 0}, Math::kUp));
        EXPECT_FALSE(graze.isCut) << height;
        EXPECT_EQ(graze.mostlyPositive, height < 0);
    }
}

TEST(Slicing, AHundredCutsLeaveAClosedMeshThatHasNotGrown) {
    for (const Mesh& whole :
         {Shape::RoundedBox({1, 4, 1}, 0.1f), Shape::Ring({{0.3f, -2}, {0.5f, -2}, {0.5f, 2}, {0.3f, 2}})}) {
        Mesh rest = whole;
        float cutOff = 0;
        for (int cut = 1; cut <= 100; ++cut) {
            // The planes go down from 1.97 to -1 in steps of 0.03. Their changing tilt moves the
            // rim, 0.5 from the axis, by at most 0.01, so each cut takes the whole previous
            // section away and only the newest one is left.
            SliceResult result = SliceMesh(rest, Plane::Through({0, 2 - 0.03f * cut, 0}, {0.01f * (cut % 3), 1, 0}));
            ASSERT_TRUE(result.isCut && IsClosed(result.positive.mesh) && IsClosed(result.negative.mesh)) << cut;
            cutOff += Volume(result.positive.mesh);
            rest = std::move(result.negative.mesh);
        }
        EXPECT_LE(rest.TriangleCount(), 2 * whole.TriangleCount());
        EXPECT_EQ(rest.sectionStarts.size(), 1u);
        EXPECT_NEAR(cutOff + Volume(rest), Volume(whole), 5e-3f);
    }
}

}  // namespace

TEST(Segments, APointIsAsFarAsTheNearestPointOfTheSegment) {
    const Vector2 from{0, 0}, to{4, 0};
    // Beside the segment, before its start, past its end and on it; the two outer points form
    // 3-4-5 triangles with the nearest end.
    const std::pair<Vector2, float> cases[] = {{{2, 3}, 3}, {{-3, 4}, 5}, {{7, -4}, 5}, {{1, 0}, 0}};
    for (const auto& [point, distance] : cases) EXPECT_FLOAT_EQ(Math::DistanceToSegment(point, from, to), distance);
    // A segment of one point, such as a side between two equal corners.
    EXPECT_FLOAT_EQ(Math::DistanceToSegment({3, 4}, from, from), 5);
}
