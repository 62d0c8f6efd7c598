#pragma once

#include "core/managers/sound_types.h"
#include "minigames/sander/transform_cross_section_controller.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// The hungry character that takes the disc's place: it chews for as long as the food is in its mouth.
class ZorbelAnimator : public Component {
public:
    // Set by the scene.
    Handle<TransformCrossSectionController> _crossSectionController;
    /// Has the triggers "Eat", "Idle" and "End".
    Handle<Animator> _animator;

    void Eat();
    void Idle();
    void End();

protected:
    void Start() override;

private:
    SoundTypes _currentSound = SoundTypes::EatSound3;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
