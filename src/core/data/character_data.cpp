/*
 * Loads the character's saved state into memory and writes changes back. The companions share one
 * setting, a comma-separated list of enum numbers, so Corgi and Akita are stored as "0,1". Load
 * before adding a companion, because adding rewrites the whole list from memory.
 */
#include "core/data/character_data.h"

#include <fmt/format.h>

#include <sstream>

#include "core/utilities/extensions.h"

namespace {

constexpr const char* kCompanionsKey = "__COMPANIONTYPEKEY__";

}  // namespace

void CharacterData::LoadFromStorage() {
    std::apply([](auto&... slots) { LoadAll(slots...); }, _slots);
    LoadAll(_gainedPercentage, _rewardLevelIndex, _companionLevelIndex);

    std::istringstream text(Settings::GetString(kCompanionsKey));
    std::vector<std::string> pieces;
    for (std::string piece; std::getline(text, piece, ',');) pieces.push_back(piece);
    _companions =
        Extensions::ConvertIntegerListValuesToEnum<CompanionTypes>(Extensions::ParseStringListValuesToInts(pieces));
}

// The rejected cases return before `onSuccess`, so the callback means that the value was stored.
void CharacterData::SetSlot(const std::optional<Item>& item, const Action& onSuccess) {
    if (!item || std::holds_alternative<CompanionTypes>(*item)) {
        Log::Error("NotSuitableItem");
        return;
    }
    std::visit(
        [this]<class SlotType>(SlotType value) {
            // `std::visit` compiles this body for every alternative, and `_slots` has no entry for
            // companions, so the lookup must be discarded at compile time.
            if constexpr (!std::is_same_v<SlotType, CompanionTypes>) std::get<Stored<SlotType>>(_slots).Set(value);
        },
        *item);
    if (onSuccess) onSuccess();
}

bool CharacterData::HasCompanion(CompanionTypes companionType) const {
    return std::ranges::find(_companions, companionType) != _companions.end();
}

void CharacterData::AddCompanion(CompanionTypes companionType, const Action& onSuccess) {
    if (HasCompanion(companionType)) return;
    _companions.push_back(companionType);
    const std::vector<int> numbers = Extensions::ConvertListValuesToInt(_companions);
    Settings::SetString(kCompanionsKey, fmt::format("{}", fmt::join(numbers, ",")));
    if (onSuccess) onSuccess();
}
