#pragma once

#include "engine/events/event.h"
#include "minigames/sander/contact_effects.h"

class Animator;

namespace MiniGame::SpinningSander_Minigame::Scripts {

/// On a marker at the object's front face: decides when that face touches the disc. The disc holds the marker back
/// while the object goes on, so the marker also shows how far the object has been worn away.
class TransformCrossSectionController : public Component {
public:
    /// The world z of the disc's surface.
    static constexpr float LIMIT_Z = 0.85f;

    // Set by the scene.
    Handle<ParticleController> _particleController;
    Handle<PainterController> _painterController;

    Event<> ContactEntered;
    Event<> ContactExited;

    /// `animator` zooms the camera; it may be null.
    void OnInitialize(Animator* animator);
    /// True until contact is watched for.
    bool FirstTime() const { return _firstTime; }
    void SetFirstTime(bool firstTime) { _firstTime = firstTime; }
    /// An object that is held still against the disc makes no dust or noise.
    bool Stationary() const { return _stationary; }
    void SetStationary(bool stationary);
    void SetParticleParent(SceneObject& parent);
    /// Ends the effects for good.
    void StopEmit();
    void Zoom(bool value);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void StartEffects();
    void StopEffects();

    Handle<Animator> _animator;
    bool _firstTime = true;
    bool _stationary = false;
    bool _isInside = false;
};

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
