#pragma once

#include "core/framework/game_items.h"

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

class ToolController;

/// Slides the plane over the wood after the finger.
class MovementController : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> _movingModelTransform;
    /// Marks where the model is heading.
    Handle<SceneObject> _targetWithoutLerpTransform;
    /// How often in a second the model halves its distance from the marker.
    float _lerpSpeed = 0;
    /// Metres for each pixel of drag.
    float _stepSize = 0;
    float _xMinClamp = 0;
    float _xMaxClamp = 0;
    /// These two bound the local z.
    float _yMinClamp = 0;
    float _yMaxClamp = 0;

    Event<> OnUpdate;
    Event<> OnControlSelect;
    Event<> OnControlReleased;

    SceneObject& MovingModelTransform() const { return *_movingModelTransform; }
    void Init(DragInputHandler& inputHandler, ToolController& toolController);
    void Control_Enabled();
    void Control_Disabled();
    void OnSelect(const PointerEventData& data);
    void OnDrag(const PointerEventData& data);
    void OnRelease(const PointerEventData& data);
    void ControlCharacterWithLerp();

protected:
    void Update() override { OnUpdate.Raise(); }

private:
    Handle<DragInputHandler> _inputHandler;
    Handle<ToolController> _toolController;
    Vector3 _newPosWithoutLerp;
};

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
