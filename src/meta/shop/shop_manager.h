#pragma once

#include "meta/shop/shop.h"
#include "meta/shop/shop_buttons.h"

namespace ShopMeta {

/// Swaps the running level for one of the two card shops, and back.
class ShopMetaManager : public Component {
public:
    static inline Event<ShopMetaMinigame&> ShopOpened;
    static inline Event<> ShopClosed;

    // Set by the scene.
    Handle<ShopMetaMinigame> _heavenShopMetaMiniGameManager;
    Handle<ShopMetaMinigame> _hellShopMetaMiniGameManager;
    Handle<ShopMetaButtonsController> _shopMetaButtonsController;

    /// Also links the shops to the saved money and to the mini-game host, which cannot know this layer.
    void Initialize();
    void OpenShopMeta(bool heaven);
    void CloseShopMeta();

private:
    void ShowShop(bool heaven);
    void HideShop();

    Handle<ShopMetaMinigame> _currentShopMetaMiniGameManager;
    /// Syncs the physics while a shop is open.
    Tween _transformSyncWrapper;
    std::optional<Tracked> _wiring;
};

}  // namespace ShopMeta
