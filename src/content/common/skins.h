#pragma once

#include "core/framework/mini_game_manager.h"

namespace Content {

/// Adds a skin to those that the reward games offer for this mini-game, as a sprite and as a model.
inline void OfferSkin(MiniGameManager& manager, std::string name, std::string sprite, Template<SceneObject> model) {
    manager._hasRewardedObjects = manager.RewardedObjectsShowIs2D = manager.RewardedObjectsShowIs3D = true;
    manager.RewardedObjectNames.push_back(std::move(name));
    manager.RewardedObjectSpritesHideable.Object.push_back(std::move(sprite));
    manager.RewardedGameObjectsHideable.Object.push_back(std::move(model));
}

}  // namespace Content
