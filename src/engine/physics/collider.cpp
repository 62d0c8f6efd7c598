/*
 * Answers questions about a collider from its proxy, which is brought up to date on each access,
 * so changed fields take effect without any notice. Enabling gives the proxy a fresh serial and
 * puts it on the live list; disabling undoes both.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_proxy.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene_object.h"

Collider::Collider() : _proxy(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() = default;

RigidBody* Collider::AttachedBody() const {
    // The search begins at the collider's own object and climbs, so the nearest registered body
    // wins.
    const auto& bodies = PerRun<PhysicsRegistry>().bodies;
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        if (const auto found = bodies.find(object); found != bodies.end()) return found->second;
    }
    return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 worldPoint) const {
    const ColliderProxy& proxy = Proxy();
    if (!proxy.shape) return FromBullet(proxy.pose.getOrigin());
    const Vector3 local = FromBullet(proxy.pose.invXform(ToBullet(worldPoint)));
    return FromBullet(proxy.pose * ToBullet(proxy.shape->ClosestPoint(local)));
}

Bounds Collider::WorldBounds() const {
    return Proxy().bounds;
}

ColliderProxy& Collider::Proxy() const {
    _proxy->Sync();
    return *_proxy;
}

void Collider::OnEnable() {
    // Counting up first keeps 0 free to mark a disabled collider. A collider that is enabled again
    // gets a new serial, so contacts from before no longer match it.
    _proxy->serial = ++PerRun<PhysicsRegistry>().lastSerial;
    LiveList<ColliderProxy>::Add(*_proxy);
}

void Collider::OnDisable() {
    _proxy->serial = 0;
    LiveList<ColliderProxy>::Remove(*_proxy);
}
