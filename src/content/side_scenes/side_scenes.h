#pragma once

#include "content/screens/screen_kit.h"
#include "core/framework/light_block.h"

/// Scenes that open, over a running level, something that the level flow never does.
namespace Content::SideScenes {

void BuildHeavenShop(SceneObject& root);
void BuildHellShop(SceneObject& root);
void BuildSagaMap(SceneObject& root);
void BuildScratchCard(SceneObject& root);
void BuildRateUs(SceneObject& root);
void BuildLevelComplete(SceneObject& root);
void BuildDebugAids(SceneObject& root);
/// These two need a mini-game with items.
void BuildToolSet(SceneObject& root);
void BuildItemPopups(SceneObject& root);

struct TrayButton {
    /// Without its spaces, also the name of its object.
    std::string label;
    Action action;
};

/// A row of buttons above the banner, for opening a scene's subject again.
void AddTray(SceneObject& root, const std::vector<TrayButton>& buttons, int depth = Depths::kLevelTools);
/// For a scene that hides the level for good: takes the panel and overlays away and applies this light.
void ReplaceLevel(const LightBlock& light);
/// Calls `action` once the scene that is being built has been created.
void WhenBuilt(SceneObject& root, Action action);

}  // namespace Content::SideScenes
