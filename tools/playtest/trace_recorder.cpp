/*
 * Subscribes to the trace on construction, writes each entry as one JSON line if the stream is
 * open, and folds the lines into a running hash. Anything that alters a line's text, such as key
 * order or rounding, alters the hash.
 */
#include "playtest/trace_recorder.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"
#include "engine/time/clock.h"

namespace {

// FNV-1a.
constexpr std::uint64_t kHashBasis = 0xCBF29CE484222325;
constexpr std::uint64_t kHashPrime = 0x100000001B3;

}  // namespace

TraceRecorder::TraceRecorder(std::ofstream* lines) : _lines(lines), _hash(kHashBasis) {
    Trace::Recorded.Subscribe(*this, &TraceRecorder::OnRecorded);
}

std::string TraceRecorder::Hash() const {
    return fmt::format("{:016x}", _hash);
}

void TraceRecorder::OnRecorded(const Trace::Entry& entry) {
    using Json = nlohmann::ordered_json;
    std::string kind = EnumName(entry.kind);
    kind[0] = static_cast<char>(std::tolower(kind[0]));
    Json json = {{"time", std::round(Clock::RealTime() * 1000) / 1000}, {"kind", kind}};
    if (!entry.name.empty()) json["name"] = entry.name;
    // The details must parse as a JSON object; their keys replace equal ones set above.
    if (!entry.details.empty()) json.update(Json::parse(entry.details));

    const std::string line = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (_lines->is_open()) *_lines << line << '\n';
    if (entry.kind == Trace::Kind::Log) return;
    // The bytes are unsigned because a negative `char` would be sign-extended and flip the upper
    // bits of the hash.
    for (const unsigned char byte : line) _hash = (_hash ^ byte) * kHashPrime;
}
