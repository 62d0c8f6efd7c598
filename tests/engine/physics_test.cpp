/*
 * Drives bodies, triggers and queries through the scene and checks what callbacks, positions and
 * rays report. ContactLog notes the calls its object gets, and the fixture's helpers make floors
 * and balls. Bodies need frames to react to a change, whereas the query test expects moved objects
 * to be found at once, with time stopped. Several cases sit at x = -565, where floats are coarser
 * than near the origin.
 */
#include "engine/physics/physics.h"

#include "engine/time/clock.h"
#include "support/engine_fixture.h"

namespace {

using testing::ElementsAre;

struct ContactLog : Component {
    void OnTriggerEnter(Collider&) override {
        calls.push_back("enter");
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override {
        // Folds repeated stays into one, so the list does not depend on how many frames ran. An
        // enter must come first, as back() needs an entry.
        if (calls.back() != "stay") calls.push_back("stay");
    }
    void OnTriggerExit(Collider&) override { calls.push_back("exit"); }
    void OnCollisionEnter(const Collision& collision) override { normals.push_back(collision.normal); }

    std::vector<std::string> calls;
    std::vector<Vector3> normals;
    std::function<void()> onEnter;
};

MeshPtr Octahedron(float radius) {
    Mesh mesh;
    for (const Vector3& axis : {Math::kRight, Math::kUp, Math::kForward}) {
        for (const float sign : {1.0f, -1.0f}) mesh.vertices.push_back({.position = axis * sign * radius});
    }
    // Vertices 0 to 5 are +x, -x, +y, -y, +z and -z. Four triangles meet at +z and four at -z,
    // wound so that the cross product of their edges points outwards.
    mesh.indices = {0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5};
    return Share(mesh);
}

using AddCollider = std::function<Collider&(SceneObject&)>;

/// Each reaches 1 along x and z, and only the box fills the corner between them.
const std::vector<AddCollider> kUnitColliders{
    [](SceneObject& o) -> Collider& { return o.Add<SphereCollider>(1.0f); },
    [](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(1.0f, 3.0f); },
    [](SceneObject& o) -> Collider& { return o.Add<MeshCollider>(Octahedron(1), true); },
    [](SceneObject& o) -> Collider& { return o.Add<MeshCollider>(Octahedron(1), false); },
};

class PhysicsTest : public EngineFixture {
protected:
    Collider& Floor(Vector3 top = {}) {
        // The box is centred half its thickness below its object, so its upper face lies at top.
        return NewObject("Floor", top).Add<BoxCollider>(Vector3(20, 0.1f, 20), Vector3(0, -0.05f, 0));
    }
    SceneObject& Ball(Vector3 position, float radius) {
        SceneObject& ball = NewObject("Ball", position);
        ball.Add<SphereCollider>(radius);
        ball.Add<RigidBody>();
        return ball;
    }
};

TEST_F(PhysicsTest, AKinematicTriggerReportsExactOverlapsWithAnotherKinematicBody) {
    for (const float scale : {1.0f, 0.02f}) {
        for (const AddCollider& add : kUnitColliders) {
            const Vector3 place(-565, 0, 0);
            SceneObject& target = NewObject("Target", place).SetLocalScale(scale);
            target.Add<RigidBody>().MakeKinematic();
            add(target.AddChild("Part"));
            const auto& targetLog = target.Add<ContactLog>();
            // Set diagonally, the probe has its nearest corner at (0.8, 0.8), 1.13 from the
            // centre: inside the target's bounds but outside its shape.
            SceneObject& probe = NewObject("Probe", place + Vector3(1, 0, 1) * scale).SetLocalScale(scale);
            probe.Add<RigidBody>().MakeKinematic();
            probe.Add<BoxCollider>(Vector3(0.4f)).IsTrigger = true;
            const auto& log = probe.Add<ContactLog>();
            RunFrames(5);
            EXPECT_THAT(log.calls, ElementsAre()) << "only the bounds overlap";
            // At 1 the probe reaches in to 0.8 and overlaps; at 3 it begins at 2.8 and has left.
            for (const float x : {1.0f, 3.0f}) {
                probe.SetPosition(place + Vector3(x * scale, 0, 0));
                RunFrames(5);
            }
            EXPECT_THAT(log.calls, ElementsAre("enter", "stay", "exit"));
            EXPECT_EQ(targetLog.calls, log.calls);
            target.Destroy();
            probe.Destroy();
            RunFrames();
        }
    }
}

TEST_F(PhysicsTest, CallbacksMayDestroyDisableAndAdd) {
    SceneObject& zone = NewObject();
    auto& trigger = zone.Add<BoxCollider>(Vector3(9));
    trigger.IsTrigger = true;
    SceneObject& first = Ball({0, 0, 0}, 0.1f);
    Ball({1, 0, 0}, 0.1f);
    auto& log = zone.Add<ContactLog>();
    // Changes the scene from inside a physics callback: a ball in the zone goes, the trigger is
    // switched off and colliders are added. After that the second ball must bring no enter, and
    // nothing an exit.
    log.onEnter = [&] {
        first.Destroy();
        trigger.SetEnabled(false);
        for (int i = 0; i < 20; ++i) zone.Add<SphereCollider>(0.0f);
    };
    RunFrames(5);
    EXPECT_THAT(log.calls, ElementsAre("enter"));
}

TEST_F(PhysicsTest, QueriesSeeThisFramesTransformsWhileTimeStandsStill) {
    Clock::SetTimeScale(0);
    for (const AddCollider& add : kUnitColliders) {
        SceneObject& object = NewObject().SetLayer(8);
        Collider& collider = add(object);
        collider.IsTrigger = true;
        RunFrames(2);
        const Vector3 place(-565, 2, 0);
        object.SetPosition(place).SetLocalScale(0.02f);
        // Slightly off the axis, so that the ray does not run exactly through the octahedron's
        // tip. It starts 30 away and the shape reaches 0.02 towards it, hence 29.98.
        const Ray ray{place + Vector3(0, 0.0001f, -30)};
        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 29.98f, 0.002f);
        EXPECT_FALSE(Physics::Raycast(ray, 29));
        EXPECT_FALSE(Physics::Raycast(ray, 100, Layers::Mask(3)));
        // Inside the capsule's bounds, which reach 0.02 sideways and 0.03 up, but beside its
        // rounded end.
        EXPECT_FALSE(Physics::Raycast({place + Vector3(0.019f, 0.025f, -30)}));
        EXPECT_THAT(collider.ClosestPoint(place + Math::kForward), IsNear(place + Vector3(0, 0, 0.02f), 0.002f));
        EXPECT_THAT(Physics::OverlapBox(place, {5, 0.005f, 5}), ElementsAre(&collider));
        object.SetLocalScale(0);
        EXPECT_FALSE(Physics::Raycast(ray));
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, BodiesLandSleepAndFallAgainWhenTheFloorMoves) {
    Collider& floor = Floor({-565, 0, 0});
    SceneObject& grain = Ball({-565, 3, 0}, 0.02f);
    const auto& log = grain.Add<ContactLog>();
    // Both ends lie to one side of the object, with their middle at x + 1, so it lands level only
    // if its mass is centred on the child colliders.
    SceneObject& dumbbell = NewObject("Dumbbell", {-562, 1, 0});
    dumbbell.Add<RigidBody>();
    for (const float x : {0.5f, 1.5f}) dumbbell.AddChild("End", {x, 0, 0}).Add<BoxCollider>(Vector3(0.4f));
    RunSeconds(5);
    EXPECT_NEAR(grain.Position().y, 0.02f, 0.005f);
    EXPECT_THAT(dumbbell.Position(), IsNear(Vector3(-562, 0.2f, 0), 0.03f));
    ASSERT_FALSE(log.normals.empty());
    EXPECT_THAT(log.normals[0], IsNear(Math::kUp, 0.01f));

    // The bodies have come to rest by now, so moving the floor must wake them; the grain then
    // settles 1 lower.
    floor.Object().SetPosition(Axis::Y, -1);
    RunSeconds(2);
    EXPECT_NEAR(grain.Position().y, -0.98f, 0.005f);
    dumbbell.SetLocalScale(0);
    grain.SetPosition(Axis::Y, 5);
    RunFrames(3);
    EXPECT_GT(grain.Position().y, 4.9f);
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersPassThrough) {
    Collider& floor = Floor();
    SceneObject& byPair = Ball({0, 0.5f, 0}, 0.1f);
    SceneObject& byLayer = Ball({1, 0.5f, 0}, 0.1f).SetLayer(9);
    byLayer.Add<BoxCollider>(Vector3(0.1f));
    SceneObject& held = Ball({2, 0.5f, 0}, 0.1f);
    // Resting first means that the ignore calls must also end contacts that already exist.
    RunSeconds(3);
    Physics::IgnoreCollision(floor, byPair.Require<Collider>());
    Physics::IgnoreLayerCollision(9, Layers::kDefault);
    RunSeconds(1);
    EXPECT_LT(byPair.Position().y, -3);
    EXPECT_LT(byLayer.Position().y, -3);
    EXPECT_GT(held.Position().y, 0);
}

TEST_F(PhysicsTest, AForceActsForOneStepAndSpinIsCapped) {
    auto& body = NewObject().Add<RigidBody>();
    body.UseGravity = false;
    body.AngularDrag = 0;
    body.FreezePosition.z = true;
    body.AddForce({200, 0, 200});
    body.AddTorque({0, 1e4f, 0});
    RunSeconds(0.2);
    // A force of 200 for one step of 0.02 s on a mass of 1 gives 4; kept up for the whole 0.2 s it
    // would give 40. The frozen axis takes the z part, and 7 is the cap on spin.
    EXPECT_THAT(body.Velocity, IsNear(Vector3(4, 0, 0), 1e-3f));
    EXPECT_THAT(body.AngularVelocity, IsNear(Vector3(0, 7, 0), 1e-3f));
    // At 7 radians a second, 0.2 s turns it by about 1.4, whose sine is 0.99.
    EXPECT_GT(body.Object().Forward().x, 0.8f) << "a positive spin about y turns forward to the right";
}

}  // namespace
