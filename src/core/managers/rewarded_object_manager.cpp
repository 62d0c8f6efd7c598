/*
 * Stores the state of each mini-game item as an integer in the settings, one key per mini-game and
 * item. `Initialize` fills in the listed kinds on the first run. Reads go through `GetItemData`,
 * which writes a kind's first states if the asked key is missing, so a mini-game can ask before
 * `Initialize` has run. `SelectItem` and `GetSelectedItem` work on these same keys; the selection
 * has no record of its own.
 */
#include "core/managers/rewarded_object_manager.h"

#include <algorithm>

#include "engine/base/enum_names.h"
#include "engine/storage/settings.h"

namespace Managers {
namespace {

constexpr const char* kFirstRunKey = "__RODI__";
constexpr int kItemsPerKind = 3;
constexpr std::array kRewardedLevelTypes = {MiniGameTypes::ShredderMachineExtendedEdition,
                                            MiniGameTypes::MainHorizontalControl, MiniGameTypes::ExtendedSpinningSander,
                                            MiniGameTypes::JapanesePlane, MiniGameTypes::ShredderMachineASMR};

void WriteFirstStates(MiniGameTypes kind) {
    for (int item = 1; item < RewardedObjectManager::GetItemCount(kind); ++item) {
        RewardedObjectManager::SetItemData(kind, item, ItemStatus::Lock);
    }
    RewardedObjectManager::SetItemData(kind, 0, ItemStatus::Selected);
}

}  // namespace

void RewardedObjectManager::Initialize() {
    // Without this check, each start would write the first states over what the player has
    // unlocked.
    if (FirstRunInit()) return;
    for (const MiniGameTypes kind : kRewardedLevelTypes) WriteFirstStates(kind);
    SetFirstRunInit(true);
}

ItemStatus RewardedObjectManager::GetItemData(MiniGameTypes miniGameType, int itemId) {
    SetItemDataIfNull(miniGameType, itemId);
    const auto status = static_cast<ItemStatus>(Settings::GetInt(CastItemDataToString(miniGameType, itemId)));
    // The range test relies on the enum's order, `Selected` first and `Lock` last. A stored 7
    // falls outside it, so item 0 reads as `Selected` and item 2 as `Lock`.
    if (status >= ItemStatus::Selected && status <= ItemStatus::Lock) return status;
    return itemId == 0 ? ItemStatus::Selected : ItemStatus::Lock;
}

void RewardedObjectManager::SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status) {
    Settings::SetInt(CastItemDataToString(miniGameType, itemId), static_cast<int>(status));
    Settings::Flush();
}

void RewardedObjectManager::SetItemDataIfNull(MiniGameTypes miniGameType, int index) {
    if (!Settings::HasKey(CastItemDataToString(miniGameType, index))) WriteFirstStates(miniGameType);
}

int RewardedObjectManager::GetItemCount(MiniGameTypes miniGameType) {
    return std::ranges::count(kRewardedLevelTypes, miniGameType) > 0 ? kItemsPerKind : 0;
}

void RewardedObjectManager::SelectItem(MiniGameTypes miniGameType, int itemId) {
    for (int item = 0; item < kItemsPerKind; ++item) {
        if (GetItemData(miniGameType, item) == ItemStatus::Selected)
            SetItemData(miniGameType, item, ItemStatus::Unlock);
    }
    SetItemData(miniGameType, itemId, ItemStatus::Selected);
}

int RewardedObjectManager::GetSelectedItem(MiniGameTypes miniGameType) {
    // A kind outside `kRewardedLevelTypes` has a count of 0, so the loop is skipped and the answer
    // is 0.
    for (int item = GetItemCount(miniGameType) - 1; item >= 0; --item) {
        if (GetItemData(miniGameType, item) == ItemStatus::Selected) return item;
    }
    return 0;
}

std::string RewardedObjectManager::CastItemDataToString(MiniGameTypes miniGameType, int itemId) {
    // The enum name is part of the stored key, so renaming a mini-game type loses its saved
    // states.
    return EnumName(miniGameType) + "_" + std::to_string(itemId);
}

bool RewardedObjectManager::FirstRunInit() {
    return Settings::HasKey(kFirstRunKey);
}

void RewardedObjectManager::SetFirstRunInit(bool done) {
    Settings::SetString(kFirstRunKey, done ? "True" : "False");
    Settings::Flush();
}

}  // namespace Managers
