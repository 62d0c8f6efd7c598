/*
 * Keeps Bullet's bodies in step with the scene's colliders and rigid bodies. An `Obstacle` is one
 * collider as a kinematic body that is placed by the scene, while a `FreeBody` joins its solids
 * into one dynamic body that Bullet moves. Before a step, changes made in the scene are carried
 * into Bullet; after it, velocities and poses are carried back. Between steps a free body shows a
 * blend of its last two poses. What it last showed is remembered, so that a transform moved by
 * anything else can be told apart from its own writing.
 */
#include "engine/physics/actors.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace {

/// A kinematic body that moves faster, in metres a second, has jumped and flings nothing.
constexpr float kFastestPush = 8;
constexpr float kSleepSpeed = 0.04f;
constexpr float kSleepSpin = 0.15f;
/// Above the rounding of positions hundreds of metres from the origin.
constexpr float kLayoutTolerance = 1e-3f;
constexpr float kLightest = 1e-4f;

// Wakes whatever the broadphase finds in a box. Bullet's `activate`, when not forced, passes over
// static and kinematic objects.
struct Waker final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

// Gives 1 for a free axis and 0 for a frozen one, to multiply with.
Vector3 Freedom(glm::bvec3 frozen) {
    return Vector3(glm::not_(frozen));
}

Vector3 Capped(Vector3 vector, float longest) {
    const float length = glm::length(vector);
    return length > longest && length > 0 ? vector * (longest / length) : vector;
}

}  // namespace

ColliderProxy* Actor::ColliderAt(int index) const {
    // Child indices mean something only for a compound, so with a single part any index stands for
    // that part.
    if (_parts.size() == 1) return _parts[0].collider;
    return index >= 0 && index < std::ssize(_parts) ? _parts[index].collider : nullptr;
}

