#pragma once

#include <deque>

#include "core/framework/light_block.h"
#include "meta/shop/shop_camera.h"
#include "meta/shop/shop_card.h"
#include "meta/shop/shop_chest.h"

namespace ShopMeta {

/// One card shop. Its object is inactive while it is closed, and all of it runs in unscaled time.
class ShopMetaMinigame : public Component, public ILightAndShadowSettingsOverridable {
public:
    /// Whether the money is primary, and the price.
    static inline Event<bool, int> ShopBoughtItem;
    /// The camera is to show the next item that evolves.
    static inline Event<const AnimationSequence&> NewSequenceReceived;

    // Set by the scene.
    Handle<ShopMetaCamera> _shopMetaCamera;
    /// Card i belongs to item i.
    std::vector<Handle<ShopMetaItemBehaviour>> _items;
    std::vector<Handle<ShopMetaUICardBehaviour>> _cards;
    Handle<ShopMetaRewardedChestBehaviour> _chest;
    Handle<ShopCanvas> _canvas;
    LightBlock _light;

    const LightBlock& Lighting() const override { return _light; }
    /// The heaven shop takes primary money, the hell shop secondary.
    virtual bool IsHeaven() const = 0;

    void Initialize() { _sequencedUICards.clear(); }
    void Open(const UICardStates& cardStates);
    void Close();

    /// Whether any of them holds.
    bool CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const;
    /// Unlocks what the purchase has earned, saves the cards, charges the price and queues the item's evolution.
    void OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price);
    void SendRWWatchedEvent(const ShopMetaUICardBehaviour& card) const;
    void SendChestRWWatchedEvent() const;

private:
    int BoughtCount(Tier tier) const;
    std::string ItemNo(const ShopMetaUICardBehaviour& card) const;
    void UnlockAndSaveCards();
    void ShowNextEvolution();
    void OnSequenceCompleted();
    void OnObjectEvolutionComplete();

    /// Bought cards whose item has yet to finish evolving, oldest first.
    std::deque<Handle<ShopMetaUICardBehaviour>> _sequencedUICards;
    /// Owns the subscriptions of one visit.
    std::optional<Tracked> _visit;
};

class HeavenShopMetaMinigame final : public ShopMetaMinigame {
public:
    bool IsHeaven() const override { return true; }
};

class HellShopMetaMinigame final : public ShopMetaMinigame {
public:
    bool IsHeaven() const override { return false; }
};

}  // namespace ShopMeta
