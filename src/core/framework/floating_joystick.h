#pragma once

#include "engine/math/math.h"

/// A stick that appears under the finger and is dragged along when the finger goes beyond its radius.
class FloatingJoystick {
public:
    /// Places the stick so that a finger at `position` holds it at `deflection`.
    void Press(Vector2 position, float radius, Vector2 deflection = {}) {
        _dpadCenter = position - deflection * radius;
    }

    /// The deflection for a finger at `position`, at most 1 long.
    Vector2 Drag(Vector2 position, float radius) {
        if (glm::distance(position, _dpadCenter) > radius) {
            _dpadCenter = position - Math::Normalized(position - _dpadCenter) * radius;
        }
        return (position - _dpadCenter) / radius;
    }

private:
    Vector2 _dpadCenter;
};
