#pragma once

#include <vector>

#include "core/managers/rewarded_keys_manager.h"
#include "engine/canvas/canvas.h"
#include "ui/screens/base_ui.h"

namespace UI::Overlays {

/// An overlay that guides the player through a level, and so has nothing to show in the chest room.
class LevelGuideOverlayUI : public OverlayUI {
public:
    /// Switches its graphics without closing it.
    void ShowGraphics(bool shown) {
        for (Graphic* graphic : Object().GetAllInChildren<Graphic>(true)) graphic->SetEnabled(shown);
    }

protected:
    void OnInitialize() override {
        RewardedKeysManager::RewardedGameOpening.Subscribe(*this, [this] { ShowGraphics(false); });
        RewardedKeysManager::RewardedGameClosed.Subscribe(*this, [this] { ShowGraphics(true); });
    }
};

}  // namespace UI::Overlays
