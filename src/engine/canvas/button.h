#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/events/event.h"
#include "engine/input/pointer.h"

/// Makes its object's rectangle pressable. It sinks while held, in unscaled time and without touching the object's
/// own transform, and is drawn faded while it is switched off.
class Button : public InputBlocker, public PointerHandler {
public:
    // Set by the scene.
    bool sinks = true;
    bool fadesWhenOff = true;

    Event<> Clicked;
    /// Raised before any button's own event.
    static inline Event<Button&> AnyClicked;

    /// Live, switched on, and not within a `CanvasGroup` that is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Does what a tap does: nothing, unless it is interactable.
    void Click();

    /// From 0 at rest to 1 when fully pressed.
    float Sunk() const { return _sunk; }
    bool IsFaded() const { return fadesWhenOff && !_interactable; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _held = false;
    float _sunk = 0;
};
