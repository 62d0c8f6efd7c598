/*
 * Keeps the stored state of each tool variant, its pieces in the scene and the buttons of
 * ToolSetUi in step. Initialize decides whether the set is offered and connects the events, and
 * CheckItemsStatus then shows the stored states. A purchase or a rewarded ad goes through Acquire,
 * which stores the item as unlocked at once and calls SelectObject a second later; a tap on an
 * unlocked item reaches SelectObject directly. One swap at most is pending, and the latest choice
 * wins.
 */
#include "core/tool_set/tool_set_handler.h"

#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/level_manager.h"
#include "core/managers/rewarded_object_manager.h"
#include "core/managers/ui_manager.h"
#include "core/tool_set/tool_set_ui.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace {

constexpr const char* kRewardedEvent = "UI_Button_Rewarded_ToolBox_Get";
/// The button celebrates before the tool changes.
constexpr float kSwapSeconds = 1;

}  // namespace

void ToolSetHandler::Initialize(MiniGameManager& manager) {
    // Set before the early return, since CheckItemsStatus looks up the stored states by it even
    // when the set is not offered.
    _gameType = manager.GameType();
    if (!GameConfig::CanGameShowToolset(LevelManager::Session()->GameType())) _isEnabled = false;
    DeActivateInSpecifiedLevelIndex(0);
    if (!_isEnabled || _doNotChangeTools) return;

    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &ToolSetHandler::OnRewardedAdWatched);
    manager.OnBeginningFinished.Subscribe(*_toolSetUi, &ToolSetUi::ClearAllListeners);
    LevelManager::NonMiniGameRelatedScoreUpdated.Subscribe(*this, &ToolSetHandler::OnGameScoreUpdated);

    std::vector<std::string> icons;
    for (const RewardedObject& item : _rewardedObjects) icons.push_back(item.Icon);
    _toolSetUi->Initialize(icons, std::to_string(_coinObjectPrice));
    _toolSetUi->SetPriceTagAvailable(GameDataManager::HavePrimaryMoney(_coinObjectPrice));
}

void ToolSetHandler::DeActivateInSpecifiedLevelIndex(int levelIndex) {
    if (levelIndex == LevelManager::Session()->CurrentLevelIndex()) _isEnabled = false;
}

void ToolSetHandler::OnMiniGameDeActivated() {
    if (!_isEnabled) return;
    _toolSetUi->OnBeforeClose();
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
    LevelManager::NonMiniGameRelatedScoreUpdated.UnsubscribeAll(*this);
}

void ToolSetHandler::RegisterItemManually(const std::vector<Handle<SceneObject>>& objectTransforms, int index,
                                          const std::string& icon) {
    // An index outside 0 to 2 throws here. Initialize copies the icons to the bar, so an icon
    // given later does not show there until it runs again.
    RewardedObject& item = _rewardedObjects.at(index);
    item.ObjectPieces.insert(item.ObjectPieces.end(), objectTransforms.begin(), objectTransforms.end());
    if (!icon.empty()) item.Icon = icon;
}

void ToolSetHandler::RegisterItemManually(SceneObject& objectTransform, int index, const std::string& icon) {
    RegisterItemManually(std::vector{Handle(objectTransform)}, index, icon);
}

void ToolSetHandler::CheckItemsStatus() {
    for (int index = 0; index < kItemCount; ++index) {
        if (_doNotChangeTools) {
            // With fixed tools the stored states are ignored, and item 0 alone shows its pieces.
            ShowPieces(index, index == 0);
            continue;
        }
        const ItemStatus status = RewardedObjectManager::GetItemData(_gameType, index);
        ShowPieces(index, status == ItemStatus::Selected);
        // A disabled set still shows the selected tool's pieces; just its buttons are left alone.
        if (!_isEnabled) continue;
        switch (status) {
            case ItemStatus::Selected: _toolSetUi->SetSelected(index); break;
            case ItemStatus::Unlock: _toolSetUi->SetUnlocked(index); break;
            case ItemStatus::Lock: _toolSetUi->SetLocked(index); break;
        }
    }
}

void ToolSetHandler::SelectObject(int index) {
    // A tool chosen within the second after a purchase must win: without this, the swap still
    // pending would override it.
    _pendingSelection.Cancel();
    RewardedObjectManager::SelectItem(_gameType, index);
    for (int item = 0; item < kItemCount; ++item) ShowPieces(item, item == index);
    OnObjectChanged.Raise();
}

void ToolSetHandler::OnCoinButtonPressed() {
    if (!GameDataManager::HavePrimaryMoney(_coinObjectPrice)) return;
    LevelAnalytics::Send("UI_Button_ToolBox_Buy");
    GameDataManager::OnBoughtItem(_coinObjectPrice);
    Acquire(kCoinItem);
    _toolSetUi->BuyAnim();
}

void ToolSetHandler::OnRewardedPressed() {
    LevelAnalytics::Send(kRewardedEvent);
    if (!MX_AdUtility::HasRewardedVideo()) GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
    MX_AdUtility::ShowRewardedAd(Placement());
}

void ToolSetHandler::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    // An ad shown for another placement, or one that ended without a reward, gives nothing.
    if (from != Placement() || result != AdResult::REWARD) return;
    Acquire(kRewardedItem);
    _toolSetUi->RewardedAnim();
}

void ToolSetHandler::OnGameScoreUpdated(int, bool, FeedbackType) {
    _toolSetUi->SetPriceTagAvailable(GameDataManager::HavePrimaryMoney(_coinObjectPrice));
    // The stored selection is about to change: showing it would take the frame off the new tool's button.
    if (!_pendingSelection.IsRunning()) CheckItemsStatus();
}

std::string ToolSetHandler::Placement() const {
    return EnumName(_gameType) + kRewardedEvent;
}

void ToolSetHandler::Acquire(int index) {
    // Owned from the frame in which it is paid for, whatever happens before the swap.
    RewardedObjectManager::SetItemData(_gameType, index, ItemStatus::Unlock);
    _toolSetUi->UnlockButtonEvent(index);
    // If the coin item is bought at 0 seconds and the rewarded one is earned at 0.6, the first
    // swap is dropped: item 2 is selected at 1.6 seconds, and item 1 stays unlocked.
    _pendingSelection.Cancel();
    _pendingSelection = Delay(*this, kSwapSeconds, [this, index] { SelectObject(index); });
}

void ToolSetHandler::ShowPieces(int index, bool shown) {
    for (const Handle<SceneObject>& piece : _rewardedObjects[index].ObjectPieces) piece->SetActive(shown);
}
