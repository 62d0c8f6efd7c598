#pragma once

#include "core/managers/tutorial_manager.h"
#include "engine/time/tween.h"
#include "ui/overlays/level_guide_overlay_ui.h"

class Animator;
class RectTransform;

namespace UI::Overlays {

/// The hand that taps, drags or hovers between two points of the scene, in game time.
class TutorialHandOverlayUI : public LevelGuideOverlayUI {
public:
    // Set by the scene.
    /// Anchored to the bottom left of the overlay.
    Handle<RectTransform> _handTransform;
    /// Triggers "Free", "Drag", "Click" and "DragEnd".
    Handle<Animator> _handAnimator;

    void DoHandMovement(const TutorialManager::HandMovementData& data);
    void HideHand();

protected:
    /// The hand goes with the overlay, as under a screen over the level, until it is moved again.
    void OnBeforeClose() override { StopShowing(); }

private:
    struct Stroke {
        Vector2 from;
        Vector2 to;
        float seconds;
        HandActionTypes action;
        LoopTypes loop;
    };

    Tween Move(const Stroke& stroke);
    void StartLoopTween(Stroke stroke);
    void PlaceHand(Vector2 position);
    /// Ends the movement, and traces that the hand has gone if it was shown.
    void StopShowing();

    Tween _step;
};

}  // namespace UI::Overlays

using UI::Overlays::TutorialHandOverlayUI;
