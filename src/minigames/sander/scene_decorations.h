#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// A dashed guide line that shows by its colour whether the depth is safe.
class DashedLineController : public Component {
public:
    static constexpr Color kSafeColor{0, 1, 0, 1};

    // Set by the scene.
    std::vector<Handle<SpriteRenderer>> _dashes;

    bool IsSafe = false;

    void ChangeColorForDashes(Color color) {
        IsSafe = color == kSafeColor;
        for (const Handle<SpriteRenderer>& dash : _dashes) dash->color = color;
    }
};

/// The target of the clip event with which a phone's screen wakes; the screen needs no help with that.
class IphoneScreenActivatorForAnimation : public Component {
public:
    void Activate(bool /*value*/) {}
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
