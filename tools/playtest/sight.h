#pragma once

#include "engine/scene/scene_object.h"

/// Where a player sees an object, in game pixels: the middle of a canvas element, or else its origin as the topmost
/// camera that shows its layer projects it.
Vector2 ScreenPointOf(const SceneObject& object);
