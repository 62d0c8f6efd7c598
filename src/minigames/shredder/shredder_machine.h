#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "minigames/sander/hand_behaviour.h"
#include "minigames/shredder/shredded_object.h"

namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts {

using SpinningSander_Minigame::Scripts::HandBehaviour;

class ShredderMachineBehaviour;

/// The root of a level: the object, the hand that holds it and the animator that shakes both.
class ShredderMachineLevelManager : public Component {
public:
    /// The animator's bool parameter.
    static constexpr const char* Shake1 = "Shake";

    // Set by the scene.
    Handle<ShreddedObjectController> ObjectController;
    Handle<Shredder::HandBehaviour> HandBehaviour;
    Handle<::Animator> Animator;

    Handle<::CanvasBarBehaviour> CanvasBarBehaviour;
    /// True for a success.
    Event<bool> OnLevelComplete;

    virtual void Initialize(ShredderMachineInputManager& inputManager, ShredderMachineBehaviour& machineBehaviour);
    void Shake(bool shaking) { Animator->SetBool(Shake1, shaking); }

protected:
    /// Gives the finger, the bar and the machine to `ObjectController`.
    void PutInPlay(ShredderMachineInputManager& inputManager, ShredderMachineBehaviour& machineBehaviour);
};

/// One skin of the machine, with the trigger in which pieces are shredded.
class ShredderMachineBehaviour : public Component {
public:
    // Set by the scene.
    Handle<ParticleSystem> ShredParticle;

    Handle<ShredderMachineLevelManager> LevelController;
    /// The teeth have caught this piece.
    Event<const ShreddedObjectPieceBehaviour&> PieceCaught;

    /// Grinds for a second, unless it is grinding already.
    void PlaySound();
    /// Eases the stream of shreds to this many a second; 0 also stills the hand.
    void HandleParticle(float emission);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    int _shreddedCount = 0;
    bool _soundPlaying = false;
    Tween _emissionTween;
};

}  // namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts
