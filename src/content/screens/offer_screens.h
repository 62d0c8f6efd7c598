#pragma once

#include "engine/scene/scene_object.h"
#include "ui/popups/rewarded_item_popups.h"

/// Screens that the level flow does not open.
namespace Content {

/// These two go below the screen registry's object.
void AddRateUs(SceneObject& screens);
void AddLevelCompletePopup(SceneObject& screens);

/// Hidden popups that offer the item of this name and picture: openly, or wrapped as a gift.
RewardedPopupBase& AddRegularItemPopup(SceneObject& parent, const std::string& name, const std::string& picture);
RewardedPopupBase& AddMysteryItemPopup(SceneObject& parent, const std::string& picture);

}  // namespace Content
