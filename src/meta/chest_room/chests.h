#pragma once

#include <string>

#include "core/framework/chest_room.h"
#include "engine/input/pointer.h"
#include "services/maravex/ads/ad_result.h"

class AnimEventTriggerDetector;
class Animator;
class WorldText;

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

/// A chest that pays once for each opening: when its animation says so, or else when it is hidden. The mega chest
/// pays as its advertisement ends.
class BaseChestBehaviour : public Component, public PointerHandler, public ChestPayouts {
public:
    // Set by the scene.
    Handle<WorldText> _moneyAmountText;
    /// Trigger "Open"; event "Opened".
    Handle<Animator> _animator;
    Handle<AnimEventTriggerDetector> _animEventTriggerDetector;
    bool _isPrimaryScore = true;

    virtual bool IsRewarded() const = 0;
    bool IsPrimaryScore() const { return _isPrimaryScore; }
    virtual void ResetChest() = 0;
    void SetTakesTaps(bool takesTaps) { _takesTaps = takesTaps; }

    void SetMoneyAmount(int amount);
    void PlayOpenAnimation();

    void OnPointerClick(const PointerEventData& pointer) override;

protected:
    void OnCreate() override;
    void OnDisable() override { Pay(); }
    virtual void OnClicked() = 0;
    /// Opens it on a random amount; both limits can be drawn.
    void OpenWithAmountBetween(int least, int most);
    /// Pays what it owes, once.
    void Pay();

private:
    int _containingMoney = 0;
    bool _owesMoney = false;
    bool _takesTaps = true;
};

/// A chest that takes a key.
class ChestBehaviour : public BaseChestBehaviour {
public:
    static inline Event<ChestBehaviour&> ChestClicked;

    bool IsRewarded() const override { return false; }
    bool IsOpened() const { return _isOpened; }
    void ResetChest() override { _isOpened = false; }
    void Open();

protected:
    void OnClicked() override;

private:
    bool _isOpened = false;
};

/// The mega chest, which opens for a rewarded advertisement.
class RewardedChestBehaviour : public BaseChestBehaviour {
public:
    bool IsRewarded() const override { return true; }
    void ResetChest() override { _clickBlock = false; }

protected:
    void OnClicked() override;

private:
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);

    bool _clickBlock = false;
};

class KeyBehaviour : public Component {
public:
    // Set by the scene.
    /// Triggers "Use" and "Reset".
    Handle<Animator> _animator;

    bool IsUsed() const { return _isUsed; }
    void UseKey() { SetUsed(true); }
    void ResetKey() { SetUsed(false); }

private:
    void SetUsed(bool used);

    bool _isUsed = false;
};

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening

using GameMechBehaviours::MetaMiniGames::ChestOpening::BaseChestBehaviour;
using GameMechBehaviours::MetaMiniGames::ChestOpening::ChestBehaviour;
using GameMechBehaviours::MetaMiniGames::ChestOpening::KeyBehaviour;
using GameMechBehaviours::MetaMiniGames::ChestOpening::RewardedChestBehaviour;
