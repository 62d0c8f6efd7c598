/*
 * Hands each trigger and collision callback on to the event of the same kind, with the reference
 * it was given. Nothing is filtered, copied or stored on the way.
 */
#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// Turns the physics contacts of its object into events.
class CollisionDetector : public Component {
public:
    Event<Collider&> TriggerEntered;
    Event<Collider&> TriggerStayed;
    Event<Collider&> TriggerExited;
    // A collision comes as a read-only record, while the trigger events hand over the other
    // collider itself, open to change.
    Event<const Collision&> CollisionEntered;
    Event<const Collision&> CollisionStayed;
    Event<const Collision&> CollisionExited;

    void OnTriggerEnter(Collider& other) override { TriggerEntered.Raise(other); }
    void OnTriggerStay(Collider& other) override { TriggerStayed.Raise(other); }
    void OnTriggerExit(Collider& other) override { TriggerExited.Raise(other); }
    void OnCollisionEnter(const Collision& collision) override { CollisionEntered.Raise(collision); }
    void OnCollisionStay(const Collision& collision) override { CollisionStayed.Raise(collision); }
    void OnCollisionExit(const Collision& collision) override { CollisionExited.Raise(collision); }
};
