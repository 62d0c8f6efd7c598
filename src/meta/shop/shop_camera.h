#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"
#include "meta/shop/shop_types.h"

class Camera;

namespace ShopMeta {

/// Pans with one finger, zooms with two or the mouse wheel, and flies to an item that is about to evolve.
class ShopMetaCamera : public Component {
public:
    // The area in which it pans.
    static constexpr float _xLeft = -300;
    static constexpr float _xRight = 200;
    static constexpr float _zLeft = -300;
    static constexpr float _zRight = 150;
    static constexpr float _yPos = 388;
    /// How far above a sequence's `GoToPosition` a flight ends.
    static constexpr float kFlightHeight = 300;

    // Set by the scene.
    /// The pace of a pan: a pixel moves it half the width that it sees at this depth.
    float _movementDepth = 0.1f;

    /// It has arrived at the item.
    Event<> SequenceCompleted;

    void Initialize();
    void Reset();
    void Close();

    void OnObjectSelected(const PointerEventData& pointer);
    void OnObjectDragged(const PointerEventData& pointer);
    void OnObjectReleased(const PointerEventData& pointer);
    void ReleaseAllFingers() { _pinching = false; }
    void ClampCamera();
    /// Widens the field of view by this many degrees.
    void zoom(float increment);

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void OnNewSequenceReceived(const AnimationSequence& sequence);
    void EndFlight(bool arrive);
    Tween TweenFieldOfView(float to, float seconds);

    Handle<Camera> _camera;
    bool _pinching = false;
    bool _movingBySequence = false;
    Vector3 _startPos{0};
    float _startFov = 0;
    /// World movement for a pixel.
    Vector3 _camRight{0};
    Vector3 _camForward{0};
    Vector3 _targetMovementPosition{0};
    Tween _zoomTween;
    Tween _animSeqMoveTween;
    Tween _animSeqFOVTween;
};

class WelcomeScreen : public Component {
public:
    void OnAnimCompleted() { Object().SetActive(false); }
};

/// The shop's touch surface: a press is for the chest if it hits that, and otherwise for the camera.
class ShopCanvas : public Component, public PointerHandler {
public:
    // Set by the scene.
    Handle<ShopMetaCamera> _shopCamera;
    Handle<WelcomeScreen> _welcomeScreen;
    /// Optional: that of `_shopCamera` otherwise.
    Handle<Camera> _camera;

    void Initialize();
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override { _shopCamera->OnObjectDragged(pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { _shopCamera->OnObjectReleased(pointer); }
};

}  // namespace ShopMeta
