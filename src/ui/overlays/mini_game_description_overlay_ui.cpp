#include "ui/overlays/mini_game_description_overlay_ui.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/extensions.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/time/clock.h"

namespace UI::Overlays {

void MiniGameDescriptionOverlayUI::OnInitialize() {
    LevelGuideOverlayUI::OnInitialize();
    _instance = this;
    if (GameConfig::IsDescriptionsActive()) GameManager::UIManager().OpenOverlay(_type);
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any&) {
    LevelManager::FrontMicroGameFinished.Subscribe(*this, &MiniGameDescriptionOverlayUI::OnLevelSessionStarted);
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() {
    LevelManager::FrontMicroGameFinished.UnsubscribeAll(*this);
}

void MiniGameDescriptionOverlayUI::Update() {
    // The title runs in real time, but waits while an advertisement or a dialog covers the game, so that the level
    // that begins beneath one still shows it. Meanwhile it is hidden, or a dialog would have a title stopped at the
    // first, small frame of its show beneath it.
    const bool held = Clock::IsHeld();
    _animator->SetEnabled(!held);
    SceneObject& title = _descriptionText->Object();
    if (title.IsActive() == held) title.SetActive(!held);
}

void MiniGameDescriptionOverlayUI::OnLevelSessionStarted() {
    if (LevelManager::Session()) ShowDescription(LevelManager::Session()->GameDescription());
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
    if (_instance && !_instance->_isAlreadyFinished) _instance->OnLevelSessionStarted();
}

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text) {
    if (!GameConfig::IsDescriptionsActive() || text.empty()) return;
    _isAlreadyFinished = false;
    GameManager::UIManager().OpenOverlay(_type);
    // One title is a name run together, which players should not have to take apart.
    _descriptionText->text = Extensions::SeparateCamelCaseWise(text);
    _animator->SetTrigger("Show");
}

}  // namespace UI::Overlays
