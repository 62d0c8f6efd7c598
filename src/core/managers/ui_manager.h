#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ui/screens/base_ui.h"

class Animator;
class Canvas;
class Text;

namespace UI::Overlays {
class Floating3DItemOverlayUIsHandler;
}

namespace UI::Panels {
class GamePanelUI;
}

namespace Managers {

/// The registry of the screens below its object, through which they are opened and closed by kind: one panel, at most
/// one popup, any number of overlays, and transitions that close themselves.
class UIManager : public Component {
public:
    static constexpr const char* kNoVideoText = "No video available!";
    /// Asks `ShowTransition` for one of the default transitions.
    static constexpr auto kAnyTransition = static_cast<TransitionParticleTypes>(-1);

    // Set by the scene.
    Handle<::Canvas> _canvas;
    Handle<Text> _feedbackText;
    Handle<Animator> _feedbackAnimator;
    Handle<UI::Overlays::Floating3DItemOverlayUIsHandler> _floating3DItemOverlayUIsHandler;
    PanelTypes _startPanel = PanelTypes::GamePanel;
    std::vector<TransitionParticleTypes> _defaultTransitions;

    static std::optional<PanelTypes> ActivePanelType();
    static std::optional<PopupTypes> ActivePopupType();
    /// In the order they were opened.
    static std::vector<OverlayTypes> ActiveOverlayTypes();

    Handle<::Canvas> Canvas() const { return _canvas; }
    const std::map<TransitionParticleTypes, Handle<TransitionUI>>& Transitions() const { return _transitions; }

    void Initialize();

    // Each calls `onComplete`, whether or not there was anything to do.
    void ChangePanel(PanelTypes panelType, const Action& onComplete = {});
    /// These two leave the active panel's record alone.
    void OpenPanel(PanelTypes panelType, const Action& onComplete = {});
    void ClosePanel(PanelTypes panelType, const Action& onComplete = {});
    void ChangeToPopup(PopupTypes popupType, const std::any& parameters = {}, const Action& onComplete = {});
    void CloseCurrentPopup(const Action& onComplete = {});
    void OpenOverlay(OverlayTypes overlayType, const Action& onComplete = {});
    void CloseOverlay(OverlayTypes overlayType, const Action& onComplete = {});

    bool IsOverlayOpen(OverlayTypes overlayType) const;
    void ShowTransition(TransitionParticleTypes transitionType);
    /// Clears the particle transitions that are still playing, as the picture they were shown over goes.
    void EndParticleTransitions();
    void ShowFeedBackText(const std::string& message);

    UI::Panels::GamePanelUI& GamePanel() const;

    template <class T>
    T& GetPanelUI(PanelTypes panelType) const {
        return dynamic_cast<T&>(*_panels.at(panelType));
    }

    template <class T>
    T& GetOverlayUI(OverlayTypes overlayType) const {
        return dynamic_cast<T&>(*_overlays.at(overlayType));
    }

private:
    std::map<PanelTypes, Handle<PanelUI>> _panels;
    std::map<PopupTypes, Handle<PopupUI>> _popups;
    std::map<OverlayTypes, Handle<OverlayUI>> _overlays;
    std::map<TransitionParticleTypes, Handle<TransitionUI>> _transitions;
};

}  // namespace Managers

using Managers::UIManager;
