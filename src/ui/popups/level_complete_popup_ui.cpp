/*
 * Runs the popup that follows a level: it turns the stored fill into whole steps, adds the ones
 * just earned and swaps the bar for an item once the bar is full. The bar and the item sit in two
 * components that only raise events; Wire connects those to this popup's own events and to
 * closing. OnBeforeOpen must set the amounts and wire up before OnAfterOpen starts the first fill.
 * Whatever _currentAmount holds at closing is reported as the new fill.
 */
#include "ui/popups/level_complete_popup_ui.h"

#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/ui_manager.h"
#include "engine/math/saturating.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace UI::Popups {

namespace {

// Used both to ask for the advertisement and to recognise its result, so the two cannot drift
// apart.
constexpr const char* kDoublePlacement = "DoubleRewardPercentage";
constexpr float kFillSeconds = 1;
/// A stored 5/6 may come back a hair short, which must not cost a step.
constexpr double kRoundingSlack = 1e-3;

}  // namespace

void LevelCompletePopupUI::OnBeforeOpen(const std::any&) {
    _requiredAmount = GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(GameDataManager::RewardLevel());
    // With 6 steps required, a stored 5/6 may multiply out to 4.9999999; the slack lifts it just
    // over 5, so five steps are counted, not four.
    _currentAmount = Saturated(double{GameDataManager::RewardFillPercentage()} * _requiredAmount + kRoundingSlack);
    OnLevelCompletePopUpOpen.Raise();

    _currentPopupObject = Instantiate(_defaultPrefab, Object());
    _currentPopupObject->Initialize();
    _itemAcquiredPopupUI->Initialize(GameDataManager::RewardLevel());
    // All listeners hang on this one owner, and resetting it in OnBeforeClose drops them together.
    Wire(_wiring.emplace());
    // A bar that was stored full goes straight to the item.
    CheckBar();
}

void LevelCompletePopupUI::Wire(const Tracked& owner) {
    _currentPopupObject->DoubleButtonClicked.Subscribe(owner, [this] { OnDoubleClicked(); });
    _currentPopupObject->NoThanksButtonClicked.Subscribe(owner, [] { NoThanksClicked.Raise(); });
    _currentPopupObject->OnDisableFinish.Subscribe(owner, [] { GameManager::UIManager().CloseCurrentPopup(); });
    _itemAcquiredPopupUI->GetRewardButtonClicked.Subscribe(
        owner, [] { RewardedObjectClaimed.Raise(GameConfig::GetRewardedItemAtLevel(GameDataManager::RewardLevel())); });
    _itemAcquiredPopupUI->NoThanksButtonClicked.Subscribe(owner, [] { RewardedObjectNotClaimed.Raise(); });
    _itemAcquiredPopupUI->PopupClosed.Subscribe(owner, [this] {
        // The item popup closes this way whether the item was taken or declined, so the bar starts
        // over from 0 in both cases.
        _currentAmount = 0;
        GameManager::UIManager().CloseCurrentPopup();
    });
    MX_AdUtility::OnRewardedAdWatched.Subscribe(owner, [this](const std::string&, const std::string& from,
                                                              AdResult result) { OnRewardedAdWatched(from, result); });
}

void LevelCompletePopupUI::OnAfterOpen(const std::any& parameters) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter, which
    // then counts as a level not won.
    const bool* flag = std::any_cast<bool>(&parameters);
    const bool success = flag && *flag;
    if (success) GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    // A fill of 0 steps still draws the stored amount and runs CheckBar at its end.
    Fill(success ? 1 : 0, false);
}

void LevelCompletePopupUI::OnAfterClose() {
    _currentPopupObject->Object().SetActive(false).Destroy();
    _itemAcquiredPopupUI->Close();
    OnLevelCompletePopUpClose.Raise();
    NextLevelClicked.Raise();
    // Three steps of 6 are reported as 0.5.
    RewardFillPercentageChanged.Raise(
        Math::InverseLerp(0, static_cast<float>(_requiredAmount), static_cast<float>(_currentAmount)));
}

void LevelCompletePopupUI::Fill(int steps, bool closeAfterwards) {
    // The earlier fill must end before the amount changes, or its CheckBar would already see the
    // new step and bring up the item too soon.
    _currentPopupObject->FinishFilling();
    // The step counts at once, not when the animation ends: from 2, one step gives from = 2 and
    // _currentAmount = 3.
    const int from = std::exchange(_currentAmount, SaturatingAdd(_currentAmount, steps));
    _currentPopupObject->StartFillingProcess(
        from, _currentAmount, _requiredAmount, [this] { CheckBar(); }, closeAfterwards, {}, kFillSeconds);
}

void LevelCompletePopupUI::CheckBar() {
    if (_currentAmount < _requiredAmount) return;
    _currentPopupObject->Hide();
    _itemAcquiredPopupUI->Object().SetActive(true);
}

void LevelCompletePopupUI::OnDoubleClicked() {
    LevelAnalytics::Send("UI_Button_Rewarded_x2",
                         {{"ItemNo", GameDataManager::RewardLevel()},
                          {"Progression", fmt::format("{}/{}", _currentAmount, _requiredAmount)}});
    // Both buttons were switched off by the press and stay off until OnRewardedAdWatched gets the
    // result.
    if (MX_AdUtility::ShowRewardedAd(kDoublePlacement)) return;
    GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
    _currentPopupObject->EnableButtons(true, true);
}

void LevelCompletePopupUI::OnRewardedAdWatched(const std::string& from, AdResult result) {
    // The event carries results for other placements too, such as the item's.
    if (from != kDoublePlacement) return;
    _currentPopupObject->EnableButtons(result != AdResult::REWARD, true);
    if (result != AdResult::REWARD) return;
    WatchRewardedButtonClicked.Raise();
    Fill(1, true);
}

}  // namespace UI::Popups
