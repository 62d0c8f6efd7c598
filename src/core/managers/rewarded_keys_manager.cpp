/*
 * Takes a collected key to its slot and, once enough keys are held, runs the chest room over the
 * level. A popped bubble or an in-game key places the key; a change in the stored key count either
 * opens the room or marks the level's key as collected. The room moves through Closed, Opening,
 * Open and Closing in that order, with the clock stopped from the opening until the close begins.
 * Callers that must not act over the room wait through CheckKeysAndDo or WhenRoomIsClosed.
 */
#include "core/managers/rewarded_keys_manager.h"

#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_analytics.h"
#include "core/managers/level_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "ui/overlays/bubbles.h"
#include "ui/overlays/key_slots_overlay_ui.h"

namespace Managers {
namespace {

constexpr const char* kCollectedKey = "THISLEVELCOLLECTEDKEYCOUNT";
/// Until the transition covers the screen.
constexpr float kTransitionSeconds = 0.5f;
constexpr float kAfterRoomSeconds = 1;
constexpr OverlayTypes kKeyBubble = OverlayTypes::Floating3DRewardedKeyOverlayUI;

Floating3DRewardedKeyBubbleOverlayUI& KeyBubbleOverlay() {
    return GameManager::UIManager().GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(kKeyBubble);
}

KeySlotsRect3DOverlayUI& KeySlots() {
    return GameManager::UIManager().GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI);
}

/// A save may hold a full set of keys or more.
int NextSlot() {
    // The slot index stops at the last one: with three keys to a room, counts 0, 1 and 2 map to
    // themselves and 5 maps to 2.
    return std::min(GameDataManager::KeyCount(), RewardedKeysManager::kKeysForRoom - 1);
}

}  // namespace

Handle<ChestRoom> RewardedKeysManager::ChestOpeningMetaMiniGameManager() {
    return _instance ? _instance->_currentChestOpeningMetaMiniGameManager : nullptr;
}

int RewardedKeysManager::SessionScoreOnlyNonRewarded() {
    return _instance ? _instance->_sessionScore : 0;
}

int RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded() {
    return _instance ? _instance->_sessionSecondaryScore : 0;
}

int RewardedKeysManager::CollectedKeyCountOnThisLevel() {
    return Settings::GetInt(kCollectedKey);
}

bool RewardedKeysManager::ThisLevelKeysAreEnabled() {
    return LevelManager::Session() && LevelManager::Session()->IsKeyUsingLevel();
}

bool RewardedKeysManager::IsKeyOnOffer() {
    const Handle<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
    return _instance && ThisLevelKeysAreEnabled() && game && !game->HasOwnKeyCollectionImplementation() &&
           !IsThisLevelCollected();
}

