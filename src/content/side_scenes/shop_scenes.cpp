/*
 * Opens one of the two shops over a running level. BuildShops links the buttons' events to the
 * shop manager and to the game panel, which hides its objects while a shop is open and shows them
 * again after it has closed. The first opening waits until the scene is built and then goes
 * through the same buttons a player would use.
 */
#include "content/shop/shops.h"
#include "content/side_scenes/side_scenes.h"
#include "core/managers/game_manager.h"
#include "core/managers/ui_manager.h"
#include "ui/panels/game_panel_ui.h"

namespace Content::SideScenes {

namespace {

using namespace ShopMeta;

/// Switches both shops on, connects their buttons, and enters one.
void BuildShops(SceneObject& root, bool heaven) {
    ShopMetaManager& shops = Shop::AddShops(root);
    ShopMetaButtonsController& buttons = *shops._shopMetaButtonsController;
    buttons._heaven.CanShow = buttons._hell.CanShow = [] { return true; };
    buttons.ShopOpening.Subscribe(root, [&] {
        GameManager::UIManager().GamePanel().CloseHideableObjects();
        shops.OpenShopMeta(buttons.IsHeavenChosen());
    });
    buttons.ShopClosing.Subscribe(shops, &ShopMetaManager::CloseShopMeta);
    ShopMetaManager::ShopClosed.Subscribe(root, [] { GameManager::UIManager().GamePanel().OpenHideableObjects(); });

    // The flag is copied, since this runs after BuildShops has returned. The manager and the
    // buttons are initialized before a shop is shown and opened.
    WhenBuilt(root, [&shops, &buttons, heaven] {
        shops.Initialize();
        buttons.Initialize();
        heaven ? buttons.ShowHeavenButtons(true) : buttons.ShowHellButtons(true);
        heaven ? buttons.OpenHeavenShopMeta() : buttons.OpenHellShopMeta();
    });
}

}  // namespace

void BuildHeavenShop(SceneObject& root) {
    BuildShops(root, true);
}

void BuildHellShop(SceneObject& root) {
    BuildShops(root, false);
}

}  // namespace Content::SideScenes
