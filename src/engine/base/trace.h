#pragma once

#include <string>

#include "engine/events/event.h"

/// What the game put out besides pictures, for the playtest tool and the tests to watch.
namespace Trace {

enum class Kind { Sound, Haptic, Event, Screen, Log };

struct Entry {
    Kind kind = Kind::Log;
    std::string name;
    /// A JSON object whose members join the entry's line, such as `{"pitch":1.2}`; may be empty.
    std::string details;
};

inline ::Event<const Entry&> Recorded;

inline void Record(Kind kind, std::string name, std::string details = {}) {
    Recorded.Raise({kind, std::move(name), std::move(details)});
}

}  // namespace Trace
