#include "platform/local/later.h"

namespace {

Routine CallAfter(float realSeconds, Action action) {
    co_await WaitRealSeconds(realSeconds);
    action();
}

}  // namespace

RoutineHandle Later(const Tracked& owner, Action action, float realSeconds) {
    return Routines::Start(owner, CallAfter(realSeconds, std::move(action)));
}
