#pragma once

#include <array>

#include "meta/shop/shop_item.h"
#include "services/maravex/ads/ad_result.h"

class Button;
class Image;
class Text;

namespace ShopMeta {

class ShopMetaMinigame;

/// A card of the shop: locked, then bought with money, then made epic for an advertisement.
class ShopMetaUICardBehaviour : public Component {
public:
    // Set by the scene.
    /// The background for each `UICardState`.
    std::array<std::string, 4> _sprites;
    Handle<Button> _moneyButton;
    Handle<Button> _rwButton;
    /// The badges.
    Handle<SceneObject> _priceButton;
    Handle<SceneObject> _rewardedButton;
    Handle<SceneObject> _lockedButton;
    Handle<SceneObject> _tickButton;
    Handle<Image> _bgImage;
    Handle<Image> _objectImage;
    Handle<Text> _priceText;
    std::string _normalObjectSprite;
    std::string _epicObjectSprite;
    /// Triggers "Flip", "EpicFlip1" and "EpicFlip2".
    Handle<Animator> _animator;
    ShopMeta::AnimationSequence AnimationSequence;
    int _price = 0;
    /// Any one of them unlocks it.
    std::vector<Prerequisite> _prerequisites;

    /// The card, whether the money is primary, and the price: 0 for an upgrade.
    Event<ShopMetaUICardBehaviour&, bool, int> UICardBought;

    ShopMeta::UICardState UICardState() const { return _state; }
    ShopMetaItemBehaviour& CorrespondingItem() const { return *_item; }

    void Initialize(ShopMetaMinigame& shop, ShopMeta::UICardState state, ShopMetaItemBehaviour& item);
    void UpdateCard();
    void Close();
    void CheckPrerequisites();

    void OnBuyClicked();
    void BuyWithMoney();
    void BuyWithRW();

    // Clip events, for when the card stands on edge.
    void NormalFlipBreak();
    void EpicFlip1Break();
    void EpicFlip2Break();

private:
    void ShowFace(const std::string& picture);
    std::string Placement() const;
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);

    ShopMeta::UICardState _state{};
    Handle<ShopMetaMinigame> _shopMetaMinigame;
    Handle<ShopMetaItemBehaviour> _item;
};

}  // namespace ShopMeta
