/*
 * Presses a ball between a floor and a lowered plate and checks its shape, its normals, its reuse
 * while nothing moves and its return to round.
 */
#include "engine/deform/deformers.h"
#include "engine/geometry/model.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_fixture.h"

using DeformTest = EngineFixture;

TEST_F(DeformTest, ASquashedBallSwellsBetweenPlateAndFloorAndSpringsBack) {
    SceneObject& floor = NewObject("Floor", {3, 1, 0});
    SceneObject& plate = NewObject("Plate", {3, 2.5f, 0});
    auto& squash = plate.Add<SquashDeformer>();
    squash.floor = floor;
    auto& ball = floor.AddChild("Ball", {0, 0.5f, 0}).Add<MeshRenderer>(Share(Shape::Sphere(0.5f, 32)));
    // Taken before the first frame, since deforming changes which mesh ball.mesh holds.
    const float volume = MeshTools::Volume(*ball.mesh);
    ball.Object().Add<Deformable>().deformers = {squash};

    // The ball spans y = 1 to 2, so a plate at 1.6 leaves it 0.6 of its height.
    plate.SetPosition(Axis::Y, 1.6f);
    RunFrames();
    const Bounds squashed = ball.WorldBounds();
    EXPECT_NEAR(squashed.min.y, 1, 1e-3);
    EXPECT_NEAR(squashed.max.y, 1.6f, 1e-3);
    EXPECT_GT(squashed.Size().x, 1.2f);
    EXPECT_NEAR(MeshTools::Volume(*ball.mesh) / volume, 1, 0.25);
    for (std::size_t first = 0; first < ball.mesh->indices.size(); first += 3) {
        const Vector3 face = glm::normalize(MeshTools::FaceNormal(*ball.mesh, first));
        ASSERT_GT(glm::dot(face, ball.mesh->vertices[ball.mesh->indices[first]].normal), 0.9f);
    }

    // Pointers are compared, so an equal mesh built anew would fail.
    const MeshPtr shown = ball.mesh;
    RunFrames(2);
    EXPECT_EQ(ball.mesh, shown) << "nothing moved, so nothing is rebuilt";

    plate.SetPosition(Axis::Y, 2.5f);
    RunFrames();
    EXPECT_THAT(ball.WorldBounds().Size(), IsNear(Vector3(1), 0.01f));
}
