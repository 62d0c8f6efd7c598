#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/time/tween.h"
#include "ui/screens/base_ui.h"

class SphereCollider;

namespace UI::Overlays {
struct BubbleKeepouts;
}  // namespace UI::Overlays

namespace UI::Overlays::Floating3DItemOverlayUIElements {

/// Something that drifts from one random point of the screen to the next, in unscaled time, and can be tapped.
class Floating3DItemOverlayUIElement : public Component, public PointerHandler {
public:
    enum class Edges { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // Set by the scene.
    /// World units a second, on average over a leg.
    float _speed = 1;
    Curve _movementCurve{{0, 0}, {1, 1}};
    /// Its size keeps it inside the edges.
    Handle<SphereCollider> _collider;
    bool _onlyBounceFromEdges = false;

    void StartFloating();
    void StopFloating() { _tweenWrapper.Cancel(); }
    void Disable();
    /// Picks a new target, if it is floating.
    void UpdateFloating();

    void FloatToPosition(Vector3 position, Ease ease, std::optional<float> speed, Action onComplete);
    void FloatToPosition(Vector3 position, const Curve& ease, std::optional<float> speed, Action onComplete);
    void FloatToRandomPosition(Action onComplete);
    Vector3 GetRandomPointInRectangle() const;
    /// Never on the same edge twice running.
    Vector3 GetRandomPointOnEdgesOfRectangle();
    /// Moves it out of the way of the hints and the bar, if it sits in it.
    void SetOutClear();

    void OnPointerDown(const PointerEventData&) override { OnTappedOnTheItem(); }
    /// Turns off from a leg that something of the level has moved into, or from where it waits once something comes
    /// over it.
    void Update() override;

protected:
    virtual void OnTappedOnTheItem() = 0;
    virtual void OnHitToBorder() = 0;

private:
    struct Leg {
        Vector3 target;
        /// Game pixels that it leaves on the way; negative when it goes into something.
        float clearance;
    };

    void FloatOn();
    /// The leg to take among `keepouts`, the places of the level as they are now; nothing when it should wait where it
    /// is.
    std::optional<Leg> NextLeg(const BubbleKeepouts& keepouts);
    /// Stays where it is for a while.
    void Wait(Action onComplete);
    /// The room ahead below which a bubble on a way that leaves `clearance` looks for another: any shortfall on a way
    /// that was clear, and a clear worsening on one that was not.
    static float SettledFor(float clearance);
    /// A point at which the whole bubble is inside the rectangle.
    Vector3 GetRandomPointInside() const;
    /// Its size on the screen, in game pixels.
    float ScreenRadius() const;
    Tween StartLeg(Vector3 position, std::optional<float> speed, Action onComplete);
    Edges NextEdge();

    Tween _tweenWrapper;
    Edges _lastContactEdge = Edges::None;
    /// Where the running leg ends; nothing while it waits.
    std::optional<Vector3> _target;
    float _sinceLook = 0;
    float _settledFor = 0;
};

}  // namespace UI::Overlays::Floating3DItemOverlayUIElements

using UI::Overlays::Floating3DItemOverlayUIElements::Floating3DItemOverlayUIElement;

namespace UI::Overlays {

/// An overlay whose one element floats from the middle of the screen while it is open.
class Floating3DItemOverlayUI : public OverlayUI {
public:
    // Set by the scene.
    Handle<Floating3DItemOverlayUIElement> Floating3DItemOverlayUiElement;

    virtual void OnUpdated() { Floating3DItemOverlayUiElement->UpdateFloating(); }

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any&) override { Floating3DItemOverlayUiElement->StartFloating(); }
    void OnAfterClose() override { Floating3DItemOverlayUiElement->Disable(); }
};

}  // namespace UI::Overlays
