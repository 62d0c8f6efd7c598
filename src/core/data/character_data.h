#pragma once

#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "core/data/stored.h"
#include "engine/events/event.h"

/// What the character wears, its companions, and the progress towards the next reward. Every setter stores at once.
class CharacterData {
public:
    enum class HandSlotTypes { None, Boxing };
    enum class HeadSlotTypes { None, Fighter };
    enum class FeetSlotTypes { None, Boxing };
    enum class BackSlotTypes { None, Cape };
    enum class BeltSlotTypes { None, Boxing };
    enum class FaceSlotTypes { None, SunGlasses };
    enum class NeckSlotTypes { None, PearlNecklace };
    enum class CompanionTypes { Corgi, Akita };

    /// Anything the character can be given.
    using Item = std::variant<HandSlotTypes, HeadSlotTypes, FeetSlotTypes, BackSlotTypes, BeltSlotTypes, FaceSlotTypes,
                              NeckSlotTypes, CompanionTypes>;

    void LoadFromStorage();

    HandSlotTypes HandSlotType() const { return Slot<HandSlotTypes>(); }
    HeadSlotTypes HeadSlotType() const { return Slot<HeadSlotTypes>(); }
    FeetSlotTypes FeetSlotType() const { return Slot<FeetSlotTypes>(); }
    BackSlotTypes BackSlotType() const { return Slot<BackSlotTypes>(); }
    BeltSlotTypes BeltSlotType() const { return Slot<BeltSlotTypes>(); }
    FaceSlotTypes FaceSlotType() const { return Slot<FaceSlotTypes>(); }
    NeckSlotTypes NeckSlotType() const { return Slot<NeckSlotTypes>(); }
    /// Puts an item into the slot of its type. A companion, or no item, logs an error.
    void SetSlot(const std::optional<Item>& item, const Action& onSuccess = {});

    /// Compiles only for the types of `Item`.
    template <class SlotType>
    bool IsSlotEmpty() const {
        if constexpr (std::is_same_v<SlotType, CompanionTypes>) {
            return _companions.empty();
        } else {
            return Slot<SlotType>() == SlotType::None;
        }
    }

    const std::vector<CompanionTypes>& Companions() const { return _companions; }
    bool HasCompanion(CompanionTypes companionType) const;
    /// Does nothing, not even call back, for a companion that is there already.
    void AddCompanion(CompanionTypes companionType, const Action& onSuccess = {});

    float GainedPercentage() const { return _gainedPercentage.Get(); }
    void SetGainedPercentage(float percentage) { _gainedPercentage.Set(percentage); }
    int RewardLevelIndex() const { return _rewardLevelIndex.Get(); }
    void SetRewardLevelIndex(int index) { _rewardLevelIndex.Set(index); }
    int CompanionLevelIndex() const { return _companionLevelIndex.Get(); }
    void SetCompanionLevelIndex(int index) { _companionLevelIndex.Set(index); }

private:
    template <class SlotType>
    SlotType Slot() const {
        return std::get<Stored<SlotType>>(_slots).Get();
    }

    std::tuple<Stored<HandSlotTypes>, Stored<HeadSlotTypes>, Stored<FeetSlotTypes>, Stored<BackSlotTypes>,
               Stored<BeltSlotTypes>, Stored<FaceSlotTypes>, Stored<NeckSlotTypes>>
        _slots{"__HANDSLOTTYPEKEY__", "__HEADSLOTTYPEKEY__", "__FEETSLOTTYPEKEY__", "__BACKSLOTTYPEKEY__",
               "__BELTSLOTTYPEKEY__", "__FACESLOTTYPEKEY__", "__NECKSLOTTYPEKEY__"};
    std::vector<CompanionTypes> _companions;
    Stored<float> _gainedPercentage{"__GAINEDPERCENTAGEKEY__"};
    Stored<int> _rewardLevelIndex{"__REWARDLEVELINDEXKEY__"};
    Stored<int> _companionLevelIndex{"__COMPANIONLEVELINDEXKEY__"};
};
