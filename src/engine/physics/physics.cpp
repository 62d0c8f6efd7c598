/*
 * Answers ray and box queries over the live colliders and records which pairs and layers ignore
 * each other. Both queries walk the live list and pass each proxy through Offers, which syncs it
 * first, so no simulation step is needed to see moved objects. An ignore rule is written on both
 * sides of a pair, and proxies are then invalidated so that the rule is taken up.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_proxy.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene_object.h"

namespace {

/// Brings a collider in sync if a query on these layers can find it.
bool Offers(ColliderProxy& proxy, LayerMask layers) {
    // The cheap layer test comes first, so colliders outside the mask are not synced.
    if (!Layers::Contains(layers, proxy.owner.Object().Layer())) return false;
    proxy.Sync();
    return proxy.shape != nullptr;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Math::Normalized(ray.direction)};
    // A direction without length has no way to go and hits nothing.
    if (unit.direction == Vector3(0)) return {};
    std::optional<RaycastHit> nearest;
    for (ColliderProxy* proxy : LiveList<ColliderProxy>::All()) {
        if (!Offers(*proxy, layers)) continue;
        const btMatrix3x3& basis = proxy->pose.getBasis();
        // Vector times matrix multiplies by the transpose, which undoes a rotation. Nothing is
        // scaled, so distances in the shape's space are also world distances.
        const Ray local{FromBullet(proxy->pose.invXform(ToBullet(unit.origin))),
                        FromBullet(ToBullet(unit.direction) * basis)};
        const auto hit = proxy->shape->Raycast(local, maxDistance);
        if (!hit) continue;
        // Each hit shortens the reach for the colliders still to come, so the last one stored is
        // the nearest.
        maxDistance = hit->distance;
        nearest = {&proxy->owner, unit.PointAt(hit->distance), FromBullet(basis * ToBullet(hit->normal)),
                   hit->distance};
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask layers) {
    // Negative extents count as positive, and a zero extent becomes 1e-4 so that a flat box keeps
    // some thickness.
    const CollisionShape box({.size = glm::max(glm::abs(halfExtents), 1e-4f)});
    const btTransform pose = ToBullet(center, rotation);
    btVector3 low, high;
    box.Bullet().getAabb(pose, low, high);
    std::vector<Collider*> found;
    for (ColliderProxy* proxy : LiveList<ColliderProxy>::All()) {
        if (!Offers(*proxy, layers) || !proxy->BoundsTouch({FromBullet(low), FromBullet(high)})) continue;
        if (ShapesOverlap(box.Bullet(), pose, proxy->shape->Bullet(), proxy->pose)) found.push_back(&proxy->owner);
    }
    return found;
}

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    const auto note = [&](ColliderProxy& proxy, Collider& other) {
        // Removing the old entry first keeps repeated calls from piling up duplicates; handles to
        // colliders that are gone leave with it.
        std::erase_if(proxy.ignored, [&](const Handle<Collider>& entry) { return !entry || entry.Get() == &other; });
        if (ignore) proxy.ignored.emplace_back(other);
        proxy.Invalidate();
    };
    note(first.Proxy(), second);
    note(second.Proxy(), first);
}

void Physics::IgnoreLayerCollision(int firstLayer, int secondLayer, bool ignore) {
    const auto note = [&](int layer, int other) {
        LayerMask& mask = PerRun<PhysicsRegistry>().ignoredLayers.at(layer);
        mask = ignore ? mask | Layers::Mask(other) : mask & ~Layers::Mask(other);
    };
    note(firstLayer, secondLayer);
    note(secondLayer, firstLayer);
    for (ColliderProxy* proxy : LiveList<ColliderProxy>::All()) {
        if (proxy->layer == firstLayer) proxy->Invalidate();
    }
}

void Physics::SyncTransforms() {
    for (ColliderProxy* proxy : LiveList<ColliderProxy>::All()) proxy->Sync();
}
