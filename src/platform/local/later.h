#pragma once

#include "engine/events/event.h"
#include "engine/time/routine.h"

/// Calls `action` in a later frame, after this much real time, as an outside service would answer.
RoutineHandle Later(const Tracked& owner, Action action, float realSeconds = 0);
