#pragma once

#include <string>

#include "core/config/mini_game_types.h"
#include "engine/scene/component.h"

namespace Managers {

/// Owned and in use, owned, or not owned.
enum class ItemStatus { Selected, Unlock, Lock };

/// The stored states of each mini-game's unlockable items. Item 0 is free; the others start locked.
/// It keeps no state of its own, so a mini-game may call it with or without the main scene.
class RewardedObjectManager : public Component {
public:
    void Initialize();

    /// A stored number that is no state reads as the item's first state.
    static ItemStatus GetItemData(MiniGameTypes miniGameType, int itemId);
    static void SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status);
    /// Gives all items of the kind their first states when this one has none.
    static void SetItemDataIfNull(MiniGameTypes miniGameType, int index);
    static int GetItemCount(MiniGameTypes miniGameType);
    /// Puts an item in use, owned before or not; the one that was in use stays owned.
    static void SelectItem(MiniGameTypes miniGameType, int itemId);
    /// The highest selected item, or 0.
    static int GetSelectedItem(MiniGameTypes miniGameType);
    /// The item's stored key.
    static std::string CastItemDataToString(MiniGameTypes miniGameType, int itemId);

    static bool FirstRunInit();
    static void SetFirstRunInit(bool done);
};

}  // namespace Managers

using Managers::ItemStatus;
using Managers::RewardedObjectManager;
