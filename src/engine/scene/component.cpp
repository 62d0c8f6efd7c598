/*
 * Passes a component's requests on to the lifecycle and the routines, with a flag that skips
 * needless stops.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Without an object there is nothing to judge by; attaching refreshes it later.
    if (_object) Lifecycle::Get().Refresh(*this);
}

void Component::DestroyComponent() {
    Lifecycle::Get().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_ended || !_object->IsActiveInHierarchy()) return {};
    _hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Routines::StopAll(*this);
}
