#pragma once

#include "engine/events/event.h"

/// Passes every raise of `from` on to `to`, an event of `owner`.
template <class... Args>
void Relay(const Tracked& owner, Event<Args...>& from, Event<Args...>& to) {
    from.Subscribe(owner, [&to](Args... args) { to.Raise(args...); });
}
