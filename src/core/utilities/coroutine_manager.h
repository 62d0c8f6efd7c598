#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// Ready-made routines in game time. The caller starts them on a component of its own.
class CoroutineManager : public Component {
public:
    using Condition = std::function<bool()>;

    struct DelayedWork {
        float DelayInSeconds;
        ::Action Action;
    };

    /// The one manager, made on first use.
    static CoroutineManager& Instance();

    /// Calls `action` after the delay, or as soon as `interruptCondition` holds.
    static Routine RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition = {});
    static Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames);
    /// The frame in which it starts already counts towards `duration`.
    static Routine WaitForSecondsCoroutine(float duration, Condition interruptCondition = {});
    static Routine WaitForFramesCoroutine(int delayInFrames);
    /// Calls `lerpAction` with a value that runs from 0 to 1, then `completedAction`, also when interrupted.
    static Routine LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                 Condition interruptCondition, float durationInSeconds, bool useFixedUpdate = false);

protected:
    void OnCreate() override;

private:
    static inline Handle<CoroutineManager> instance;
};
