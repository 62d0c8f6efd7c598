#pragma once

#include <ostream>
#include <string>

#include "engine/base/trace.h"

/// Turns the trace into JSON lines and hashes them. Log lines stay out of the hash, as they may name folders.
class TraceRecorder : public Tracked {
public:
    /// `lines` may be null.
    explicit TraceRecorder(std::ostream* lines);

    std::string Hash() const;

private:
    void OnRecorded(const Trace::Entry& entry);

    std::ostream* _lines;
    std::uint64_t _hash;
};
