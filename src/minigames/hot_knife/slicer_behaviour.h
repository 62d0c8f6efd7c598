#pragma once

#include "engine/render/material.h"
#include "minigames/hot_knife/slice_manager.h"
#include "minigames/hot_knife/vegetable.h"

namespace HotKnife {

/// The conveyor. Its object carries the vegetable towards -z.
class SlicerProcessLine : public Component {
public:
    // Set by the scene.
    bool Moving = false;
    /// Animates the belt.
    Handle<Animator> TreadMill;

    /// Metres a second.
    static constexpr float kSpeed = 0.2f;
    static constexpr float EaseIn(float t) { return t * t; }

protected:
    void Update() override;
};

/// The knife, with a trigger. It sinks while the button is held, and cools as it does.
class SlicerBehaviour : public Component {
public:
    static constexpr float kStroke = 1.05f;
    static constexpr float kFreeSpeed = 3;

    // Set by the scene.
    Handle<SliceManager> Slicer;
    Handle<BoxCollider> Collider;
    Handle<SlicerProcessLine> _processLine;
    float _speed = kFreeSpeed;
    /// Its rate while it is inside a slice.
    float _onSliceSpeed = 1;
    /// The blade when cold, and the material that is shown.
    MaterialPtr _originalMaterial;
    MaterialPtr _changeableMaterial;
    /// The glow, from 0 when cold to 1.
    float _holdDownCount = 1;
    /// Metres: how far past the blade the vegetable may come before the belt waits for the next cut. What is left of
    /// it tips off the end only once it is short enough to do so from here, so an uncut vegetable never leaves.
    float _longestSlice = 0.4f;

    static inline Event<> SliceReleased;
    /// The blade has bitten into the vegetable; a slice has come away.
    Event<> Bit;
    Event<> SliceDropped;

    void OnInstaller();
    void OnClick();
    void OnReleased();
    bool IsHeld() const { return _onClick; }

    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

protected:
    void Update() override;

private:
    /// False when it is at the bottom already.
    bool Sink();
    void Rise();
    /// Stops the belt while the vegetable reaches as far past the blade as a slice may be long.
    void HoldForTheKnife();
    void ShowGlow();
    void CutVegetable();
    void EnterSlice();
    void DropSlice(SlicerMiniGameSlicedObject& slice);

    Vector3 _upperBorder{0};
    Vector3 _lowerBorder{0};
    bool _isGameRunning = false;
    bool _onClick = false;
    /// In this stroke: the vegetable has been cut; the blade is inside the slice; the slice has dropped.
    bool _onKnifeTouch = false;
    bool _onSlicing = false;
    bool _onSliced = false;
    bool _onVibrating = false;
};

}  // namespace HotKnife
