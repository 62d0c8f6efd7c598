/*
 * Takes a shop card from locked through two purchases to its epic form. CheckPrerequisites unlocks
 * it, BuyWithMoney moves it to Rewarded and a watched advertisement to Complete. A purchase
 * changes the state and raises UICardBought but does not redraw the card; UpdateCard has to be
 * called for that. UpdateCard then starts a flip, and the clip events put on the new face and
 * badge halfway. Each Initialize needs a Close, which drops the button and advertisement
 * listeners.
 */
#include "meta/shop/shop_card.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/ui_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "meta/shop/shop.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace ShopMeta {

namespace {

using State = UICardState;

void Refuse(const char* reason) {
    VibrationManager::Vibrate(HapticTypes::Warning);
    GameManager::UIManager().ShowFeedBackText(reason);
}

}  // namespace

void ShopMetaUICardBehaviour::Initialize(ShopMetaMinigame& shop, State state, ShopMetaItemBehaviour& item) {
    _shopMetaMinigame = shop;
    _state = state;
    _item = item;
    _moneyButton->Clicked.Subscribe(*this, &ShopMetaUICardBehaviour::OnBuyClicked);
    _rwButton->Clicked.Subscribe(*this, &ShopMetaUICardBehaviour::OnBuyClicked);
    UpdateCard();
}

void ShopMetaUICardBehaviour::Close() {
    _moneyButton->Clicked.UnsubscribeAll(*this);
    _rwButton->Clicked.UnsubscribeAll(*this);
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
    _item->Close();
    VibrationManager::StopContinuousHaptic();
}

// Sets up the start of a flip. The rewarded and tick badges stay off until the clip events turn
// them on, so they don't show on the old face; only Locked, which has no flip, gets its background
// at once.
void ShopMetaUICardBehaviour::UpdateCard() {
    _priceButton->SetActive(_state == State::Unlocked);
    _lockedButton->SetActive(_state == State::Locked);
    _rewardedButton->SetActive(false);
    _tickButton->SetActive(false);
    _objectImage->Object().SetActive(_state != State::Locked);
    switch (_state) {
        case State::Locked: _bgImage->sprite = _sprites[0]; break;
        case State::Unlocked:
            _priceText->text = _price == 0 ? "Free!" : std::to_string(_price);
            StartRoutine(TriggerSoon(_animator, "Flip"));
            break;
        case State::Rewarded: StartRoutine(TriggerSoon(_animator, "EpicFlip1")); break;
        case State::Complete: StartRoutine(TriggerSoon(_animator, "EpicFlip2")); break;
    }
}

void ShopMetaUICardBehaviour::CheckPrerequisites() {
    // Only a locked card can pass, so repeated calls neither replay the flip nor undo a purchase.
    if (_state != State::Locked || !_shopMetaMinigame->CheckPrerequsities(_prerequisites)) return;
    _state = State::Unlocked;
    UpdateCard();
    _item->UpdateObject(ObjectState::Unlocked);
}

void ShopMetaUICardBehaviour::OnBuyClicked() {
    if (_state == State::Rewarded) {
        BuyWithRW();
    } else if (_state == State::Unlocked) {
        BuyWithMoney();
    }
}

void ShopMetaUICardBehaviour::BuyWithMoney() {
    if (_state == State::Rewarded || _state == State::Complete) return;
    const bool heaven = _shopMetaMinigame->IsHeaven();
    // This checks the balance but takes nothing: the price goes out with UICardBought. Heaven is
    // paid in primary money, the other shop in secondary.
    if (!(heaven ? GameDataManager::HavePrimaryMoney(_price) : GameDataManager::HaveSecondaryMoney(_price))) {
        return Refuse("Not enough money!");
    }
    MX_AdUtility::ShowInterstitialAd(kInterstitialTarget);
    // Changed before the event, so listeners read the new state and a second press can't pay
    // again.
    _state = State::Rewarded;
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    UICardBought.Raise(*this, heaven, _price);
}

void ShopMetaUICardBehaviour::BuyWithRW() {
    if (!MX_AdUtility::HasRewardedVideo()) return Refuse(UIManager::kNoVideoText);
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    // An advertisement that was closed early has left its listener.
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &ShopMetaUICardBehaviour::OnRewardedAdWatched);
    MX_AdUtility::ShowRewardedAd(Placement());
}

void ShopMetaUICardBehaviour::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    // The chest's advertisements come through the same event, hence the check of the placement.
    // Without a reward the state stays Rewarded and the card can be tried again.
    if (from != Placement() || result != AdResult::REWARD) return;
    _shopMetaMinigame->SendRWWatchedEvent(*this);
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
    _state = State::Complete;
    UICardBought.Raise(*this, _shopMetaMinigame->IsHeaven(), 0);
}

std::string ShopMetaUICardBehaviour::Placement() const {
    // The object's name tells the cards apart, so it must be unique among them: "Card3" gives
    // "ShopMetaUnlockEpicCard3".
    return "ShopMetaUnlockEpic" + Object().Name();
}

void ShopMetaUICardBehaviour::NormalFlipBreak() {
    ShowFace(_normalObjectSprite);
}

void ShopMetaUICardBehaviour::EpicFlip1Break() {
    ShowFace(_epicObjectSprite);
    _rewardedButton->SetActive(true);
}

void ShopMetaUICardBehaviour::EpicFlip2Break() {
    ShowFace(_epicObjectSprite);
    _tickButton->SetActive(true);
}

void ShopMetaUICardBehaviour::ShowFace(const std::string& picture) {
    _bgImage->sprite = _sprites[static_cast<int>(_state)];
    _objectImage->sprite = picture;
    VibrationManager::ContinuousHaptic(0.2f, 0.45f, 0.4f);
}

}  // namespace ShopMeta
