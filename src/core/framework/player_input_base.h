#pragma once

#include <vector>

#include "core/framework/input_event_handler.h"

/// Base of the mini-games' input managers: reduces the pointer events of its object to one tracked finger.
class PlayerInputBase : public Component {
public:
    /// On: when the tracked finger lifts, the next one that is down takes over. Off: other fingers are ignored.
    bool MultiTouchSupport = false;

    virtual void ActivateController();
    /// Stops new events; fingers that are down stay recorded.
    virtual void DeactivateController();

protected:
    static constexpr int kNoFinger = -1;

    void OnCreate() override;
    void Start() override;

    virtual void OnMultitouchOtherFingersDragged(const PointerEventData& pointerEventData) = 0;
    virtual void OnObjectDragged(const PointerEventData& pointerEventData) = 0;
    virtual void OnObjectSelected(const PointerEventData& pointerEventData) = 0;
    virtual void OnObjectReleased(const PointerEventData& pointerEventData) = 0;
    virtual void OnFingerChanged(const PointerEventData& oldFingerData, int newFingerID) = 0;
    virtual void InitOnActivate() = 0;

    Handle<InputEventHandler> inputEventHandler;
    int _touchingInputID = kNoFinger;
    /// The fingers that are down, in the order they went down; multi-touch only.
    std::vector<int> _touchIDlist;
    PointerEventData _lastData;

private:
    void RelayDown(const PointerEventData& data);
    void RelayDrag(const PointerEventData& data);
    void RelayUp(const PointerEventData& data);
};
