/*
 * Both waiting functions share one coroutine that tests its condition once a frame.
 */
#include "services/maravex/utilities/coroutine_runner.h"

namespace {

// Takes both by value, so that they live in the coroutine's frame across the waits, where
// references could dangle.
Routine DoAfterConditionRoutine(std::function<bool()> condition, Action action) {
    while (!condition()) co_await WaitFrame();
    action();
}

}  // namespace

Routine WaitUntil(std::function<bool()> condition) {
    return DoAfterConditionRoutine(std::move(condition), [] {});
}

RoutineHandle DoAfterCondition(Component& host, std::function<bool()> condition, Action action) {
    return host.StartRoutine(DoAfterConditionRoutine(std::move(condition), std::move(action)));
}
