/*
 * Builds delays and interpolations from coroutines that suspend for one frame or physics step at a
 * time. The delayed calls await the plain waits and then run their action, while the interpolation
 * keeps its own loop. The routines are static and use no state of the manager.
 */
#include "core/utilities/coroutine_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

CoroutineManager& CoroutineManager::Instance() {
    if (!instance) instance = Scenes::Active().Root().AddChild("CoroutineManager").Add<CoroutineManager>();
    return *instance;
}

void CoroutineManager::OnCreate() {
    if (!instance) instance = this;
    // A surplus manager removes its whole object, not just itself.
    if (instance != this) Object().Destroy();
}

Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action, Condition interruptCondition) {
    Routine wait = WaitForSecondsCoroutine(delayInSeconds, std::move(interruptCondition));
    co_await std::move(wait);
    if (action) action();
}

Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    co_await WaitForFramesCoroutine(delayInFrames);
    if (action) action();
}

Routine CoroutineManager::WaitForSecondsCoroutine(float duration, Condition interruptCondition) {
    for (float elapsed = 0; elapsed < duration;) {
        // Counted before the wait: at 0.02 s a frame, a duration of 0.05 suspends three times.
        elapsed += Clock::DeltaTime();
        if (interruptCondition && interruptCondition()) co_return;
        co_await WaitFrame();
    }
}

Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    for (int frame = 0; frame < delayInFrames; ++frame) co_await WaitFrame();
}

Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                        Condition interruptCondition, float durationInSeconds, bool useFixedUpdate) {
    if (!lerpAction) {
        Log::Error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    const RoutineWait step = useFixedUpdate ? WaitPhysicsStep() : WaitFrame();
    // Starting at 1 skips the loop, so a duration of 0 is never divided by.
    float value = durationInSeconds > 0 ? 0 : 1;
    while (value < 1 && !(interruptCondition && interruptCondition())) {
        lerpAction(value);
        value += Clock::DeltaTime() / durationInSeconds;
        co_await step;
    }
    // An interrupted run stops below 1 and gets no final value. Uninterrupted steps of 0.4 give 0,
    // 0.4, 0.8 and then exactly 1.
    if (value >= 1) lerpAction(1);
    if (completedAction) completedAction();
}
