#pragma once

#include "core/framework/input_relay.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "minigames/sander/hand_behaviour.h"
#include "minigames/table_saw/slice_handler.h"

namespace TableSawMinigame {

using MiniGame::SpinningSander_Minigame::Scripts::HandBehaviour;

/// A level: the board and the hand on it, which the finger slides over the table. It takes the presses on its own
/// collider. Up the screen is +x and to the left is +z.
class SliceObjectController : public TrackedFingerInput {
public:
    /// Its range in world x.
    static constexpr float kNearestX = -566;
    static constexpr float kFurthestX = -561;
    /// Before this x the board may slide as far as the fence, from it on only as far as the blade.
    static constexpr float kBladeX = -563.3f;
    /// How far a drag across the whole screen takes it, either way.
    static constexpr float kMetresPerScreen = 10;

    // Set by the scene.
    Handle<TableSawMinigame::HandBehaviour> HandBehaviour;
    Handle<SliceableObject> _sliceableObject;
    /// Despite its name, the lowest world z.
    float _maxZ = 0;
    /// Carries the board to its target while no finger does, and then ends its input.
    bool _goToEnd = false;

    void Initialize(SliceableObject& part, SliceHandler& handler);
    /// Takes the limits in z from the part's present length.
    void RecalculateMinZ(SliceableObject& part);
    void HandHurt();
    bool IsInteractable() const { return _interactable; }
    /// How far the part reaches past the blade's line, along z.
    float Overhang() const { return Object().Position().z - _aboveMinZ; }
    /// How far it may still slide toward the fence, along z.
    float RoomToFence() const { return _belowMinZ - Object().Position().z; }
    bool IsHandHurt() const { return _handler && !_interactable; }

protected:
    void InitOnActivate() override { MultiTouchSupport = false; }
    void OnObjectSelected(const PointerEventData&) override;
    void OnObjectDragged(const PointerEventData& data) override;
    void OnObjectReleased(const PointerEventData&) override;
    void Update() override;

private:
    void MoveToEnd();

    Handle<SliceHandler> _handler;
    Vector3 _initialPosition{0};
    Vector3 _targetMovementPosition{0};
    /// Its z when the part touches the fence, and when the part's end reaches the blade.
    float _belowMinZ = 0;
    float _aboveMinZ = 0;
    Tween _releaseTween;
    bool _interactable = false;
    bool _draggable = false;
};

}  // namespace TableSawMinigame
