#pragma once

#include <vector>

#include "core/framework/input_relay.h"
#include "meta/wheel/slice.h"

class Animator;

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// A prize wheel of six slices, run in unscaled time. Slice i is under the pointer at 60 i - 30 degrees.
class Wheel : public TrackedFingerInput {
public:
    static constexpr int kSlices = 6;

    // Set by the scene.
    /// The part that turns, about its z axis.
    Handle<SceneObject> WheelObject;
    std::vector<Handle<Slice>> Slices;
    /// Shown when a spin stops.
    Handle<SceneObject> Particles;

    /// It was tapped or dragged.
    Event<> OnTurnClicked;
    /// The spin and its slice's animation are over.
    Event<> OnTurnComplete;

    Wheel() { _multiTouchSupport = false; }

    /// Grows from its present size, or shrinks away, and then calls `action`.
    void Activate(Action action);
    void Deactivate(Action action);
    /// Does nothing during a spin.
    virtual void RotateWheel();
    /// Of the slice that the spin under way, or the last one, stops on.
    int Prize() const { return _selectedSlice ? _selectedSlice->Prize() : 0; }
    void CallRotateComplete() { OnTurnComplete.Raise(); }

protected:
    void Update() override;
    void OnObjectSelected(const PointerEventData&) override { OnTurnClicked.Raise(); }
    void OnObjectDragged(const PointerEventData&) override { OnTurnClicked.Raise(); }
    void OnObjectReleased(const PointerEventData&) override {}
    /// How many slices beyond its full turns the next spin goes.
    virtual int DrawExtraSlices() const;

    bool rotateStarted = false;

private:
    void OnStopped();

    /// Rises towards the threshold beyond which the spin's haptic ticks are asked for.
    float time = 0;
    int rotationCount = 0;
    int vibrationCount = 0;
    Handle<Slice> _selectedSlice;
    Tween _scaleTween;
};

/// The wheel of the free spins.
class SoftWheel : public Wheel {
public:
    void SetRemainingText(int /*left*/, int /*right*/) {}
};

/// The golden wheel. With an item on its main slice it always stops there.
class RewardedWheel : public Wheel {
public:
    // Set by the scene.
    /// State "Mega_Wheel_Gold_Shine".
    Handle<Animator> _animator;
    /// The first of its slices.
    Handle<Slice> _mainSlice;

    /// A model or a picture.
    template <class Look>
    void SetRewObject(const Look& look) {
        _mainSlice->SetRewObject(look);
        _notPickedYet = true;
    }
    void RotateWheel() override;

protected:
    int DrawExtraSlices() const override { return _notPickedYet ? 0 : Wheel::DrawExtraSlices(); }

private:
    bool _notPickedYet = false;
};

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
