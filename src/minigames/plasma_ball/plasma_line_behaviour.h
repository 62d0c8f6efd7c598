#pragma once

#include <optional>

#include "engine/scene/layers.h"
#include "minigames/plasma_ball/plasma_ball_input_manager.h"

class Camera;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;

namespace MiniGame::PlasmaBall {

/// The arc from the globe's core to the finger. Point 1 of its object's line is where the finger touches the glass.
class PlasmaLineBehaviour : public Component {
public:
    static constexpr int kIdleEmission = 50;
    static constexpr int kTouchedEmission = 20;

    // Set by the scene.
    Handle<PlasmaBallInputManager> _inputManager;
    /// The glowing spot. Its whole object is shown and hidden with the arc.
    Handle<SpriteRenderer> _touchBall;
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
    void SetTouching(bool touching);

    Handle<LineRenderer> _lineRenderer;
    /// Where the finger last touched the globe, in the world.
    Vector3 _clickPosition;
    /// The finger on the screen, while there is one.
    std::optional<Vector2> _dragPosition;
    bool _onTouch = false;
};

}  // namespace MiniGame::PlasmaBall
