/*
 * Gathers the screens below the object into one table per family and opens or closes them by kind.
 * What is open is kept in one per-run record, which the static queries read and the panel, popup
 * and overlay calls update; transitions are not recorded. Changing a panel or popup closes the
 * recorded one, records the new one, opens it and then calls back. `Initialize` has to come first,
 * since the tables are empty until then.
 */
#include "core/managers/ui_manager.h"

#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/utilities/extensions.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "ui/overlays/floating_overlays_handler.h"
#include "ui/panels/game_panel_ui.h"
#include "ui/transitions/transitions.h"

namespace Managers {
namespace {

struct OpenScreens {
    std::optional<PanelTypes> panel;
    std::optional<PopupTypes> popup;
    std::vector<OverlayTypes> overlays;
};

OpenScreens& Active() {
    return PerRun<OpenScreens>();
}

template <class Kind, class Screen>
void Collect(SceneObject& root, std::map<Kind, Handle<Screen>>& table, std::vector<BaseUI*>& all) {
    for (Screen* screen : root.GetAllInChildren<Screen>(true)) {
        // `emplace` keeps the first entry and reports a duplicate, which would otherwise leave the
        // second screen unreachable.
        if (!table.emplace(screen->_type, screen).second) {
            throw std::logic_error(fmt::format("there are two screens of the kind {}", EnumName(screen->_type)));
        }
        all.push_back(screen);
    }
}

template <class Kind, class Screen>
Screen& Registered(const std::map<Kind, Handle<Screen>>& table, Kind kind) {
    if (!table.contains(kind)) throw std::logic_error(fmt::format("there is no screen of the kind {}", EnumName(kind)));
    return *table.at(kind);
}

void Call(const Action& action) {
    if (action) action();
}

}  // namespace

std::optional<PanelTypes> UIManager::ActivePanelType() {
    return Active().panel;
}

std::optional<PopupTypes> UIManager::ActivePopupType() {
    return Active().popup;
}

std::vector<OverlayTypes> UIManager::ActiveOverlayTypes() {
    return Active().overlays;
}

void UIManager::Initialize() {
    // Drops what an earlier UI manager of the same run recorded, or `ChangePanel` below would try
    // to close a panel this one never opened.
    Active() = {};
    std::vector<BaseUI*> screens;
    Collect(Object(), _panels, screens);
    Collect(Object(), _popups, screens);
    Collect(Object(), _overlays, screens);
    Collect(Object(), _transitions, screens);
    // Screens are initialized only after all four tables are full, so one may look up another
    // while it initializes.
    for (BaseUI* screen : screens) screen->Initialize();
    _floating3DItemOverlayUIsHandler->Initialize();

    ChangePanel(_startPanel);
    GamePanel().InitSoundButtonState(GameConfig::UseSound(), GameDataManager::IsSoundEnabled());
}

GamePanelUI& UIManager::GamePanel() const {
    return GetPanelUI<GamePanelUI>(PanelTypes::GamePanel);
}

void UIManager::ChangePanel(PanelTypes panelType, const Action& onComplete) {
    // Looked up first, so that an unknown kind throws while the current panel is still open and
    // recorded.
    PanelUI& panel = Registered(_panels, panelType);
    if (Active().panel) Registered(_panels, *Active().panel).Close();
    // Recorded before `Open`, so code that runs while the panel opens already sees it as the
    // active one.
    Active().panel = panelType;
    panel.Open();
    Call(onComplete);
}

void UIManager::OpenPanel(PanelTypes panelType, const Action& onComplete) {
    // The check keeps `[]` from inserting an empty handle. Unlike in `ChangePanel`, an unknown
    // kind is ignored.
    if (_panels.contains(panelType)) _panels[panelType]->Open();
    Call(onComplete);
}

void UIManager::ClosePanel(PanelTypes panelType, const Action& onComplete) {
    if (_panels.contains(panelType)) _panels[panelType]->Close();
    Call(onComplete);
}

void UIManager::ChangeToPopup(PopupTypes popupType, const std::any& parameters, const Action& onComplete) {
    PopupUI& popup = Registered(_popups, popupType);
    CloseCurrentPopup();
    Active().popup = popupType;
    popup.Open(parameters);
    Call(onComplete);
}

void UIManager::CloseCurrentPopup(const Action& onComplete) {
    // The record is emptied before `Close`, so a call made while the popup closes does not close
    // it again.
    if (const auto popup = std::exchange(Active().popup, std::nullopt)) Registered(_popups, *popup).Close();
    Call(onComplete);
}

void UIManager::OpenOverlay(OverlayTypes overlayType, const Action& onComplete) {
    if (!IsOverlayOpen(overlayType)) {
        // The lookup precedes the record, so an unknown kind throws without being listed as open.
        OverlayUI& overlay = Registered(_overlays, overlayType);
        Active().overlays.push_back(overlayType);
        overlay.Open();
    }
    Call(onComplete);
}

void UIManager::CloseOverlay(OverlayTypes overlayType, const Action& onComplete) {
    // Closes only an overlay that was recorded as open; for any other kind just the callback runs.
    if (std::erase(Active().overlays, overlayType) > 0) Registered(_overlays, overlayType).Close();
    Call(onComplete);
}

bool UIManager::IsOverlayOpen(OverlayTypes overlayType) const {
    return std::ranges::count(Active().overlays, overlayType) > 0;
}

void UIManager::ShowTransition(TransitionParticleTypes transitionType) {
    const bool isAny = static_cast<int>(transitionType) < 0;
    // Any negative value asks for a default. With no defaults to pick from, the choice is empty
    // and nothing is shown.
    const auto chosen = isAny ? Extensions::PickRandom(_defaultTransitions) : transitionType;
    if (chosen) Registered(_transitions, *chosen).Open();
}

void UIManager::EndParticleTransitions() {
    for (const auto& [type, transition] : _transitions) {
        // The cast picks out the particle transitions; it gives null for the other kinds, which
        // are left to run.
        if (dynamic_cast<UI::Transition::TransitionParticleUI*>(transition.Get())) transition->Close();
    }
}

void UIManager::ShowFeedBackText(const std::string& message) {
    _feedbackText->text = message;
    _feedbackAnimator->SetTrigger("Show");
}

}  // namespace Managers
