/*
 * Runs the minigame from the free spins to the golden wheel and its closing. Taps on the buttons
 * and on the wheels meet in OnTurnButtonClicked, which spins the plain wheel or, on the golden
 * one, leaves the spin to OnRewardedAdWatched. Slices report their prizes to OnSliceGot, and
 * OnTurnComplete decides what comes next. _animInProgress, _buttonsActive and _isFinished together
 * decide whether a tap counts.
 */
#include "meta/wheel/wheel_of_fortune_manager.h"

#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/vibration_manager.h"
#include "meta/reward_games/locked_items.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

bool WheelOfFortuneManager::CheckMicroGameCanBeOpened(bool, MiniGameTypes, bool, bool, bool, int, bool restarted) {
    return !restarted;
}

void WheelOfFortuneManager::OnJustBeforeMicroGameActivated() {
    _currentLevel = _fortuneLevels.at(0);
    _currentLevel->Object().SetActive(true);
    // The subscriptions belong to this fresh owner and end when it is reset before deactivation,
    // so opening the game again doesn't handle an event twice.
    Wire(_wiring.emplace());
    // Activate grows a wheel from its present size, so both have to start at zero.
    _currentLevel->SoftWheel->Object().SetLocalScale(0).SetActive(false);
    _currentLevel->RewardedWheel->Object().SetLocalScale(0).SetActive(false);
    if (!LockedItems(_miniGameType).empty()) OfferItem();
}

void WheelOfFortuneManager::Wire(const Tracked& owner) {
    const Action turn = [this] { OnTurnButtonClicked(); };
    _currentLevel->TurnButton->OnTurnClicked.Subscribe(owner, turn);
    _currentLevel->RewardedButton->OnTurnClicked.Subscribe(owner, turn);
    _currentLevel->NoThanksButton->OnTurnClicked.Subscribe(owner, [this] { OnNoThanksClicked(); });
    // A braced list needs one element type, hence the conversion of the golden wheel's handle.
    for (const Handle<Wheel>& wheel : {_currentLevel->SoftWheel, Handle<Wheel>(_currentLevel->RewardedWheel)}) {
        wheel->OnTurnClicked.Subscribe(owner, turn);
        wheel->OnTurnComplete.Subscribe(owner, [this] { OnTurnComplete(); });
        for (const Handle<Slice>& slice : wheel->Slices) {
            slice->SliceGot.Subscribe(owner, [this](int prize) { OnSliceGot(prize); });
        }
    }
}

void WheelOfFortuneManager::OfferItem() {
    const MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
    const OfferedItem item = PickLockedItem(_miniGameType);
    _itemToChange = item.id;
    // A picture is preferred when both kinds are allowed. With neither, the golden wheel keeps its
    // money.
    if (game.RewardedObjectsShowIs2D && !item.picture.empty()) {
        _currentLevel->RewardedWheel->SetRewObject(item.picture);
    } else if (game.RewardedObjectsShowIs3D && item.model) {
        _currentLevel->RewardedWheel->SetRewObject(item.model);
    }
}

void WheelOfFortuneManager::OnJustAfterMicroGameActivated() {
    _currentLevel->NoThanksButton->Object().SetActive(false);
    _currentLevel->RewardedButton->Object().SetActive(false);
    _currentLevel->TurnButton->Activate();
    GrowWheel(*_currentLevel->SoftWheel);
}

void WheelOfFortuneManager::GrowWheel(Wheel& wheel, Action grown) {
    _animInProgress = true;
    _currentWheel = wheel;
    wheel.Activate([this, grown = std::move(grown)] {
        // Changes only when the wheel has its full size; until then _animInProgress keeps taps
        // out.
        _currentIsRewarded = _currentWheel != _currentLevel->SoftWheel;
        _animInProgress = false;
        if (grown) grown();
        // A button that was tapped too early has disabled itself.
        SetButtonsActive();
    });
}

void WheelOfFortuneManager::HideRewardedWheelButtons() {
    _currentLevel->RewardedButton->Deactivate();
    _currentLevel->NoThanksButton->Deactivate();
}

