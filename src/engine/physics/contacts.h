#pragma once

#include "engine/physics/collider_proxy.h"

/// Finds trigger overlaps, and turns what touches in each step into enter, stay and exit callbacks.
/// A collider that is disabled or destroyed leaves its contacts without an exit.
class Contacts {
public:
    /// A touch that the simulation found; `normal` points at `first`.
    void AddCollision(ColliderProxy& first, ColliderProxy& second, Vector3 point, Vector3 normal);
    /// Needs all colliders in sync.
    void FindTriggers();
    /// Calls back in the order in which the colliders were enabled, and begins the next step.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        Handle<Collider> collider;
        const ColliderProxy* proxy;
        Handle<RigidBody> body;
        std::uint32_t serial;
        std::uint32_t revision;

        bool IsCurrent() const { return collider && proxy->serial == serial; }
    };

    struct Pair {
        std::uint64_t key;
        Side first;
        Side second;
        bool isTrigger = true;
        /// False for a near miss, kept so that it is not tested again while both stand still.
        bool touching = true;
        Vector3 point;
        Vector3 normal;
    };

    static Pair MakePair(ColliderProxy& first, ColliderProxy& second);
    static const Pair* Find(const std::vector<Pair>& pairs, std::uint64_t key);
    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair);
    static void Notify(const Pair& pair, Phase phase);
    static void Notify(SceneObject& object, const Collision& collision, bool isTrigger, Phase phase);
    void TestTrigger(ColliderProxy& first, ColliderProxy& second);

    /// Sorted by key.
    std::vector<Pair> _previous;
    std::vector<Pair> _current;
    std::vector<ColliderProxy*> _sweep;
};
