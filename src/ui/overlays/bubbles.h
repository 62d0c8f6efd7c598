#pragma once

#include <vector>

#include "services/maravex/ads/ad_result.h"
#include "ui/overlays/floating_item.h"
#include "ui/panels/feedback_type.h"

class AnimEventTriggerDetector;
class Animator;
class Collider;

namespace UI::Overlays::Floating3DItemOverlayUIElements {

/// What the key bubble and the money bubbles share.
class BubbleElement : public Floating3DItemOverlayUIElement {
public:
    // Set by the scene.
    /// Triggers "Pop", "Hit" and "Reset".
    Handle<Animator> _animator;
    std::vector<Handle<Collider>> _colliders;

protected:
    void OnHitToBorder() override;
    void MakeWhole();
    void Burst();

    /// A tap has been taken.
    bool _blocked = false;

private:
    void EnableColliders(bool enabled);

    bool _isWhole = true;
};

class Floating3DRewardedKeyBubbleUIElement : public BubbleElement {
public:
    static inline Event<Floating3DRewardedKeyBubbleUIElement&> Popped;

    // Set by the scene.
    Handle<SceneObject> _keyObject;

    SceneObject& KeyObject() const { return *_keyObject; }
    /// Whether the player popped it, rather than the end of the level.
    bool IsInGamePopped() const { return _isInGamePopped; }

    void ResetBubble();
    void Pop(bool isInGamePop);

protected:
    void OnEnable() override { ResetBubble(); }
    void OnTappedOnTheItem() override;

private:
    bool _isInGamePopped = false;
};

/// Pays for a rewarded advertisement, and closes its own overlay when it has burst.
class Floating3DRewardedMoneyBubbleUIElement : public BubbleElement {
public:
    static constexpr int kAmount = 500;
    /// The amount, whether it is secondary money, and the feedback.
    static inline Event<int, bool, FeedbackType> RewardedWatched;

    // Set by the scene.
    OverlayTypes _moneyBubbleType{};
    /// Its plain event marks the end of the pop.
    Handle<AnimEventTriggerDetector> _animEventTriggerDetector;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTappedOnTheItem() override;

private:
    bool IsPrimary() const { return _moneyBubbleType == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI; }
    std::string Placement() const { return "MoneyBubble" + EnumName(_moneyBubbleType); }
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);
};

}  // namespace UI::Overlays::Floating3DItemOverlayUIElements

using UI::Overlays::Floating3DItemOverlayUIElements::BubbleElement;
using UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedKeyBubbleUIElement;
using UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedMoneyBubbleUIElement;

namespace UI::Overlays {

class Floating3DRewardedMoneyBubbleOverlayUI : public Floating3DItemOverlayUI {};

class Floating3DRewardedKeyBubbleOverlayUI : public Floating3DItemOverlayUI {
public:
    void ResetBubble() { Bubble().ResetBubble(); }
    /// False when the player has popped it already.
    bool PopIfNotPopped();

private:
    Floating3DRewardedKeyBubbleUIElement& Bubble() const;
};

}  // namespace UI::Overlays

using UI::Overlays::Floating3DRewardedKeyBubbleOverlayUI;
using UI::Overlays::Floating3DRewardedMoneyBubbleOverlayUI;
