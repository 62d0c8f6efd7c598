#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// The target of clip events, which it raises as events of its own: `clip.Call(0.4f, detector.Sender("Opened"))`.
class AnimEventTriggerDetector : public Component {
public:
    Event<const std::string&> AnimEventOccured;
    Event<float> AnimEventOccuredWithFloat;
    Event<> AnimEventOccuredNonParam;

    void OnAnimEvent(const std::string& eventKey) { AnimEventOccured.Raise(eventKey); }
    void OnAnimEventWithFloat(float value) { AnimEventOccuredWithFloat.Raise(value); }
    void OnAnimEventNonParam() { AnimEventOccuredNonParam.Raise(); }

    /// A clip event that calls `OnAnimEvent` with this key.
    Action Sender(std::string eventKey) {
        return [detector = Handle(this), eventKey = std::move(eventKey)] { detector->OnAnimEvent(eventKey); };
    }
};
