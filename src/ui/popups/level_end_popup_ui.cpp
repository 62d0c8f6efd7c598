/*
 * Shows the level's number with a won or lost look, then moves on without a press. The opening
 * animation's end starts a short delay, after which the "End" trigger is set and NextLevelClicked
 * is raised; the closing animation's end closes the popup.
 */
#include "ui/popups/level_end_popup_ui.h"

#include "core/managers/game_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "engine/time/tween.h"

namespace UI::Popups {
namespace {

constexpr float kNextLevelSeconds = 1;

bool IsWon(const std::any& parameters) {
    // This form of any_cast throws unless the popup was opened with exactly a LevelCompletion; its
    // first element tells whether the level was won.
    return std::any_cast<LevelCompletion>(parameters)[0];
}

}  // namespace

void LevelEndPopupUI::OnCreate() {
    _eventTriggerDetector->AnimEventOccured.Subscribe(*this, &LevelEndPopupUI::OnAnimEventOccured);
}

void LevelEndPopupUI::OnBeforeOpen(const std::any& parameters) {
    _levelText->text = fmt::format("Level {}", LevelManager::Session()->LevelNumber());
    _wonLook->SetActive(IsWon(parameters));
    _lostLook->SetActive(!IsWon(parameters));
    OnLevelEndPopUpOpen.Raise();
}

void LevelEndPopupUI::OnAfterOpen(const std::any& parameters) {
    if (IsWon(parameters)) GameManager::UIManager().ShowTransition(TransitionParticleTypes::HeavenParticles);
    _clickEnabled = true;
}

void LevelEndPopupUI::OnAnimEventOccured(const std::string& key) {
    if (key == "OpeningFinished") Delay(*this, kNextLevelSeconds, [this] { OnNextLevelClicked(); });
    if (key == "ClosingFinished") GameManager::UIManager().CloseCurrentPopup();
}

void LevelEndPopupUI::OnNextLevelClicked() {
    // OnAfterOpen arms the flag and the first call clears it, so NextLevelClicked is raised at
    // most once per opening.
    if (!std::exchange(_clickEnabled, false)) return;
    _levelEndAnimator->SetTrigger("End");
    NextLevelClicked.Raise();
}

}  // namespace UI::Popups
