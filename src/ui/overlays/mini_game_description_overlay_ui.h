#pragma once

#include "ui/overlays/level_guide_overlay_ui.h"

class Animator;
class Text;

namespace UI::Overlays {

/// Shows a mini-game's one-line title as it becomes playable.
class MiniGameDescriptionOverlayUI : public LevelGuideOverlayUI {
public:
    // Set by the scene.
    Handle<Text> _descriptionText;
    /// The trigger "Show" plays show, hold and fade, and ends by calling `OnDescriptionFadedAway`.
    Handle<Animator> _animator;

    /// Shows the title again after a meta-game, unless it had already faded.
    static void RestartDescription();
    void ShowDescription(const std::string& text);
    void OnDescriptionFadedAway() { _isAlreadyFinished = true; }

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void Update() override;

private:
    void OnLevelSessionStarted();

    static inline Handle<MiniGameDescriptionOverlayUI> _instance;
    bool _isAlreadyFinished = false;
};

}  // namespace UI::Overlays

using UI::Overlays::MiniGameDescriptionOverlayUI;
