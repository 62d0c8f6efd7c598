#include "meta/shop/shop_manager.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/ui_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"

namespace ShopMeta {

namespace {

/// By then the transition hides the change.
constexpr float kSwapSeconds = 0.5f;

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

    const Tracked& owner = _wiring.emplace();
    ShopMetaMinigame::ShopBoughtItem.Subscribe(
        owner, [](bool primary, int price) { GameManager::GameDataManager().OnBoughtShopItem(primary, price); });
    ShopOpened.Subscribe(owner, [](ShopMetaMinigame& shop) {
        GameManager::MiniGameSystemManager().OnOpenLighttAndShadowSettingsOverridable(shop);
    });
    ShopClosed.Subscribe(owner, [] { GameManager::MiniGameSystemManager().OnReturnToMinigame(); });
}

// Queries see the transforms as they are even while time stands still, so the physics needs no syncing meanwhile.
void ShopMetaManager::OpenShopMeta(bool heaven) {
    Clock::SetTimeScale(0);
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    Delay(*this, kSwapSeconds, [this, heaven] { ShowShop(heaven); }).Unscaled();
}

void ShopMetaManager::CloseShopMeta() {
    Clock::SetTimeScale(1);
    GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    Delay(*this, kSwapSeconds, [this] { HideShop(); }).Unscaled();
}

void ShopMetaManager::ShowShop(bool heaven) {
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
    std::exchange(_currentShopMetaMiniGameManager, nullptr)->Close();
    ShopClosed.Raise();
}

}  // namespace ShopMeta
