#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace Content::Sander {

/// The top of the table is at y = 0.
inline constexpr float kFloorY = -0.78f;

/// The machine without its disc: base, table, guard and motor.
void AddMachine(SceneObject& parent, Color paint);
/// The turning hub that discs are put on, with the disc's surface at its origin.
SceneObject& AddSpindle(SceneObject& parent);

}  // namespace Content::Sander
