#pragma once

#include "engine/events/event.h"
#include "engine/scene/component.h"

/// An empty host on which others start their routines.
class CoroutineRunner final : public Component {};

/// Tests `condition` now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);

/// Runs `action` once `condition` holds, at once if it already does.
RoutineHandle DoAfterCondition(Component& host, std::function<bool()> condition, Action action);
