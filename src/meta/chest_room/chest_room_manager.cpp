/*
 * Runs a round of the chest room, in which taps on chests spend keys until none is left. `Open`
 * prepares the round; each accepted tap arrives as `ChestClicked`, uses a key and opens that
 * chest. When the keys run out for the first time the player may watch an advertisement for a new
 * set or decline; the second time the round ends by itself after a short wait. Both ways lead to
 * `Finish`, which raises `ChestGameFinished` but leaves the room visible until `Close`.
 */
#include "meta/chest_room/chest_room_manager.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/rewarded_keys_manager.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/extensions.h"
#include "engine/base/trace.h"
#include "engine/canvas/button.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {
namespace {

constexpr const char* kMoreKeysPlacement = "3MoreKeys";
constexpr float kLastChestSeconds = 1;

}  // namespace

void ChestOpeningMetaMiniGameManager::OnCreate() {
    _watchRewardedButton->Clicked.Subscribe(*this, &ChestOpeningMetaMiniGameManager::OnWatchClicked);
    _noThanksButton->Clicked.Subscribe(*this, &ChestOpeningMetaMiniGameManager::Finish);
    // The event is static, so this one subscription covers all key chests.
    ChestBehaviour::ChestClicked.Subscribe(*this, &ChestOpeningMetaMiniGameManager::OnChestClicked);
}

// Chests and keys are reset and placed before the object is activated, so the room never appears
// in its old state.
void ChestOpeningMetaMiniGameManager::Open() {
    Trace::Record(Trace::Kind::Screen, "ChestRoom");
    _x3KeysAreUsed = false;
    ShowButtons(false);
    ResetKeys();
    for (const Handle<BaseChestBehaviour>& chest : _chests) {
        chest->ResetChest();
        chest->SetTakesTaps(true);
    }
    ShuffleChests();
    Object().SetActive(true);
    GameManager::UIManager().CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::Close() {
    Object().SetActive(false);
    GameManager::UIManager().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::ShuffleChests() {
    // A copy to draw from, so that `_chests` stays complete for `Open` and `Finish`. A slot for
    // which no chest is drawn stays empty.
    std::vector<Handle<BaseChestBehaviour>> unplaced = _chests;
    for (const Handle<SceneObject>& slot : _chestParents) {
        if (const auto chest = Extensions::PickRandom(unplaced, true)) {
            (*chest)->Object().SetParent(*slot, false).SetLocalPosition(Vector3(0));
        }
    }
}

void ChestOpeningMetaMiniGameManager::ResetKeys() {
    for (const Handle<KeyBehaviour>& key : _keyBehaviours) key->ResetKey();
}

void ChestOpeningMetaMiniGameManager::ShowButtons(bool shown) {
    _watchRewardedButton->Object().SetActive(shown);
    _noThanksButton->Object().SetActive(shown);
}

KeyBehaviour* ChestOpeningMetaMiniGameManager::UsableKey() const {
    const auto key = std::ranges::find_if(_keyBehaviours, [](const auto& each) { return !each->IsUsed(); });
    return key == _keyBehaviours.end() ? nullptr : key->Get();
}

void ChestOpeningMetaMiniGameManager::OnChestClicked(ChestBehaviour& chest) {
    KeyBehaviour* key = UsableKey();
    // Without a key the tap has no effect: the chest stays closed and can still be opened once the
    // keys are back.
    if (!key) return;
    key->UseKey();
    chest.Open();
    // Asked again after spending: with three keys, the first two taps return here and the third
    // goes on.
    if (UsableKey()) return;
    if (_x3KeysAreUsed) {
        // Leaves time to see the last chest open. The tween belongs to this manager, so the
        // captured `this` still exists when it fires.
        Delay(*this, kLastChestSeconds, [this] { Finish(); }).Unscaled();
    } else {
        ShowButtons(true);
    }
}

void ChestOpeningMetaMiniGameManager::OnWatchClicked() {
    LevelAnalytics::Send("UI_Button_Rewarded_MoreKeys",
                         {{"PrimaryMoneyEarned", RewardedKeysManager::SessionScoreOnlyNonRewarded()},
                          {"SecondaryMoneyEarned", RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded()}});
    if (!MX_AdUtility::HasRewardedVideo()) {
        GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
        return;
    }
    _watchRewardedButton->Object().SetActive(false);
    // Subscribed before the advertisement is shown, so that its result cannot come too early to be
    // heard.
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &ChestOpeningMetaMiniGameManager::OnRewardedAdWatched);
    MX_AdUtility::ShowRewardedAd(kMoreKeysPlacement);
}

void ChestOpeningMetaMiniGameManager::OnRewardedAdWatched(const std::string& /*unitId*/, const std::string& from,
                                                          AdResult result) {
    // The event reports advertisements from other placements too; those must not end the
    // subscription.
    if (from != kMoreKeysPlacement) return;
    // Each tap on the button subscribes anew, so the old subscription has to go whatever the
    // result.
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
    // Without a reward the watch button stays hidden, and declining is the way on.
    if (result != AdResult::REWARD) return;
    ShowButtons(false);
    // From here on, running out of keys ends the round instead of offering another advertisement.
    _x3KeysAreUsed = true;
    ResetKeys();
    GameDataManager::OnMoreKeysWatched(static_cast<int>(_keyBehaviours.size()));
}

void ChestOpeningMetaMiniGameManager::Finish() {
    ShowButtons(false);
    // Taps are switched off before the event is raised, so listeners find a room that takes no
    // more input.
    for (const Handle<BaseChestBehaviour>& chest : _chests) chest->SetTakesTaps(false);
    ChestGameFinished.Raise();
}

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
