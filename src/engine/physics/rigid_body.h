#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

/// Gives the colliders on and below its object one motion. All fields may be changed at any time, and setting the
/// object's transform puts the body there.
class RigidBody final : public Component {
public:
    // Set by the scene.
    /// Moved only by its transform; it pushes other bodies and sets off triggers.
    bool IsKinematic = false;
    bool UseGravity = true;
    float Mass = 1;
    /// The share of speed lost each second.
    float Drag = 0;
    float AngularDrag = 0.05f;
    /// Metres a second, in the world.
    Vector3 Velocity{0};
    /// Radians a second, about the world's axes.
    Vector3 AngularVelocity{0};
    float MaxAngularVelocity = 7;
    /// The world axes along or about which the simulation never moves it.
    glm::bvec3 FreezePosition{false};
    glm::bvec3 FreezeRotation{false};
    /// Shows it between its last two steps, so that it moves smoothly at any frame rate.
    bool Interpolate = true;

    /// Makes it kinematic and weightless: `object.Add<RigidBody>().MakeKinematic()`.
    RigidBody& MakeKinematic() {
        IsKinematic = true;
        UseGravity = false;
        return *this;
    }

    /// Newtons, for the next step only. A kinematic body ignores forces.
    void AddForce(Vector3 force) { _force += force; }
    void AddTorque(Vector3 torque) { _torque += torque; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class FreeBody;

    Vector3 _force{0};
    Vector3 _torque{0};
};
