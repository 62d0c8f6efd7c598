#pragma once

#include <fstream>
#include <string>

#include "engine/base/trace.h"

/// Turns the trace into JSON lines and hashes them. Log lines stay out of the hash, as they may name folders.
class TraceRecorder : public Tracked {
public:
    /// Nothing is written while `lines` is not open.
    explicit TraceRecorder(std::ofstream* lines);

    std::string Hash() const;

private:
    void OnRecorded(const Trace::Entry& entry);

    std::ofstream* _lines;
    std::uint64_t _hash;
};
