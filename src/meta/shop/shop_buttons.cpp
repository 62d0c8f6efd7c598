/*
 * Controls when the buttons of the two shops can be used and raises events when the player enters
 * or leaves. `_clickable` is the shared state: it records whether a shop is currently on offer,
 * and the show and hide methods test it to avoid repeating an animation. `Initialize` wires the
 * clicks, entering withdraws the offers of both shops, and returning brings them back. Because the
 * methods both read and change `_clickable`, the order of their calls matters.
 */
#include "meta/shop/shop_buttons.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "meta/shop/shop_analytics.h"
#include "meta/shop/shop_types.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "ui/panels/game_panel_ui.h"

namespace ShopMeta {

namespace {

constexpr float kShortLivedSeconds = 1.5f;

void Trigger(const Handle<Button>& button, const char* trigger) {
    button->Object().Require<Animator>().SetTrigger(trigger);
}

std::array<Handle<Button>, 3> EntryButtons(const ShopMetaButtonsController::Buttons& buttons) {
    return {buttons.ShopUIButton, buttons.ShopButton, buttons.ShortLivedButton};
}

}  // namespace

void ShopMetaButtonsController::Initialize() {
    const Tracked& owner = _wiring.emplace();
    for (const Shop shop : {kHeaven, kHell}) {
        // All three entry buttons lead to the same handler, so any of them enters the shop.
        for (const Handle<Button>& button : EntryButtons(ButtonsOf(shop))) {
            button->Clicked.Subscribe(owner, [this, shop] { OnShopClick(shop); });
        }
        ButtonsOf(shop).BackButton->Clicked.Subscribe(owner, [this, shop] { ReturnFrom(shop); });
    }
}

bool ShopMetaButtonsController::WasOpened(Shop shop) {
    return shop == kHeaven ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore();
}

void ShopMetaButtonsController::ShowShopButtons(bool forceOpen) {
    ShowHeavenButtons(forceOpen);
    ShowHellButtons(forceOpen);
}

void ShopMetaButtonsController::Show(Shop shop, bool forceOpen) {
    // A shop already on offer is left alone, so repeated calls do not restart its animation.
    if (!ButtonsOf(shop).CanShow() || _clickable[shop]) return;
    if (WasOpened(shop)) {
        // Must precede `SetClickable`: without force, only shops that are not yet clickable get
        // their short-lived button. The timed hiding then finds the shop clickable and disables
        // the button again.
        Show3secButtons(false, false);
        SetClickable(shop, true);
        Trigger(ButtonsOf(shop).ShopButton, "Open");
    } else if (forceOpen) {
        // Must run before the shop is recorded as opened, because `ShowFirstTime` does nothing for
        // an opened shop.
        ShowFirstTime(shop);
        shop == kHeaven ? GameDataManager::HeavenShopOpened() : GameDataManager::HellShopOpened();
        // The shop is clickable by now and would be skipped, so its button has to be forced.
        Show3secButtons(shop == kHeaven, shop == kHell);
    }
}

void ShopMetaButtonsController::ShowFirstTime(Shop shop) {
    if (WasOpened(shop) || _clickable[shop]) return;
    SetClickable(shop, true);
    Trigger(ButtonsOf(shop).ShopButton, shop == kHeaven ? "FirstTimeHeaven" : "FirstTimeHell");
}

void ShopMetaButtonsController::HideShopButtons(bool forceHeaven, bool forceHell) {
    HideHeavenButtons(forceHeaven);
    HideHellButtons(forceHell);
    Hide3secButtons(forceHeaven, forceHell);
}

void ShopMetaButtonsController::Hide(Shop shop, bool force) {
    // Without force, a shop that is not on offer gets no second "Close".
    if (!force && !(IsKnown(shop) && _clickable[shop])) return;
    SetClickable(shop, false);
    Trigger(ButtonsOf(shop).ShopButton, "Close");
}

void ShopMetaButtonsController::Show3secButtons(bool forceHeaven, bool forceHell) {
    bool shown = false;
    for (const auto& [shop, force] : {std::pair{kHeaven, forceHeaven}, std::pair{kHell, forceHell}}) {
        if (!force && !(IsKnown(shop) && !_clickable[shop])) continue;
        Trigger(ButtonsOf(shop).ShortLivedButton, "Enable");
        shown = true;
    }
    // With nothing newly shown, a timer that is already running keeps its time.
    if (!shown) return;
    // Restarts the countdown, so the buttons stay for 1.5 seconds after the latest showing, and
    // the hiding uses the latest force flags.
    _3secTweenWrapper.Cancel();
    _3secTweenWrapper = Delay(*this, kShortLivedSeconds, [=, this] { Hide3secButtons(forceHeaven, forceHell); });
}

void ShopMetaButtonsController::Hide3secButtons(bool forceHeaven, bool forceHell) {
    // An early hiding also drops the pending one, which would otherwise trigger "Disable" again.
    _3secTweenWrapper.Cancel();
    for (const auto& [shop, force] : {std::pair{kHeaven, forceHeaven}, std::pair{kHell, forceHell}}) {
        if (force || (IsKnown(shop) && _clickable[shop])) Trigger(ButtonsOf(shop).ShortLivedButton, "Disable");
    }
}

void ShopMetaButtonsController::ButtonsClickable(bool heaven, bool hell) {
    // Showing comes first, since `Show` returns at once for a clickable shop and its "Open" would
    // be lost. The calls below then also enable a requested shop that `Show` passed over.
    if (heaven) ShowHeavenButtons(false);
    if (hell) ShowHellButtons(false);
    if (heaven) MakeHeavenButtonsClickable();
    if (hell) MakeHellButtonsClickable();
}

void ShopMetaButtonsController::ButtonsUnclickable() {
    MakeHeavenButtonsUnclickable();
    MakeHellButtonsUnclickable();
}

void ShopMetaButtonsController::SetClickable(Shop shop, bool clickable) {
    _clickable[shop] = clickable;
    // The flag and the buttons change together, so what the player can press matches what
    // `OnShopClick` accepts.
    for (const Handle<Button>& button : EntryButtons(ButtonsOf(shop))) button->interactable = clickable;
}

void ShopMetaButtonsController::OnShopClick(Shop shop) {
    if (!_clickable[shop] || GameManager::UIManager().GamePanel().ChestroomOpen) return;
    Analytics::Send("UI_Button_Meta_Enter", shop == kHeaven);
    OpenShop(shop);
}

void ShopMetaButtonsController::OpenShop(Shop shop) {
    if (!ButtonsOf(shop).CanShow()) return;
    // Forced for shops opened before, so their short-lived buttons go too, although `Hide` has
    // just made them unclickable.
    HideShopButtons(WasOpened(kHeaven), WasOpened(kHell));
    ButtonsUnclickable();
    // Set before the event, because listeners ask `IsHeavenChosen` which shop to open.
    _chosen = shop;
    ShopOpening.Raise();
    MX_AdUtility::ShowInterstitialAd(kInterstitialTarget);
}

void ShopMetaButtonsController::OpenBackButton(Shop shop) {
    Trigger(ButtonsOf(shop).BackButton, "Enable");
    // Until this is set, `ReturnFrom` ignores the back button.
    _backClickable[shop] = true;
}

void ShopMetaButtonsController::ReturnFrom(Shop shop) {
    if (!ButtonsOf(shop).CanShow() || !_backClickable[shop]) return;
    Analytics::Send("UI_Button_Meta_Back", shop == kHeaven);
    // Forced, so coming back from one shop also introduces the other if it is switched on and has
    // not been opened yet.
    ShowShopButtons(true);
    ButtonsClickable(shop == kHeaven || WasOpened(kHeaven), shop == kHell || WasOpened(kHell));
    ShopClosing.Raise();
    Trigger(ButtonsOf(shop).BackButton, "Disable");
    // A further tap while the button animates away does not leave the shop twice.
    _backClickable[shop] = false;
    MX_AdUtility::ShowInterstitialAd(kInterstitialTarget);
}

}  // namespace ShopMeta
