#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace Content::Eater {

/// The hungry monster, standing on `floorY` and facing -z, with the tip of its lower lip at `lip`. Its animator has
/// the triggers "Eat", "Idle" and "End".
Animator& AddMonster(SceneObject& parent, Vector3 lip, float floorY, Color hide);

}  // namespace Content::Eater
