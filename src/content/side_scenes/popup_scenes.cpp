/*
 * Opens popups on demand, with tray buttons to show them again. Each builder makes its settings or
 * subscriptions first, then gives the same action to the tray and to WhenBuilt, so one popup also
 * opens without a press.
 */
#include "content/screens/offer_screens.h"
#include "content/side_scenes/side_scenes.h"
#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/ui_manager.h"
#include "ui/overlays/android_rate_us.h"
#include "ui/panels/game_panel_ui.h"
#include "ui/popups/level_complete_popup_ui.h"

namespace Content::SideScenes {

void BuildRateUs(SceneObject& root) {
    GameConfig::SetRateUsShowInEachXCall(1);
    const Action ask = [] {
        UIManager& screens = GameManager::UIManager();
        screens.GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI).Enable();
        // The overlay can stay closed after Enable; without this text the button would then seem
        // dead.
        if (!screens.IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI)) screens.ShowFeedBackText("No more asking!");
    };
    AddTray(root, {{"Ask Again", ask}});
    WhenBuilt(root, ask);
}

void BuildLevelComplete(SceneObject& root) {
    // Subscribed before the popup opens, so that its first change of fill is not missed.
    LevelCompletePopupUI::RewardFillPercentageChanged.Subscribe(root, [](float fill) {
        GameManager::GameDataManager().OnRewardFillPercentageChanged(fill);
        GameManager::UIManager().GamePanel().OpenHideableObjects();
    });
    const Action open = [] { GameManager::UIManager().ChangeToPopup(PopupTypes::LevelCompletePopup, true); };
    AddTray(root, {{"Next Step", open}});
    WhenBuilt(root, open);
}

void BuildItemPopups(SceneObject& root) {
    const MiniGameManager& game = *MiniGameSystemManager::CurrentMiniGameManager;
    const std::string& picture = game.RewardedObjectSprites().back();
    // Subscribes once per popup and returns an action that only shows it, so pressing the button
    // again adds no second handler. The kind is copied, and the manager is looked up anew on
    // closing, because it may be gone by then.
    const auto offer = [&root, kind = game.GameType()](RewardedPopupBase& popup) -> Action {
        popup.PopupClosed.Subscribe(root, [] {
            if (const auto running = MiniGameSystemManager::CurrentMiniGameManager) running->HandleRewardedObject();
        });
        return [&popup, kind] { popup.ShowPopup(kind); };
    };
    const Action regular = offer(AddRegularItemPopup(root, game.RewardedObjectNames.back(), picture));
    AddTray(root, {{"Item", regular}, {"Mystery Gift", offer(AddMysteryItemPopup(root, picture))}});
    WhenBuilt(root, regular);
}

}  // namespace Content::SideScenes
