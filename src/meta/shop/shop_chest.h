#pragma once

#include "meta/chest_room/chests.h"

namespace GameMechBehaviours::MetaMiniGames::ShopMeta {

/// Counts five real minutes down, over and over, on the label by the shop's chest. It gates nothing.
class ChestTimerBehaviour : public Component {
public:
    static constexpr float _timer = 300;

    // Set by the scene.
    Handle<WorldText> text;

    void Initialize() { ResetTimer(); }
    void ResetTimer();
    void CountDown() { _countingDown = true; }
    void StopCounting();
    void DisplayTime();

protected:
    void Update() override;

private:
    float _timeLeft = _timer;
    bool _countingDown = false;
};

}  // namespace GameMechBehaviours::MetaMiniGames::ShopMeta

namespace ShopMeta {

using GameMechBehaviours::MetaMiniGames::ShopMeta::ChestTimerBehaviour;

class ShopMetaMinigame;

/// The shop's chest, which opens for an advertisement once a visit.
class ShopMetaRewardedChestBehaviour : public BaseChestBehaviour {
public:
    // Set by the scene.
    Handle<ChestTimerBehaviour> _chestTimerBehaviour;

    bool IsRewarded() const override { return true; }

    /// Without `open` there is no chest in this visit.
    void Initialize(bool open, ShopMetaMinigame& shopMetaMinigame);
    void Close();
    void OnClick();
    void OnClicked() override;
    void ResetChest() override { _clickBlock = false; }

private:
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);

    Handle<ShopMetaMinigame> _shopMetaMinigame;
    bool _clickBlock = false;
};

}  // namespace ShopMeta
