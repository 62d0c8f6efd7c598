/*
 * Saves each shop's cards as a string with one digit per card, in card order: "130" reads as
 * Unlocked, Complete, Locked. The card lists are held in memory after loading, while the
 * opened-before flags go to the settings on every call.
 */
#include "core/data/shop_items_data.h"

#include "engine/storage/settings.h"

using ShopMeta::UICardState;
using ShopMeta::UICardStates;

namespace {

UICardStates LoadStates(const char* key) {
    UICardStates states;
    // With nothing saved, the fallback gives one card, the first, already unlocked.
    for (const char digit : Settings::GetString(key, "1")) {
        // A new state needs this upper bound raised, or it would load as `Locked`.
        states.push_back(digit >= '0' && digit <= '3' ? static_cast<UICardState>(digit - '0') : UICardState::Locked);
    }
    return states;
}

void StoreStates(const char* key, const UICardStates& states) {
    std::string digits;
    for (const UICardState state : states) digits += std::to_string(static_cast<int>(state));
    Settings::SetString(key, digits);
}

}  // namespace

void ShopItemsData::LoadFromStorage() {
    _heavenUICardStates = LoadStates(HEAVENUICARDSTATESKEY);
    _hellUICardStates = LoadStates(HELLUICARDSTATESKEY);
}

void ShopItemsData::SetHeavenUICardStates(UICardStates states) {
    _heavenUICardStates = std::move(states);
    // Stores from the member, since the parameter has been moved from.
    StoreStates(HEAVENUICARDSTATESKEY, _heavenUICardStates);
}

void ShopItemsData::SetHellUICardStates(UICardStates states) {
    _hellUICardStates = std::move(states);
    StoreStates(HELLUICARDSTATESKEY, _hellUICardStates);
}

bool ShopItemsData::HeavenOpenedBefore() const {
    return Settings::GetInt(HEAVENOPENEDBEFOREKEY) == 1;
}

bool ShopItemsData::HellOpenedBefore() const {
    return Settings::GetInt(HELLOPENEDBEFOREKEY) == 1;
}

void ShopItemsData::SetHeavenOpenedBefore(bool opened) {
    Settings::SetInt(HEAVENOPENEDBEFOREKEY, opened);
}

void ShopItemsData::SetHellOpenedBefore(bool opened) {
    Settings::SetInt(HELLOPENEDBEFOREKEY, opened);
}