void WheelOfFortuneManager::EnableButtons(bool enabled) {
    _buttonsActive = enabled;
    for (const auto& button :
         {_currentLevel->TurnButton, _currentLevel->RewardedButton, _currentLevel->NoThanksButton}) {
        enabled ? button->Enable() : button->Disable();
    }
}

void WheelOfFortuneManager::OnTurnButtonClicked() {
    // The wheels raise their event on every tap and drag, even while they spin, so the check has
    // to be here.
    if (!WaitsForTap()) return;
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    // The golden wheel isn't turned here: its spin starts when the advertisement has been watched.
    if (_currentIsRewarded) return OnRewardedPressed();
    // Stays set until OnTurnComplete, so further taps during the spin don't use up free spins.
    _animInProgress = true;
    ++_freeSpinCounter;
    _currentWheel->RotateWheel();
    _currentLevel->TurnButton->ButtonClicked();
}

void WheelOfFortuneManager::KeepPrize(int prize) {
    if (prize == Slice::kItem) {
        RewardedObjectManager::SelectItem(_miniGameType, _itemToChange);
    } else {
        GameDataManager::StoreBonus(prize);
    }
}

void WheelOfFortuneManager::OnSliceGot(int prize) {
    // An advertisement's spin has stored its prize already, so this only clears the mark. With a
    // prize of 100, a free spin stores and announces 100 here, while a paid one only announces it.
    if (!std::exchange(_prizeKept, false)) KeepPrize(prize);
    if (prize != Slice::kItem) GameDataManager::AnnounceBonus(prize);
}

void WheelOfFortuneManager::OnTurnComplete() {
    if (_currentIsRewarded) {
        _currentWheel->Deactivate([this] { HandleMicroGameClosing(true); });
    } else if (_freeSpinCounter >= GameConfig::WheelTurnChance()) {
        SwitchToRewardedWheel();
    } else {
        _animInProgress = false;
    }
}

void WheelOfFortuneManager::SwitchToRewardedWheel() {
    // _animInProgress is still set from the last spin and stays so until the golden wheel has
    // grown, so taps in between do nothing.
    _currentLevel->TurnButton->Disable();
    _currentLevel->TurnButton->Deactivate();
    // Its buttons come once it stands there, so that they never show without it.
    _currentWheel->Deactivate([this] {
        GrowWheel(*_currentLevel->RewardedWheel, [this] {
            _currentLevel->RewardedButton->Activate();
            _currentLevel->NoThanksButton->Activate();
        });
    });
    LevelAnalytics::Send("GD_Wheel_LastSpin_Completed");
}

void WheelOfFortuneManager::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from,
                                                AdResult result) {
    if (_isFinished) return;
    // Comes before the result is looked at, so that after a failed or cancelled advertisement the
    // player can try again or decline.
    SetButtonsActive();
    if (result != AdResult::REWARD || from != Placement()) return;
    // Set before the spin, so that neither a second result nor a late refusal can get through.
    _isFinished = _animInProgress = true;
    _currentLevel->RewardedButton->ButtonClicked();
    // Has to come before Prize(), since the slice is drawn in this call.
    _currentWheel->RotateWheel();
    // The prize is the player's from now on; the 3.5 s until the slice shows it must not be able to lose it.
    KeepPrize(_currentWheel->Prize());
    _prizeKept = true;
    SetButtonsDeactive();
    // Nothing is left to choose while it spins, and then it closes.
    HideRewardedWheelButtons();
}

void WheelOfFortuneManager::OnNoThanksClicked() {
    // The same flag guards the advertisement's result, so whichever comes first settles the
    // ending.
    if (std::exchange(_isFinished, true)) return;
    SetButtonsDeactive();
    HideRewardedWheelButtons();
    HandleNoThanksButtonEvent();
    _currentWheel->Deactivate([this] { HandleMicroGameClosing(false); });
}

void WheelOfFortuneManager::HandleRewardedButtonEvent() {
    LevelAnalytics::Send("UI_Button_Rewarded_SpinMega");
}

void WheelOfFortuneManager::HandleNoThanksButtonEvent() {
    LevelAnalytics::Send("UI_Button_SpinMega_NoThanks");
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
