/*
 * Keeps enabled bodies in the live list and findable by their scene object.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider_proxy.h"
#include "engine/scene/live_list.h"

void RigidBody::OnEnable() {
    PerRun<PhysicsRegistry>().bodies[&Object()] = this;
    LiveList<RigidBody>::Add(*this);
}

void RigidBody::OnDisable() {
    auto& bodies = PerRun<PhysicsRegistry>().bodies;
    // Another body may have taken over this object's entry; that one has to stay.
    if (const auto found = bodies.find(&Object()); found != bodies.end() && found->second == this) bodies.erase(found);
    LiveList<RigidBody>::Remove(*this);
}