void Actor::WakeNeighbours() const {
    if (!_bullet || _parts.empty()) return;
    Waker waker;
    // This is the box that the broadphase holds now. Called before a body is moved or removed, it
    // therefore finds what was touching the old place.
    const btBroadphaseProxy& proxy = *_bullet->getBroadphaseHandle();
    _world.getBroadphase()->aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

void Actor::Enter(btCollisionShape& shape, float mass, const btTransform& pose) {
    // An empty shape cannot work out an inertia, so a body without parts keeps its mass on each
    // axis.
    btVector3 inertia(mass, mass, mass);
    if (mass > 0 && !_parts.empty()) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpin;
    _bullet = std::make_unique<btRigidBody>(info);
    _bullet->setUserPointer(this);
    // Must be set before the body is added, or the world would give it its own gravity.
    // `ApplyMotion` sets gravity for each body instead.
    _bullet->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (mass == 0) _bullet->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Obstacles meet only dynamic bodies, never one another, and a body without parts meets
    // nothing.
    const int group = mass > 0 ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    const int meets = mass > 0 ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
    _world.addRigidBody(_bullet.get(), group, _parts.empty() ? 0 : meets);
}

void Actor::Leave() {
    if (!_bullet) return;
    // Comes before the removal, since it needs the body's broadphase entry.
    WakeNeighbours();
    _world.removeRigidBody(_bullet.get());
    _bullet.reset();
}

void Actor::CopySurface() {
    if (_parts.empty()) return;
    // The first part speaks for the whole body. Storing the root of its friction makes two sides
    // of 0.25 multiply to 0.5 * 0.5 = 0.25 again.
    const Collider& collider = _parts[0].collider->owner;
    // Bullet multiplies the frictions of the two sides.
    _bullet->setFriction(std::sqrt(std::max(0.0f, collider.Friction)));
    _bullet->setRestitution(collider.Bounciness);
}

void Obstacle::BeforeStep(ColliderProxy& collider, float seconds) {
    // A new shape needs a new Bullet body. The old one leaves first, waking what rested on it, and
    // the neighbours of the new one are woken after it has entered.
    if (!_bullet || _parts[0].shape != collider.shape) {
        Leave();
        _parts = {{&collider, collider.shape, btTransform::getIdentity()}};
        Enter(collider.shape->Bullet(), 0, collider.pose);
        WakeNeighbours();
    }
    CopySurface();
    // Right after `Enter` this equals the collider's pose, so a new obstacle counts as unmoved and
    // pushes nothing.
    const btTransform from = _bullet->getWorldTransform();
    const bool moved = !(from == collider.pose);
    const Vector3 velocity = FromBullet(collider.pose.getOrigin() - from.getOrigin()) / seconds;
    // With steps of 0.02 seconds, a move of more than 0.16 metres counts as a jump. Colliders
    // without a body never push.
    const bool pushes = collider.body && glm::length(velocity) <= kFastestPush;
    if (moved) WakeNeighbours();
    // Bullet takes an awake kinematic body's velocity from the difference between these two.
    _bullet->setWorldTransform(collider.pose);
    _bullet->setInterpolationWorldTransform(pushes ? from : collider.pose);
    _bullet->setLinearVelocity({0, 0, 0});
    _bullet->setAngularVelocity({0, 0, 0});
    // Forced, because Bullet's ordinary setter does not leave `DISABLE_DEACTIVATION` once it is
    // set.
    _bullet->forceActivationState(moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

FreeBody::FreeBody(btDiscreteDynamicsWorld& world, RigidBody& body) : Actor(world), _body(body) {
    RememberShown();
    _previous = _current = _shown;
}

// Reads the pose back from the object rather than keeping what was written, so that
// `FollowTransform` can compare exactly. The local pose and parent tell later whether the object
// itself was moved or was carried.
void FreeBody::RememberShown() {
    const SceneObject& object = _body->Object();
    _shown = {object.Position(), object.Rotation()};
    _shownLocal = {object.LocalPosition(), object.LocalRotation()};
    _shownParent = object.Parent();
}

bool FreeBody::FollowTransform() {
    const SceneObject& object = _body->Object();
    const Pose now{object.Position(), object.Rotation()};
    if (now.position == _shown.position && now.rotation == _shown.rotation) return false;
    const bool reparented = object.Parent() != _shownParent;
    // A body that is carried along by its parent keeps the part of its step that has not been shown yet.
    for (Pose* pose : {&_previous, &_current}) {
        const bool placed = reparented || object.LocalPosition() != _shownLocal.position;
        const bool turned = reparented || object.LocalRotation() != _shownLocal.rotation;
        // If the parent carries a body by 3 while it shows 0.5 between 0 and 1, the two poses
        // become 3 and 4 and the blend goes on. If the object itself is placed at 3.5, both become
        // 3.5 and there is nothing left to blend.
        pose->position = placed ? now.position : pose->position + now.position - _shown.position;
        pose->rotation =
            glm::normalize(turned ? now.rotation : now.rotation * glm::inverse(_shown.rotation) * pose->rotation);
    }
    RememberShown();
    return true;
}

bool FreeBody::LayoutChanged(const btTransform& objectPose) const {
    if (!_bullet || _solids.size() != _parts.size()) return true;
    if (_mass != _body->Mass || _pinned != glm::all(_body->FreezePosition)) return true;
    // Compares in order, so the same solids listed in another order also count as a change.
    return !std::ranges::equal(_solids, _parts, [&](const ColliderProxy* solid, const Part& part) {
        return solid->shape == part.shape &&
               AreClose(objectPose.inverseTimes(solid->pose), part.placement, kLayoutTolerance);
    });
}

void FreeBody::Rebuild(const btTransform& objectPose) {
    // The old body still points at its shape, so it has to go before `_ownShape` is reset.
    Leave();
    _mass = _body->Mass;
    _pinned = glm::all(_body->FreezePosition);
    _parts.clear();
    btVector3 moment(0, 0, 0);
    float volume = 0;
    for (ColliderProxy* solid : _solids) {
        _parts.push_back({solid, solid->shape, objectPose.inverseTimes(solid->pose)});
        const Vector3 half = solid->shape->HalfExtents();
        // The product of half sizes is an eighth of the box's volume, but the factor cancels in
        // `moment / volume`: shares of 1 at x = 0 and 2 at x = 3 put the centre at x = 2.
        volume += half.x * half.y * half.z;
        moment += _parts.back().placement.getOrigin() * (half.x * half.y * half.z);
    }

    // A body that cannot move turns about its object's origin, as on an axle.
    _massFrame.setIdentity();
    _ownShape.reset();
    if (_parts.empty()) {
        _ownShape = std::make_unique<btEmptyShape>();
    } else if (_parts.size() == 1 && !_pinned) {
        // A single part is used as it is, without a compound, and its own placement becomes the
        // mass frame.
        _massFrame = _parts[0].placement;
    } else {
        if (!_pinned) _massFrame.setOrigin(moment / volume);
        auto compound = std::make_unique<btCompoundShape>();
        for (const Part& part : _parts) {
            // Bullet takes a body's origin as its centre of mass, so the parts are placed relative
            // to the mass frame.
            compound->addChildShape(_massFrame.inverseTimes(part.placement), &part.shape->Bullet());
        }
        _ownShape = std::move(compound);
    }
    // The lower limit matters because `Enter` takes a mass of 0 to mean a kinematic body.
    Enter(_ownShape ? *_ownShape : _parts[0].shape->Bullet(), std::max(_mass, kLightest),
          ToBullet(_current.position, _current.rotation) * _massFrame);
    if (_ownShape) return;

    // Keeps small fast things from passing through thin floors.
    const Vector3 half = _parts[0].shape->HalfExtents();
    // The smallest half size: a thing 0.2 thick is swept once it moves more than 0.1 in a step, as
    // a ball of radius 0.05.
    const float core = std::min({half.x, half.y, half.z});
    _bullet->setCcdMotionThreshold(core);
    _bullet->setCcdSweptSphereRadius(core / 2);
}

void FreeBody::ApplyMotion(float seconds) {
    RigidBody& body = *_body;
    const btVector3 gravity(0, body.UseGravity ? -Physics::kGravity : 0, 0);
    const btVector3 linearFreedom = ToBullet(Freedom(body.FreezePosition));
    Vector3 velocity = body.Velocity + body._force * (_bullet->getInvMass() * seconds);
    Vector3 spin =
        body.AngularVelocity + FromBullet(_bullet->getInvInertiaTensorWorld() * ToBullet(body._torque)) * seconds;
    DropForces(body);
    // Compared before drag is applied, so that only a change from outside, such as a force or a
    // newly set velocity, wakes a sleeping body. Drag alone would otherwise keep it awake.
    if (velocity != FromBullet(_bullet->getLinearVelocity()) || spin != FromBullet(_bullet->getAngularVelocity()) ||
        gravity != _bullet->getGravity() || linearFreedom != _bullet->getLinearFactor()) {
        _bullet->activate();
    }
    // A drag of 2 over 0.02 seconds keeps 0.96 of the speed. The clamp makes a very large drag
    // stop the body instead of turning it round.
    velocity *= Freedom(body.FreezePosition) * Math::Clamp01(1 - body.Drag * seconds);
    spin *= Freedom(body.FreezeRotation) * Math::Clamp01(1 - body.AngularDrag * seconds);
    _bullet->setGravity(gravity);
    _bullet->setLinearFactor(linearFreedom);
    _bullet->setAngularFactor(ToBullet(Freedom(body.FreezeRotation)));
    _bullet->setLinearVelocity(ToBullet(velocity));
    _bullet->setAngularVelocity(ToBullet(Capped(spin, body.MaxAngularVelocity)));
    // Only something that lies on something else comes to rest by sleeping: a slow drift goes on.
    if (!body.UseGravity || _pinned) _bullet->activate();
}

void FreeBody::BeforeStep(float seconds) {
    // Adds to the flag, as `Interpolate` may already have noticed a move and updated what is
    // remembered.
    _displaced |= FollowTransform();
    // Parts are measured from the pose that the object shows, while the Bullet body is placed at
    // `_current`, which may be ahead of it.
    const btTransform objectPose = ToBullet(_shown.position, glm::normalize(_shown.rotation));
    if (LayoutChanged(objectPose)) {
        Rebuild(objectPose);
    } else if (_displaced) {
        // Wakes what lay against the old place, so it has to come before the move.
        WakeNeighbours();
        _bullet->setCenterOfMassTransform(ToBullet(_current.position, _current.rotation) * _massFrame);
        _bullet->activate();
    }
    _displaced = false;
    // The list serves one step and must be filled again before the next, or the layout will seem
    // to have changed.
    _solids.clear();
    CopySurface();
    ApplyMotion(seconds);
}

void FreeBody::AfterStep() {
    _body->Velocity = FromBullet(_bullet->getLinearVelocity());
    _body->AngularVelocity = Capped(FromBullet(_bullet->getAngularVelocity()), _body->MaxAngularVelocity);
    // Bullet gets the capped spin back, so that the comparison in `ApplyMotion` finds no
    // difference and lets the body sleep.
    _bullet->setAngularVelocity(ToBullet(_body->AngularVelocity));
    _previous = _current;
    // Returns only if the body was asleep before this step as well, so the step in which it falls
    // asleep still shows its final pose.
    if (std::exchange(_asleep, !_bullet->isActive()) && _asleep) return;
    // Goes from the centre of mass back to the object's origin, undoing the mass frame applied
    // when the body was placed.
    const btTransform pose = _bullet->getWorldTransform() * _massFrame.inverse();
    _current = {FromBullet(pose.getOrigin()), glm::normalize(FromBullet(pose.getRotation()))};
    Show(_current);
}

void FreeBody::Interpolate(float fraction) {
    if (!_body || !_body->IsLive() || _body->IsKinematic || !_body->Interpolate || _asleep) return;
    // Must come before `Show`, which would overwrite a move made by others since the last showing.
    _displaced |= FollowTransform();
    Show({glm::mix(_previous.position, _current.position, fraction),
          glm::slerp(_previous.rotation, _current.rotation, fraction)});
}

void FreeBody::Show(const Pose& pose) {
    // A body on an axle keeps its place exactly, whatever moves its parent.
    if (!_pinned) _body->Object().SetPosition(pose.position);
    _body->Object().SetRotation(pose.rotation);
    // Remembered last, so that the body's own writing is not taken for a move from outside.
    RememberShown();
}
