/*
 * Picks one locked item of the running mini-game and gathers its name, picture and model under a
 * single id.
 */
#include "meta/reward_games/locked_items.h"

#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/utilities/extensions.h"

namespace {

/// A mini-game's lists begin with item 1.
template <class T>
T EntryOf(const std::vector<T>& entries, int item) {
    // Item 1 reads entry 0. Item 0, or an item past the end of a short list, gives an empty value
    // instead of a read outside the list.
    return item >= 1 && item <= std::ssize(entries) ? entries[item - 1] : T();
}

}  // namespace

void OfferedItem::AddModelTo(SceneObject& parent) const {
    if (model) Instantiate(model, parent).SetLayerRecursively(parent.Layer()).SetActive(true);
}

std::vector<int> LockedItems(MiniGameTypes kind) {
    std::vector<int> locked;
    for (int item = 0; item < RewardedObjectManager::GetItemCount(kind); ++item) {
        if (RewardedObjectManager::GetItemData(kind, item) == ItemStatus::Lock) locked.push_back(item);
    }
    return locked;
}

OfferedItem PickLockedItem(MiniGameTypes kind) {
    std::vector<int> locked = LockedItems(kind);
    // At least one item must be locked by now, because `value()` has nothing to return for an
    // empty list.
    const int id = Extensions::PickRandom(locked).value();
    const MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
    return {id, EntryOf(game.RewardedObjectNames, id), EntryOf(game.RewardedObjectSprites(), id),
            EntryOf(game.RewardedGameObjects(), id)};
}
