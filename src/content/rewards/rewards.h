#pragma once

#include "core/framework/chest_room.h"
#include "core/managers/micro_game_system_manager.h"
#include "meta/chest_room/chests.h"
#include "ui/overlays/floating_overlays_handler.h"

/// What the main scene needs for the rewards between levels.
namespace Content::Rewards {

/// The three bubbles, the key slots and their camera, below the screen registry's object.
Floating3DItemOverlayUIsHandler& AddFloatingItems(SceneObject& screens);
/// The room, closed.
ChestRoom& AddChestRoom(SceneObject& root);
/// Gives a rewarded chest elsewhere the looks and animations of the room's.
void FurnishMegaChest(BaseChestBehaviour& chest, bool paysCoins);
/// These two give the host a template for each kind of reward game.
void AddItemPops(MicroGameSystemManager& host);
void AddWheelOfFortune(MicroGameSystemManager& host);

}  // namespace Content::Rewards
