#pragma once

#include "core/framework/micro_game_manager.h"
#include "meta/wheel/wheel.h"
#include "meta/wheel/wheel_button.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// One layout of wheels and buttons.
class WheelOfFortuneLevelManager : public Component {
public:
    // Set by the scene.
    Handle<Wheel> SoftWheel;
    Handle<WheelOfFortune_Scripts::RewardedWheel> RewardedWheel;
    Handle<Wheel3DButton> TurnButton;
    Handle<Wheel3DButton> NoThanksButton;
    Handle<Wheel3DButton> RewardedButton;
};

/// Free spins of a plain wheel, and then one spin of a golden wheel for a rewarded advertisement.
class WheelOfFortuneManager : public MicroGameManager {
public:
    // Set by the scene.
    /// Only the first is used.
    std::vector<Handle<WheelOfFortuneLevelManager>> _fortuneLevels;

    WheelOfFortuneManager() { _switches.HideRestartButton = true; }

    /// Whether a tap on the current wheel would do anything.
    bool WaitsForTap() const { return !_animInProgress && !_isFinished && _buttonsActive; }
    bool OffersRewardedSpin() const { return _currentIsRewarded; }

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) override;
    void OnNoThanksClicked() override;

protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override { _wiring.reset(); }
    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
    void SetButtonsActive() override { EnableButtons(true); }
    void SetButtonsDeactive() override { EnableButtons(false); }
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result) override;

private:
    void Wire(const Tracked& owner);
    void OfferItem();
    void EnableButtons(bool enabled);
    /// `grown` is called once it has its full size.
    void GrowWheel(Wheel& wheel, Action grown = {});
    void HideRewardedWheelButtons();
    void OnTurnButtonClicked();
    /// Stores a prize: at once for a spin that an advertisement has paid for, else as its slice shows.
    void KeepPrize(int prize);
    void OnSliceGot(int prize);
    void OnTurnComplete();
    void SwitchToRewardedWheel();

    Handle<WheelOfFortuneLevelManager> _currentLevel;
    Handle<Wheel> _currentWheel;
    bool _currentIsRewarded = false;
    bool _animInProgress = false;
    /// Off while an advertisement is awaited, when the wheel must not ask for another.
    bool _buttonsActive = false;
    int _freeSpinCounter = 0;
    int _itemToChange = 0;
    /// The spin under way shows a prize that is stored already.
    bool _prizeKept = false;
    std::optional<Tracked> _wiring;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts

namespace WheelOfFortune = MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts;
