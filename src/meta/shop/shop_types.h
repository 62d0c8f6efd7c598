#pragma once

#include <string>

#include "core/data/shop_items_data.h"
#include "engine/base/handle.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"

class Animator;

namespace ShopMeta {

/// What the shop calls the interstitial advertisements that it asks for.
inline constexpr const char* kInterstitialTarget = "ShopMeta";

/// Numbered like the card states that they show.
enum class ObjectState { Locked, Unlocked, Opened, Epic };

inline ObjectState ObjectStateOf(UICardState state) {
    return static_cast<ObjectState>(state);
}

enum class Tier { Tier1, Tier2, Tier3, Tier4 };

/// Only `TierCount` can hold.
enum class PrerequisiteType { EpicCount, TierCount, SpecifiedObjectTier };

/// What unlocks a card: `Count` bought items of a tier.
struct Prerequisite {
    ShopMeta::PrerequisiteType PrerequisiteType{};
    int Count = 0;
    Tier TierType{};
};

/// Where the camera goes to show an item.
struct AnimationSequence {
    Vector3 GoToPosition{0};
    float FiledOfView = 40;
};

/// Sets a trigger after three frames have been drawn.
Routine TriggerSoon(Handle<Animator> animator, const char* trigger);

}  // namespace ShopMeta
