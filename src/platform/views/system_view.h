#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"

/// A view of the services that covers the game and takes all touches: a dialog or a full-screen ad. The game holds
/// beneath it: game time stands still, and the game gets no touch while the view is up (see `Input::Cover`).
class SystemView : public Component {
public:
    static constexpr int kDepth = 1000;
    static constexpr int kBannerDepth = 900;

    /// The button that leaves the view without losing anything; empty or inactive while the player has to wait. A
    /// press near where it was, just after the view has gone, is the view's (see `Input::Cover`).
    Handle<SceneObject> WayOut;

    /// The view that was opened last; null when there is none.
    static SystemView* Topmost();
    /// Builds a view that outlasts scene changes, under this name, which also goes to the `Trace`.
    static SceneObject& Open(const std::string& name, const std::function<void(SceneObject& root)>& furnish);

    /// Takes the view off the screen. False when that has been done already.
    bool Dismiss();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Clock::Hold _hold;
    Input::Cover _cover;
};
