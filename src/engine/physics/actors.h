#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/collider_proxy.h"
#include "engine/physics/rigid_body.h"

/// One body in Bullet's world, which it leaves when it is destroyed.
class Actor {
public:
    explicit Actor(btDiscreteDynamicsWorld& world) : _world(world) {}
    virtual ~Actor() { Leave(); }
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    static const Actor& Of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }
    /// The collider behind a contact point's shape index. Valid during a step.
    ColliderProxy* ColliderAt(int index) const;
    /// Wakes what rests on it.
    void WakeNeighbours() const;

    /// Set in each step in which it is still needed.
    bool inUse = false;

protected:
    struct Part {
        ColliderProxy* collider;
        /// Keeps the shape alive for Bullet after the collider has dropped it.
        std::shared_ptr<CollisionShape> shape;
        /// In the space of the body's object, without scale.
        btTransform placement;
    };

    void Enter(btCollisionShape& shape, float mass, const btTransform& pose);
    void Leave();
    void CopySurface();

    btDiscreteDynamicsWorld& _world;
    std::vector<Part> _parts;
    std::unique_ptr<btCollisionShape> _ownShape;
    std::unique_ptr<btRigidBody> _bullet;
};

/// A solid collider that only its transform moves.
class Obstacle final : public Actor {
public:
    using Actor::Actor;

    void BeforeStep(ColliderProxy& collider, float seconds);
};

/// A rigid body that the simulation moves, with its solid colliders.
class FreeBody final : public Actor {
public:
    FreeBody(btDiscreteDynamicsWorld& world, RigidBody& body);

    static void DropForces(RigidBody& body) { body._force = body._torque = Vector3(0); }

    void AddSolid(ColliderProxy& collider) { _solids.push_back(&collider); }
    void BeforeStep(float seconds);
    void AfterStep();
    void Interpolate(float fraction);

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    bool FollowTransform();
    bool LayoutChanged(const btTransform& objectPose) const;
    void Rebuild(const btTransform& objectPose);
    void ApplyMotion(float seconds);
    void Show(const Pose& pose);
    void RememberShown();

    Handle<RigidBody> _body;
    std::vector<ColliderProxy*> _solids;
    /// Bullet's frame, at the centre of mass, in the object's space.
    btTransform _massFrame = btTransform::getIdentity();
    float _mass = 0;
    bool _pinned = false;
    Pose _previous;
    Pose _current;
    /// What the object was last left at, to tell when the game has moved it.
    Pose _shown;
    Pose _shownLocal;
    const SceneObject* _shownParent = nullptr;
    bool _displaced = false;
    bool _asleep = false;
};
