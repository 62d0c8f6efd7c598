#pragma once

#include "engine/time/tween.h"
#include "minigames/crusher/crushed_object_behaviour.h"
#include "minigames/crusher/crusher_bar.h"
#include "minigames/squeezer/ahap_vibrator.h"
#include "minigames/squeezer/squeezer_input_manager.h"

class Camera;

namespace MiniGame::CrushThings {

/// The press, which drops once for each tap. Its object carries the box trigger that meets the items.
class CrusherBehaviour : public Component {
public:
    /// The local height of `_transform` at the bottom of a stroke.
    static constexpr float kBottomY = -3.15f;
    /// The local x that a crush shakes the camera towards.
    static constexpr float kShakeX = 1.04f;

    // Set by the scene.
    /// The moving part: this object or one above it.
    Handle<SceneObject> _transform;
    Handle<Squeezer::AHAPVibrator> CrushingVibration;

    Event<> OnFinished;
    /// Raised by the crush that fills the bar, after which the next tap ends the level.
    Event<> OnLastTapDue;

    void Initialize(Squeezer::Squeezer_Scripts::SqueezerInputManager& inputManager, Camera& camera,
                    CrushingThings_Scripts::CrusherThingsCanvarBarBehaviour& barBehaviour);
    void OnSelected();
    /// Starts a stroke, unless one is running.
    void MoveDown();
    /// Counts a crush whose effect on the item is `action`.
    void Crush(const Action& action);
    void Vibrate();
    /// The next tap ends the level.
    bool HasEnoughCrushes() const { return _crushes >= _totalCrushes; }

    void OnTriggerEnter(Collider& other) override;

private:
    void MeetAllAtBottom();
    void ShakeCamera();

    Handle<CrushingThings_Scripts::CrusherThingsCanvarBarBehaviour> _barBehaviour;
    Handle<Camera> _camera;
    float _cameraRestX = 0;
    Tween _shake;
    /// The items that this stroke has crushed.
    std::vector<Handle<CrushingThings_Scripts::CrushedObjectBehaviour>> _met;
    /// A stroke is running.
    bool _isCrushed = false;
    bool _isFinished = false;
    int _crushes = 0;
    int _totalCrushes = 20;
};

}  // namespace MiniGame::CrushThings
