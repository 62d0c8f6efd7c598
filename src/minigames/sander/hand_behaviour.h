#pragma once

#include <vector>

#include "engine/scene/component.h"

class Animator;

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// The player's hand, which gains a plaster after each level in which it was hurt.
class HandBehaviour : public Component {
public:
    static constexpr const char* Hurt = "Hurt";

    // Set by the scene.
    /// In the order they are put on.
    std::vector<Handle<SceneObject>> Plasters;
    Handle<::Animator> Animator;

    /// Puts on the plaster that an earlier hurt has earned, and shows all earned so far.
    void CheckForActivationNextPlaster();
    void ActivatePlastersUntilIndex(int index);
    void PlayHandHurtAnim();
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
