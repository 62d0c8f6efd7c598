#pragma once

#include "engine/events/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Takes presses on its object's rectangle. It sinks and greys only in the picture: its transform is free to animate.
class Button final : public Component, public PointerHandler {
public:
    // Set by the scene.
    bool interactable = true;
    /// Off for a button that covers the screen.
    bool sinks = true;

    Event<> Clicked;

    /// `interactable`, and no group above says otherwise.
    bool IsInteractable() const;
    /// From 0 at rest to 1 when held down.
    float Sink() const { return _sink; }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    int _fingers = 0;
    float _sink = 0;
};
