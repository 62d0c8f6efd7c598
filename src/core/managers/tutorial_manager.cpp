/*
 * Drives the tutorial hand's overlay and remembers the last movement so that it can be replayed.
 * `ShowHand` stores the movement and clears the finished flag, `HideHand` sets the flag, and
 * `RestartTutorialHand` replays only while it is clear. `Initialize` needs the UI manager's
 * screens to be registered already.
 */
#include "core/managers/tutorial_manager.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/ui_manager.h"
#include "ui/overlays/tutorial_hand_overlay_ui.h"

namespace Managers {
namespace {

TutorialHandOverlayUI& Overlay() {
    return GameManager::UIManager().GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI);
}

bool LevelHasHand() {
    return LevelManager::Session() && GameConfig::CanGameTutorialHand(LevelManager::Session()->GameType());
}

}  // namespace

void TutorialManager::Initialize() {
    _instance = this;
    GameManager::UIManager().OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    // The game that would have dismissed the hand goes with a restart.
    LevelManager::LevelRestarted.Subscribe(*this, &TutorialManager::HideHand);
    LevelManager::LevelSessionStarted.Subscribe(*this, [this] {
        // Otherwise a later restart could replay a movement that belongs to an earlier game.
        if (!LevelHasHand()) _lastHand.reset();
    });
}

void TutorialManager::ShowHand(const HandMovementData& handMovementData) {
    if (!_instance || !LevelHasHand()) return;
    _instance->_isAlreadyFinished = false;
    GameManager::UIManager().OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    Overlay().DoHandMovement(handMovementData);
    _instance->_lastHand = handMovementData;
}

void TutorialManager::HideHand() {
    if (!_instance) return;
    _instance->_isAlreadyFinished = true;
    Overlay().HideHand();
}

void TutorialManager::RestartTutorialHand() {
    if (!_instance || _instance->_isAlreadyFinished) return;
    // Works on a copy, as `ShowHand` assigns to `_lastHand`. The camera is tested because it may
    // have gone since the movement was stored.
    if (const auto last = _instance->_lastHand; last && last->RenderingCam) ShowHand(*last);
}

}  // namespace Managers
