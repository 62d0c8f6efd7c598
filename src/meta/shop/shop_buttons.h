#pragma once

#include "core/config/game_config.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

class Button;

/// The targets of a shop button's clip events.
class ShopButtonAnimatorEvents : public Component {
public:
    Event<> DisableStarted;
    Event<> DisableFinished;
    Event<> EnableFinished;

    void ShopButtonAnimationsDisableStarted() { DisableStarted.Raise(); }
    void ShopButtonAnimationsDisableFinished() { DisableFinished.Raise(); }
    void ShopButtonAnimationsEnableFinished() { EnableFinished.Raise(); }
};

namespace ShopMeta {

/// The buttons that enter and leave the two shops. It only tells of the player's choice, and opens nothing itself.
class ShopMetaButtonsController : public Component {
public:
    /// One shop's buttons. Each but the first has an animator on its object.
    struct Buttons {
        /// The shop's switch.
        std::function<bool()> CanShow;
        Handle<Button> ShopUIButton;
        /// Triggers "Open", "Close", and "FirstTimeHeaven" or "FirstTimeHell".
        Handle<Button> ShopButton;
        /// These two have the triggers "Enable" and "Disable".
        Handle<Button> BackButton;
        Handle<Button> ShortLivedButton;
    };

    // Set by the scene.
    Buttons _heaven{&GameConfig::CanShowHeavenShopMeta};
    Buttons _hell{&GameConfig::CanShowHellShopMeta};

    Event<> ShopOpening;
    Event<> ShopClosing;

    /// Which shop the latest `ShopOpening` was for.
    bool IsHeavenChosen() const { return _chosen == kHeaven; }

    void Initialize();
    void Close() { _wiring.reset(); }

    /// A shop that has never been opened is offered only when forced, and from then on counts as opened.
    void ShowShopButtons(bool forceOpen);
    void ShowHeavenButtons(bool forceOpen) { Show(kHeaven, forceOpen); }
    void ShowHellButtons(bool forceOpen) { Show(kHell, forceOpen); }
    void ShowFirstTimeHeavenButtons() { ShowFirstTime(kHeaven); }
    void ShowFirstTimeHellButtons() { ShowFirstTime(kHell); }
    void HideShopButtons(bool forceHeaven, bool forceHell);
    void HideHeavenButtons(bool forceHeaven) { Hide(kHeaven, forceHeaven); }
    void HideHellButtons(bool forceHell) { Hide(kHell, forceHell); }
    void Show3secButtons(bool forceHeaven, bool forceHell);
    void Hide3secButtons(bool forceHeaven, bool forceHell);

    void ButtonsClickable(bool heaven, bool hell);
    void ButtonsUnclickable();
    void MakeHeavenButtonsClickable() { SetClickable(kHeaven, true); }
    void MakeHeavenButtonsUnclickable() { SetClickable(kHeaven, false); }
    void MakeHellButtonsClickable() { SetClickable(kHell, true); }
    void MakeHellButtonsUnclickable() { SetClickable(kHell, false); }

    void OnHeavenShopClick() { OnShopClick(kHeaven); }
    void OnHellShopClick() { OnShopClick(kHell); }
    void OpenHeavenShopMeta() { OpenShop(kHeaven); }
    void OpenHellShopMeta() { OpenShop(kHell); }
    void OpenHeavenBackButton() { OpenBackButton(kHeaven); }
    void OpenHellBackButton() { OpenBackButton(kHell); }
    void ReturnFromHeavenShopMeta() { ReturnFrom(kHeaven); }
    void ReturnFromHellShopMeta() { ReturnFrom(kHell); }

private:
    enum Shop { kHeaven, kHell };

    const Buttons& ButtonsOf(Shop shop) const { return shop == kHeaven ? _heaven : _hell; }
    static bool WasOpened(Shop shop);
    /// Switched on, and opened before.
    bool IsKnown(Shop shop) const { return ButtonsOf(shop).CanShow() && WasOpened(shop); }

    void Show(Shop shop, bool forceOpen);
    void ShowFirstTime(Shop shop);
    void Hide(Shop shop, bool force);
    void SetClickable(Shop shop, bool clickable);
    void OnShopClick(Shop shop);
    void OpenShop(Shop shop);
    void OpenBackButton(Shop shop);
    void ReturnFrom(Shop shop);

    std::array<bool, 2> _clickable{};
    std::array<bool, 2> _backClickable{};
    Shop _chosen = kHeaven;
    Tween _3secTweenWrapper;
    std::optional<Tracked> _wiring;
};

}  // namespace ShopMeta
