#pragma once

#include "engine/base/handle.h"
#include "engine/time/routine.h"

class Collider;
class SceneObject;
struct Collision;

/// A piece of behaviour on a scene object, made by `SceneObject::Add`. Subclasses override the hooks they need.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object that carries it. Not yet set in the constructor: use `OnCreate`.
    SceneObject& Object() const { return *_object; }

    /// A disabled component gets no `Start`, per-frame hooks or pointer events; its routines and tweens go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _live; }

    /// Removes the component from its object at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` up to its first wait, and on from there until it ends or the object is deactivated.
    /// On an inactive object nothing runs.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Contacts of the colliders on this object, or below its rigid body. They also reach a disabled component.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    /// Once, when the object is first active, after its scene or template has filled the fields.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    /// Before each physics step.
    virtual void PhysicsStep() {}
    virtual void Update() {}
    /// After all updates, routines, tweens and animators of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component whose `OnCreate` has run.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _building = false;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _scheduled = false;
    bool _doomed = false;
    bool _ended = false;
    bool _hasRoutines = false;
};
