#pragma once

#include <string>

#include "engine/events/event.h"

/// What the game put out besides pictures, for the playtest tool and the tests to watch.
namespace Trace {

/// `Hand` is a movement that the tutorial hand starts to show.
enum class Kind { Sound, Haptic, Event, Screen, Log, Hand };

struct Entry {
    Kind kind = Kind::Log;
    /// Left out of the line when empty.
    std::string name;
    /// A JSON object whose members join the entry's line, such as `{"pitch":1.2}`; may be empty.
    std::string details;
};

inline ::Event<const Entry&> Recorded;

inline void Record(Kind kind, std::string name, std::string details = {}) {
    Recorded.Raise({kind, std::move(name), std::move(details)});
}

}  // namespace Trace
