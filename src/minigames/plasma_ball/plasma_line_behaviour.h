#pragma once

#include <optional>

#include "engine/scene/layers.h"
#include "minigames/plasma_ball/plasma_ball_input_manager.h"

class Camera;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
struct RaycastHit;

namespace MiniGame::PlasmaBall {
namespace PlasmaBall_Scripts {
class FloatingStar;
class FloatingStarManager;
}  // namespace PlasmaBall_Scripts

/// The arc from the globe's core to the finger. Point 1 of its object's line is where the finger touches the glass.
class PlasmaLineBehaviour : public Component {
public:
    static constexpr int kIdleEmission = 50;
    static constexpr int kTouchedEmission = 20;

    // Set by the scene.
    Handle<PlasmaBallInputManager> _inputManager;
    /// The glowing spot. Its whole object is shown and hidden with the arc, and its capsule trigger, whose +z points
    /// at the camera, bursts the stars.
    Handle<SpriteRenderer> _touchBall;
    /// The stars that the spot bursts on its way from one frame's touch to the next.
    Handle<PlasmaBall_Scripts::FloatingStarManager> _stars;
    Handle<ParticleSystem> _plasmaParticle;
    Handle<ParticleSystem> _plasmaInnerParticle;
    Handle<Camera> _camera;
    /// The globe's layer.
    ::LayerMask LayerMask = Layers::kAll;
    // For `RotateCamera`.
    Handle<SceneObject> _outerBall;
    float Speed = 1;

    void EmitPlasma(int value);
    /// Leans the outer ball a frame's worth towards the touch.
    void RotateCamera();

protected:
    void Start() override;
    void Update() override { DetectPlasmaBall(); }

private:
    void OnSelected(const PointerEventData& data);
    void OnDragging(const PointerEventData& data) { _dragPosition = data.position; }
    void OnReleased();
    void DetectPlasmaBall();
    std::optional<RaycastHit> TouchAt(Vector2 screenPoint) const;
    /// Bursts the stars that the spot's trigger would meet on its way between where the finger touched the globe at
    /// `from` and at `to` on the screen, since a finger that moves far in one frame makes the spot jump, and one that
    /// lifts takes it away before the trigger has met what lies under its last place. Those that it will meet where
    /// it stays, at `to`, are left to the trigger.
    void SweepStars(Vector2 from, Vector2 to, bool stays) const;
    /// Whether the spot's trigger, standing where the finger at `screenPoint` touches the globe, meets the star.
    bool Reaches(Vector2 screenPoint, const PlasmaBall_Scripts::FloatingStar& star) const;
    void SetTouching(bool touching);

    Handle<LineRenderer> _lineRenderer;
    /// Where the finger last touched the globe, in the world.
    Vector3 _clickPosition;
    /// The finger on the screen, while there is one.
    std::optional<Vector2> _dragPosition;
    /// Where the finger was on the screen when it last touched the globe, while it goes on touching it.
    std::optional<Vector2> _lastTouch;
    bool _onTouch = false;
};

}  // namespace MiniGame::PlasmaBall
