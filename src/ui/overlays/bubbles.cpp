/*
 * Handles taps on the key and money bubbles and what follows from them. Both share one cycle:
 * whole with colliders on, then burst with colliders off and the pop animation triggered.
 * `_blocked` bridges a tap and its outcome, so further taps are dropped meanwhile. A key bubble
 * bursts and raises its event at once, while a money bubble bursts only when its advertisement
 * reports a reward, and its overlay closes later, on an animation event.
 */
#include "ui/overlays/bubbles.h"

#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace UI::Overlays::Floating3DItemOverlayUIElements {

// A money bubble drifts on while it bursts, and a bounce must not cut that short.
void BubbleElement::OnHitToBorder() {
    if (_isWhole) _animator->SetTrigger("Hit");
}

void BubbleElement::MakeWhole() {
    _isWhole = true;
    _blocked = false;
    EnableColliders(true);
}

void BubbleElement::Burst() {
    _isWhole = false;
    EnableColliders(false);
    _animator->SetTrigger("Pop");
}

void BubbleElement::EnableColliders(bool enabled) {
    for (const Handle<Collider>& collider : _colliders) collider->SetEnabled(enabled);
}

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
    // Cancels a running leg before it starts one, so resetting a bubble already afloat leaves a
    // single tween.
    StartFloating();
    _keyObject->SetActive(true);
    _isInGamePopped = false;
    _animator->SetTrigger("Reset");
    MakeWhole();
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
    if (!std::exchange(_blocked, true)) Pop(true);
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop) {
    // Stored before `Popped` is raised, so that a listener asking `IsInGamePopped` gets the answer
    // for this pop.
    _isInGamePopped = isInGamePop;
    LevelAnalytics::SendBubblePop("GD_KeyBalloon_Pop", {{"DuringLevel", isInGamePop ? 1 : 0}});
    StopFloating();
    Burst();
    Popped.Raise(*this);
}

void Floating3DRewardedMoneyBubbleUIElement::OnCreate() {
    _animEventTriggerDetector->AnimEventOccuredNonParam.Subscribe(
        *this, [this] { GameManager::UIManager().CloseOverlay(_moneyBubbleType); });
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
    MakeWhole();
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
    // Pairs with OnEnable: a subscription left behind would be joined by another at the next
    // enabling, and one advertisement could pay twice.
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
    if (std::exchange(_blocked, true)) return;
    LevelAnalytics::SendBubblePop("GD_Rewarded_PrizeBalloon_Pop", {{"Type", IsPrimary() ? "Primary" : "Secondary"}});
    if (MX_AdUtility::HasRewardedVideo()) {
        MX_AdUtility::ShowRewardedAd(Placement());
    } else {
        // No advertisement starts, so no result would come to lift the block.
        _blocked = false;
        GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from,
                                                                 AdResult result) {
    // The event is shared by all placements, so the string built from the overlay type tells this
    // bubble's own advertisement from others.
    if (result != AdResult::REWARD || from != Placement()) {
        _blocked = false;
        return;
    }
    Burst();
    RewardedWatched.Raise(kAmount, !IsPrimary(), FeedbackType::SmallFeedback);
}

}  // namespace UI::Overlays::Floating3DItemOverlayUIElements

namespace UI::Overlays {

Floating3DRewardedKeyBubbleUIElement& Floating3DRewardedKeyBubbleOverlayUI::Bubble() const {
    // The reference cast throws std::bad_cast if the scene has set another kind of element.
    return dynamic_cast<Floating3DRewardedKeyBubbleUIElement&>(*Floating3DItemOverlayUiElement);
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped() {
    if (Bubble().IsInGamePopped()) return false;
    Bubble().Pop(false);
    return true;
}

}  // namespace UI::Overlays
