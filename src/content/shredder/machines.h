#pragma once

#include "engine/scene/scene_object.h"

namespace Content::ShredderArt {

/// In the order of the unlockable items.
enum class Skin { Workshop, Monster, Royal };

/// The height at which the rollers bite, of the housing's underside, and of the floor.
inline constexpr float kTeethY = -0.15f;
inline constexpr float kOutletY = -0.72f;
inline constexpr float kFloorY = -1.4f;

/// The machine on its bin, with its rollers turning.
void AddMachineModel(SceneObject& parent, Skin skin);

}  // namespace Content::ShredderArt
