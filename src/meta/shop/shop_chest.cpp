/*
 * Shows a looping countdown by the shop's chest and opens the chest for a rewarded advertisement.
 * The two meet only in Initialize and Close, which start and stop the timer. A click sets
 * _clickBlock, waits for the advertisement's result, and then either opens the chest or frees it
 * for another try.
 */
#include "meta/shop/shop_chest.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/ui_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/canvas/world_text.h"
#include "meta/shop/shop.h"
#include "services/maravex/ads/mx_ad_utility.h"

namespace GameMechBehaviours::MetaMiniGames::ShopMeta {

void ChestTimerBehaviour::ResetTimer() {
    // The label is shown first because DisplayTime skips an inactive one.
    text->Object().SetActive(true);
    _timeLeft = _timer;
    CountDown();
    DisplayTime();
}

void ChestTimerBehaviour::StopCounting() {
    _countingDown = false;
    text->Object().SetActive(false);
}

void ChestTimerBehaviour::Update() {
    if (!_countingDown) return;
    _timeLeft -= Clock::UnscaledDeltaTime();
    _timeLeft < 0 ? ResetTimer() : DisplayTime();
}

void ChestTimerBehaviour::DisplayTime() {
    // Fractions are cut off: 299.4 seconds show as 04:59, and the last second as 00:00.
    const int seconds = static_cast<int>(_timeLeft);
    if (text->Object().IsActiveInHierarchy()) text->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace GameMechBehaviours::MetaMiniGames::ShopMeta

namespace ShopMeta {

namespace {

constexpr const char* kPlacement = "ShopRewardedChest";

}  // namespace

void ShopMetaRewardedChestBehaviour::Initialize(bool open, ShopMetaMinigame& shopMetaMinigame) {
    _shopMetaMinigame = shopMetaMinigame;
    Object().SetActive(open);
    if (open) _chestTimerBehaviour->Initialize();
}

void ShopMetaRewardedChestBehaviour::Close() {
    ResetChest();
    _chestTimerBehaviour->StopCounting();
}

void ShopMetaRewardedChestBehaviour::OnClick() {
    if (Object().IsActiveInHierarchy()) OnClicked();
}

void ShopMetaRewardedChestBehaviour::OnClicked() {
    if (_clickBlock) return;
    if (!MX_AdUtility::HasRewardedVideo()) return GameManager::UIManager().ShowFeedBackText(UIManager::kNoVideoText);
    // Blocks further clicks, which would subscribe the listener twice. It stays set after a reward
    // until ResetChest clears it, which Close does at the end of a visit.
    _clickBlock = true;
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, &ShopMetaRewardedChestBehaviour::OnRewardedAdWatched);
    MX_AdUtility::ShowRewardedAd(kPlacement);
}

void ShopMetaRewardedChestBehaviour::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    // Results of the cards' advertisements are passed over before the listener is dropped, so it
    // still waits for its own.
    if (from != kPlacement) return;
    MX_AdUtility::OnRewardedAdWatched.UnsubscribeAll(*this);
    if (result != AdResult::REWARD) return ResetChest();
    _shopMetaMinigame->SendChestRWWatchedEvent();
    OpenWithAmountBetween(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore());
}

}  // namespace ShopMeta