void RewardedKeysManager::Initialize() {
    using Self = RewardedKeysManager;
    _instance = this;
    KeyBubble::Popped.Subscribe(*this, &Self::OnRewardedKeyBubblePopped);
    MiniGameSystemManager::MiniGameInGameKeyCollected.Subscribe(*this, &Self::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated.Subscribe(*this, &Self::OnKeyCountUpdated);
    LevelManager::FrontMicroGameFinished.Subscribe(*this, &Self::OnFrontMicroGameFinishedOrNeverOpened);
    LevelManager::LevelSessionCompleted.Subscribe(*this, [](LevelCompletion) { Settings::SetInt(kCollectedKey, 0); });
    ChestPayouts::ChestOpened.Subscribe(*this, &Self::OnChestOpened);
    _heavenchestOpeningMetaMiniGameManager->ChestGameFinished.Subscribe(*this, &Self::CloseChestGame);
}

void RewardedKeysManager::Start() {
    if (GameConfig::CanShowKeySlotsOverlay())
        GameManager::UIManager().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void RewardedKeysManager::OnFrontMicroGameFinishedOrNeverOpened() {
    // The room spends the keys as its chests pay, so a full set here is one that a stop inside the room left.
    if (IsRoomDue()) OpenChestGame();
    if (!IsKeyOnOffer()) {
        GameManager::UIManager().CloseOverlay(kKeyBubble);
        return;
    }
    // The delay is on game time, so if a room has just been opened above, the bubble waits until
    // the clock runs again. The offer is checked a second time because it may have lapsed
    // meanwhile.
    Delay(*this, Clock::kStepSeconds, [] {
        if (!IsKeyOnOffer()) return;
        KeyBubbleOverlay().ResetBubble();
        ReopenKeyLayer();
    });
}

void RewardedKeysManager::ReopenKeyLayer() {
    if (IsKeyOnOffer()) GameManager::UIManager().OpenOverlay(kKeyBubble);
}

void RewardedKeysManager::CheckKeysAndDo(Action onChecked) {
    // The operands run in order: the pop comes before the state is read, so a room that the pop
    // itself opened is noticed. With no key on offer, or when PopIfNotPopped returns false,
    // onChecked runs at once.
    const bool opensRoom =
        IsKeyOnOffer() && KeyBubbleOverlay().PopIfNotPopped() && _instance->_roomState != RoomState::Closed;
    if (!opensRoom) return onChecked();
    WhenRoomIsClosed(*_instance, [onChecked] { Delay(*_instance, kAfterRoomSeconds, onChecked); });
}

void RewardedKeysManager::WhenRoomIsClosed(const Tracked& owner, Action action) {
    // Opening and Closing count as not closed, so the action also waits out the transitions. A
    // missing manager counts as closed.
    if (!_instance || _instance->_roomState == RoomState::Closed) return action();
    RewardedGameClosed.SubscribeOnce(owner, std::move(action));
}

void RewardedKeysManager::OnRewardedKeyBubblePopped(KeyBubble& bubble) {
    KeySlots().PlaceKey(NextSlot(), bubble.KeyObject(), {});
    bubble.KeyObject().SetActive(false);
    BubblePopped.Raise();
}

void RewardedKeysManager::OnMiniGameInGameKeyCollected(Vector3 screenPosition, Quaternion rotation) {
    KeySlots().PlaceKey(NextSlot(), screenPosition, rotation, {});
    BubblePopped.Raise();
}

// Opening the room stores the count again and so comes back here: the third key marks its level too.
void RewardedKeysManager::OnKeyCountUpdated() {
    if (IsRoomDue()) {
        OpenChestGame();
    } else {
        // A negative stored value counts as zero, so -2 becomes 1.
        Settings::SetInt(kCollectedKey, SaturatingAdd(std::max(CollectedKeyCountOnThisLevel(), 0), 1));
    }
}

bool RewardedKeysManager::IsRoomDue() const {
    // The state test keeps a count change during the opening, the visit or the closing from
    // starting a second room.
    return GameDataManager::KeyCount() >= kKeysForRoom && _roomState == RoomState::Closed;
}

void RewardedKeysManager::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
    int& total = gainPrimaryScore ? _sessionScore : _sessionSecondaryScore;
    // A rewarded payout leaves the totals alone: 50 plain and then 100 rewarded add 50.
    if (!isRewarded) total = SaturatingAdd(total, amount);
}

void RewardedKeysManager::OpenChestGame() {
    _roomState = RoomState::Opening;
    RewardedGameOpening.Raise();
    Clock::SetTimeScale(0);
    // With the time scale at 0 a scaled timer would not advance, so this repeat and the delay
    // below run unscaled. The repeat keeps physics in step with moved transforms until
    // CloseChestGame cancels it.
    _transformSyncWrapper = Every(*this, Clock::kStepSeconds, Clock::kStepSeconds, Physics::SyncTransforms).Unscaled();
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    Delay(*this, kTransitionSeconds, [this] { ShowRoom(); }).Unscaled();
}

void RewardedKeysManager::ShowRoom() {
    _roomState = RoomState::Open;
    // The transition's confetti covered the cut; it would rain on over the room, as over a level that loads.
    GameManager::UIManager().EndParticleTransitions();
    const Handle<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
    // Remembered so that HideRoom restores the same camera and canvas. With no game running both
    // are empty and nothing is hidden.
    _coveredCamera = game ? game->MiniGameCamera() : nullptr;
    _coveredCanvas = game ? game->MiniGameCanvas() : nullptr;
    ShowCoveredView(false);
    _currentChestOpeningMetaMiniGameManager = _heavenchestOpeningMetaMiniGameManager;
    _currentChestOpeningMetaMiniGameManager->Open();
    RewardedGameOpened.Raise();
    ChestMiniGameOpening.Raise(*_currentChestOpeningMetaMiniGameManager);
}

void RewardedKeysManager::CloseChestGame() {
    // A close request that arrives during a transition, or a second one, is ignored.
    if (_roomState != RoomState::Open) return;
    _roomState = RoomState::Closing;
    _transformSyncWrapper.Cancel();
    Clock::SetTimeScale(1);
    LevelAnalytics::Send("UI_Screen_ChestRoom_Close",
                         {{"TotalPrimaryMoney", _sessionScore}, {"TotalSecondaryMoney", _sessionSecondaryScore}});
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    Delay(*this, kTransitionSeconds, [this] { HideRoom(); }).Unscaled();
}

void RewardedKeysManager::HideRoom() {
    // Closed before the event is raised, so a listener that calls WhenRoomIsClosed gets its action
    // run at once. The level's view is back by then too, ready for the light that
    // OnReturnToMinigame restores.
    _roomState = RoomState::Closed;
    GameManager::UIManager().EndParticleTransitions();
    ShowCoveredView(true);
    _currentChestOpeningMetaMiniGameManager->Close();
    RewardedGameClosed.Raise();
}

void RewardedKeysManager::ShowCoveredView(bool shown) {
    if (_coveredCamera) _coveredCamera->Object().SetActive(shown);
    if (_coveredCanvas) _coveredCanvas->SetEnabled(shown);
}

}  // namespace Managers
