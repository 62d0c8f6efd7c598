#pragma once

#include "core/framework/canvas_bar_behaviour.h"
#include "core/framework/input_relay.h"
#include "engine/math/color.h"

namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts {

/// Its events carry the finger's movement in pixels.
class ShredderMachineInputManager : public TrackedFingerInput {
public:
    Event<Vector3> OnSelect;
    Event<Vector3> OnDrag;
    Event<Vector3> OnRelease;

protected:
    void OnObjectSelected(const PointerEventData& data) override { OnSelect.Raise({data.delta, 0}); }
    void OnObjectDragged(const PointerEventData& data) override { OnDrag.Raise({data.delta, 0}); }
    void OnObjectReleased(const PointerEventData& data) override { OnRelease.Raise({data.delta, 0}); }
};

enum class PieceType {
    Generic,
    /// Holds on for a moment after the teeth have caught it.
    Detail
};

/// One piece of the object, with a rigid body. Its renderer is off until the object breaks up.
class ShreddedObjectPieceBehaviour : public Component {
public:
    // Set by the scene.
    ShredderMachine_Scripts::PieceType PieceType{};
    /// The greatest force along each axis, and the greatest torque, with which it is thrown.
    float _forceOffsetX = 0;
    float _forceOffsetY = 0;
    float _forceOffsetZ = 0;
    float _torqueOffset = 0;
    /// The colour of the shreds that the machine makes of it.
    Color ShredColor;

    bool Enabled = false;
    bool Shredded = false;

    /// Only from now on can it be shredded; it then moves below `newParent`.
    void Initialize(Handle<SceneObject> newParent);
    void OnTriggered();
    void OnShredded();

private:
    Handle<SceneObject> _newParent;
};

/// The object in the player's hand, with a trigger of its own. It follows the finger and fills the bar as it sinks.
class ShreddedObjectController : public Component {
public:
    // Set by the scene.
    /// Local heights. The fail line is moved to just below the correct height unless it lies above it.
    float _correctYPos = 0;
    float _failYPos = 0;
    /// Metres of pull for each pixel of drag.
    float _stepSize = 0.1f;
    /// The bounds of its local position.
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;
    /// Shows it whole until it first touches the machine.
    Handle<SceneObject> DummyMesh;

    Handle<::CanvasBarBehaviour> CanvasBarBehaviour;
    std::vector<Handle<ShreddedObjectPieceBehaviour>> ObjectPieces;

    Event<bool> ShakeHand;
    Event<float> StopMachine;
    /// True for a success.
    Event<bool> OnFinished;

    void Initialize(ShredderMachineInputManager& input);
    void Deactivate();
    /// Whether it is listening to the finger.
    bool IsInPlay() const { return _inputManager && !_isGameFinished; }
    /// The drag straight down the screen, in pixels, that takes it from where it is to where the bar reads `share`
    /// (0 to 1), as its step and smoothing take the finger. Once initialised.
    float DragPixelsToBar(float share) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    /// The height from which the bar's start mark is taken.
    virtual float StartHeight() const;
    /// Whether the state of the bar lets a drag go on below the fail line.
    virtual bool MayPassFailLine() const { return CanvasBarBehaviour->IsSafe; }

private:
    /// The share of each drag's pull that it takes.
    float SmoothingShare() const;
    void OnObjectSelected(Vector3 point);
    void OnObjectDragged(Vector3 delta);
    void OnObjectRelease(Vector3 delta);
    void End(bool isSuccess);

    Handle<ShredderMachineInputManager> _inputManager;
    float _smooth = 0;
    /// Despite its name, the height at which the bar begins to fill.
    float _initalZ = 0;
    bool _isGameFinished = false;
    bool _inited = false;
};

}  // namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts

namespace Shredder = MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts;
