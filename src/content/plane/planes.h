#pragma once

#include "engine/scene/scene_object.h"

namespace Content::HandPlane {

/// The skins, in the order of their items.
enum class Skin { Bench, Racer, Crocodile };

/// A plane standing on y = 0 and facing +z, with its blade at the origin. It is 0.44 wide and 0.95 long.
SceneObject& AddPlane(SceneObject& parent, Skin skin);

}  // namespace Content::HandPlane
