/*
 * Turns analytics values into plain text or JSON by visiting the variant with one of two writers.
 * Both kinds of map go through ToJsonObject, which keeps their order: LevelIndex 3 becomes
 * {"LevelIndex":3}.
 */
#include "platform/analytics/parameters.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

struct TextWriter {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

struct JsonWriter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return QuoteJson(text); }
    // Takes booleans too, which come out as true or false. JSON has no infinity or NaN, so these
    // become null.
    std::string operator()(auto number) const {
        return std::isfinite(static_cast<double>(number)) ? fmt::format("{}", number) : "null";
    }
};

template <class Map>
std::string ToJsonObject(const Map& map) {
    std::string members;
    for (const auto& [key, value] : map) {
        if (!members.empty()) members += ',';
        // Wrapping the value lets the plain strings of a TextMap use the same visitor.
        members += QuoteJson(key) + ':' + std::visit(JsonWriter{}, AnalyticValue(value));
    }
    return '{' + members + '}';
}

}  // namespace

std::string ToText(const AnalyticValue& value) {
    return std::visit(TextWriter{}, value);
}

std::string ToJson(const AnalyticParameters& parameters) {
    return ToJsonObject(parameters);
}

std::string ToJson(const TextMap& texts) {
    return ToJsonObject(texts);
}

std::string QuoteJson(const std::string& text) {
    // Invalid UTF-8 is replaced; by default dump would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
