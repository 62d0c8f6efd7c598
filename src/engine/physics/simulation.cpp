/*
 * Runs a physics step on Bullet and turns its contacts into callbacks. A step syncs the collider
 * proxies, matches the actors to the live bodies and colliders, advances the world, lets the
 * bodies take over the result and then delivers collisions and triggers together. MayTouch filters
 * pairs both in the dispatcher and between the children of compounds, so ignore rules hold at
 * either level. Step and Interpolate share a count of unsimulated time, from which the blend
 * between two steps follows.
 */
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/actors.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/scene/live_list.h"
#include "engine/time/clock.h"

namespace {

/// Bullet would set megabytes aside; a scene with more contacts than these takes them from the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

constexpr int kSolverIterations = 6;
/// Bullet keeps contact points for a while after they part; nearer than this, in metres, counts as touching.
constexpr float kTouchDistance = 0.005f;

/// A compound has no collider of its own: its children are asked in turn.
bool MayTouch(const btCollisionShape* first, const btCollisionShape* second) {
    const auto* a = static_cast<const ColliderProxy*>(first->getUserPointer());
    const auto* b = static_cast<const ColliderProxy*>(second->getUserPointer());
    return !a || !b || a->MayTouch(*b);
}

struct FilteringDispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && MayTouch(a->getCollisionShape(), b->getCollisionShape());
    }
    // Asked apart from needsCollision, so both need the filter for a pair to be ignored
    // throughout.
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsResponse(a, b) && MayTouch(a->getCollisionShape(), b->getCollisionShape());
    }
};

/// The actors of one kind, found by their component and kept in the order they were made.
template <class T>
class ActorSet {
public:
    // The arguments serve only to construct a missing actor; for one that exists they are ignored.
    template <class... Args>
    T& Use(const Component& component, Args&... args) {
        // The slot fills the upper 32 bits and the generation the lower: slot 3, generation 2
        // gives 0x0000000300000002. A component that reuses a slot under a new generation thus
        // gets an actor of its own.
        const std::uint64_t key = std::uint64_t{component.Id().slot} << 32 | component.Id().generation;
        T*& actor = _byKey[key];
        if (!actor) actor = _entries.emplace_back(key, std::make_unique<T>(args...)).second.get();
        actor->inUse = true;
        return *actor;
    }

    // Clears each mark as it reads it, so an actor survives only if Use was called for it since
    // the previous DropUnused.
    void DropUnused() {
        std::erase_if(_entries, [&](auto& entry) {
            if (std::exchange(entry.second->inUse, false)) return false;
            _byKey.erase(entry.first);
            return true;
        });
    }

    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const auto& entry : _entries) visit(*entry.second);
    }

private:
    // Owns the actors. The map's plain pointers stay valid while this vector grows, because only
    // the unique_ptrs move.
    std::vector<std::pair<std::uint64_t, std::unique_ptr<T>>> _entries;
    std::unordered_map<std::uint64_t, T*> _byKey;
};

/// Bullet's world holds the solid colliders only; triggers are tested beside it.
class Simulation {
public:
    Simulation() {
        _world.setGravity({0, 0, 0});
        _world.getSolverInfo().m_numIterations = kSolverIterations;
        // These callbacks are globals in Bullet and apply to every world in the process, not just
        // to this one.
        gCompoundChildShapePairCallback = MayTouch;
        gCompoundCompoundChildShapePairCallback = MayTouch;
        // The bouncier of the two decides: 0.2 against 0.8 gives 0.8, where Bullet's own product
        // would give 0.16.
        gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
            return std::max(a->getRestitution(), b->getRestitution());
        };
    }

    void Step(float seconds) {
        _unsimulatedSeconds -= seconds;
        Physics::SyncTransforms();
        if (UpdateActors(seconds)) {
            // With zero substeps Bullet advances by exactly these seconds in one go, without
            // splitting or interpolating time itself.
            _world.stepSimulation(seconds, 0);
            _bodies.ForEach([](FreeBody& body) { body.AfterStep(); });
            CollectCollisions();
            // The bodies have just moved, so the colliders are synced again before triggers are
            // tested at the new poses.
            Physics::SyncTransforms();
        }
        // Outside the condition, so that triggers are also found when no free body exists and the
        // world is not stepped.
        _contacts.FindTriggers();
        _contacts.Deliver();
    }

    void Interpolate(float frameSeconds) {
        _unsimulatedSeconds += frameSeconds;
        // Frames add time and steps take it away. With 0.005 s left over and a step of 0.02 s, for
        // example, the fraction is 0.25; a backlog longer than one step is held at 1.
        const float fraction = Math::Clamp01(static_cast<float>(_unsimulatedSeconds) / Clock::kStepSeconds);
        _bodies.ForEach([&](FreeBody& body) { body.Interpolate(fraction); });
    }

private:
    /// Whether there is anything to simulate.
    bool UpdateActors(float seconds) {
        bool anyFree = false;
        for (RigidBody* body : LiveList<RigidBody>::All()) {
            if (body->IsKinematic) {
                // Otherwise forces added while the body is kinematic would pile up and act at once
                // when it becomes free.
                FreeBody::DropForces(*body);
                continue;
            }
            // Marked here and not only through its colliders, so that a body without any solid
            // collider is still simulated.
            _bodies.Use(*body, _world, *body);
            anyFree = true;
        }
        for (ColliderProxy* collider : LiveList<ColliderProxy>::All()) {
            // Without a free body every collider is skipped, no obstacle is marked, and DropUnused
            // below empties the set.
            if (!anyFree || !collider->shape || collider->owner.IsTrigger) continue;
            if (collider->IsFree()) {
                _bodies.Use(*collider->body, _world, *collider->body).AddSolid(*collider);
            } else {
                _obstacles.Use(collider->owner, _world).BeforeStep(*collider, seconds);
            }
        }
        _obstacles.DropUnused();
        _bodies.DropUnused();
        // Runs last, when each body has been given all its solid colliders.
        _bodies.ForEach([&](FreeBody& body) { body.BeforeStep(seconds); });
        return anyFree;
    }

    void CollectCollisions() {
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                const btManifoldPoint& point = manifold.getContactPoint(j);
                // A point 0.01 m apart counts only if the solver applied an impulse there; at
                // 0.004 m it counts regardless.
                if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() == 0) continue;
                const Actor& a = Actor::Of(*manifold.getBody0());
                const Actor& b = Actor::Of(*manifold.getBody1());
                ColliderProxy* first = a.ColliderAt(point.m_index0);
                ColliderProxy* second = b.ColliderAt(point.m_index1);
                if (!first || !second) continue;
                _contacts.AddCollision(*first, *second, FromBullet(point.getPositionWorldOnB()),
                                       FromBullet(point.m_normalWorldOnB));
                // One reported point is enough for a manifold; points passed over above do not end
                // the search.
                break;
            }
        }
    }

    // The order matters: the world is built from the four members before it, and the actors, made
    // with the world, are destroyed before it because members go in reverse.
    btDefaultCollisionConfiguration _configuration{SmallPools()};
    FilteringDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    ActorSet<Obstacle> _obstacles;
    ActorSet<FreeBody> _bodies;
    Contacts _contacts;
    double _unsimulatedSeconds = 0;
};

}  // namespace

void Physics::Step(float seconds) {
    PerRun<Simulation>().Step(seconds);
}

void Physics::Interpolate(float frameSeconds) {
    PerRun<Simulation>().Interpolate(frameSeconds);
}
