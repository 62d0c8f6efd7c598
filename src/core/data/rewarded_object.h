#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// The look of one unlockable item.
struct RewardedObject {
    /// The asset name of its picture.
    std::string Icon;
    std::vector<Handle<SceneObject>> ObjectPieces;
};
