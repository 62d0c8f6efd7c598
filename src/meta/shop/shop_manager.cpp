/*
 * Swaps the level for one of two shops behind a transition. Opening stops time and shows the shop
 * half a second later; closing restarts time at once and hides the shop after the same delay.
 * _currentShopMetaMiniGameManager is set only while a shop is shown, and ShopOpened and ShopClosed
 * mark its coming and going. Initialize has to come first, since it subscribes the money and
 * mini-game handlers.
 */
#include "meta/shop/shop_manager.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace ShopMeta {

namespace {

/// By then the transition hides the change.
constexpr float kSwapSeconds = 0.5f;

// There may be no level at all, or one without a camera or canvas; what is missing is skipped.
void ShowMiniGame(bool shown) {
    const Handle<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
    if (!game) return;
    if (game->MiniGameCamera()) game->MiniGameCamera()->Object().SetActive(shown);
    if (game->MiniGameCanvas()) game->MiniGameCanvas()->SetEnabled(shown);
}

}  // namespace

void ShopMetaManager::Initialize() {
    _heavenShopMetaMiniGameManager->Initialize();
    _hellShopMetaMiniGameManager->Initialize();

    // The events are static, so the lambdas are tied to an owner that the manager holds; calling
    // Initialize again replaces it.
    const Tracked& owner = _wiring.emplace();
    ShopMetaMinigame::ShopBoughtItem.Subscribe(
        owner, [](bool primary, int price) { GameManager::GameDataManager().OnBoughtShopItem(primary, price); });
    ShopOpened.Subscribe(owner, [](ShopMetaMinigame& shop) {
        GameManager::MiniGameSystemManager().OnOpenLighttAndShadowSettingsOverridable(shop);
    });
    ShopClosed.Subscribe(owner, [] { GameManager::MiniGameSystemManager().OnReturnToMinigame(); });
}

// With time stopped the physics takes no steps, so its colliders are kept with their transforms meanwhile.
void ShopMetaManager::OpenShopMeta(bool heaven) {
    Clock::SetTimeScale(0);
    _transformSyncWrapper.Cancel();
    _transformSyncWrapper = Every(*this, Clock::kStepSeconds, Clock::kStepSeconds, Physics::SyncTransforms).Unscaled();
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    // Scaled time stands still here, so a scaled delay would not end.
    Delay(*this, kSwapSeconds, [this, heaven] { ShowShop(heaven); }).Unscaled();
}

void ShopMetaManager::CloseShopMeta() {
    _transformSyncWrapper.Cancel();
    Clock::SetTimeScale(1);
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    Delay(*this, kSwapSeconds, [this] { HideShop(); }).Unscaled();
}

void ShopMetaManager::ShowShop(bool heaven) {
    // This must precede ShowMiniGame(false), as hiding an open shop turns the level back on.
    HideShop();
    ShowMiniGame(false);
    _currentShopMetaMiniGameManager = heaven ? _heavenShopMetaMiniGameManager : _hellShopMetaMiniGameManager;
    heaven ? _shopMetaButtonsController->OpenHeavenBackButton() : _shopMetaButtonsController->OpenHellBackButton();
    _currentShopMetaMiniGameManager->Open(heaven ? GameDataManager::HeavenUICardStates()
                                                 : GameDataManager::HellUICardStates());
    ShopOpened.Raise(*_currentShopMetaMiniGameManager);
}

void ShopMetaManager::HideShop() {
    if (!_currentShopMetaMiniGameManager) return;
    ShowMiniGame(true);
    // The handle is emptied before Close runs, so a nested HideShop finds nothing to close.
    std::exchange(_currentShopMetaMiniGameManager, nullptr)->Close();
    ShopClosed.Raise();
}

}  // namespace ShopMeta
