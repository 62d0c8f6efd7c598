/*
 * Turns a JSON document into a map of typed values and reads them back with a fallback. The
 * constructor parses once and converts each entry with `ValueOf`; the getters share `Read`, which
 * looks up the key and lets `As` convert where nothing is lost but a float's precision. Nothing
 * changes after construction.
 */
#include "platform/remote_config/remote_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/local/json_document.h"

namespace {

// Null, arrays and nested objects give a default value, and their key stays in the map.
AnalyticValue ValueOf(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    if (!json.is_number()) return {};
    // 180.0 is as good a whole number as 180.
    const double number = json.get<double>();
    // Below 2^63 a whole number fits 64 bits; 1e300 is whole too but stays a double.
    const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p63;
    // Read from the JSON again, as the double may have rounded a large integer.
    return whole ? AnalyticValue(json.get<std::int64_t>()) : AnalyticValue(number);
}

// A whole number also reads as an int if it fits, or as a float. So 180 serves both, while
// 3000000000 is no int, and neither is 0.5: it is not rounded.
template <class T>
std::optional<T> As(const AnalyticValue& value) {
    if (const T* exact = std::get_if<T>(&value)) return *exact;
    const auto* whole = std::get_if<std::int64_t>(&value);
    if constexpr (std::is_same_v<T, int>) {
        if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
    } else if constexpr (std::is_same_v<T, float>) {
        if (whole) return static_cast<float>(*whole);
        const auto* number = std::get_if<double>(&value);
        if (number && std::abs(*number) <= std::numeric_limits<float>::max()) return static_cast<float>(*number);
    }
    return std::nullopt;
}

}  // namespace

std::string RemoteValues::Problem(const std::string& document) {
    try {
        return JsonDocument::Read(document).is_object() ? "" : "is not a JSON object";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

RemoteValues::RemoteValues(const std::string& document)
    : _assignmentId(fmt::format("{:016x}", std::hash<std::string>{}(document))) {
    nlohmann::json json;
    try {
        json = JsonDocument::Read(document);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("The document ") + error.what());
    }
    if (!json.is_object()) throw std::runtime_error("The document is not a JSON object");
    for (const auto& [key, value] : json.items()) _values[key] = ValueOf(value);
}

template <class T>
T RemoteValues::Read(const std::string& key, T fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const std::optional<T> value = As<T>(found->second);
    // Only a key that is present but unusable is worth a warning; a missing one is normal.
    if (!value) Log::Warning("The remote value \"{}\" has the wrong type; its default holds", key);
    return value.value_or(fallback);
}

std::string RemoteValues::GetString(const std::string& key, const std::string& fallback) const {
    // The fallback's type chooses `T`, here and in the getters below.
    return Read(key, fallback);
}

bool RemoteValues::GetBool(const std::string& key, bool fallback) const {
    return Read(key, fallback);
}

int RemoteValues::GetInt(const std::string& key, int fallback) const {
    return Read(key, fallback);
}

std::int64_t RemoteValues::GetLong(const std::string& key, std::int64_t fallback) const {
    return Read(key, fallback);
}

float RemoteValues::GetFloat(const std::string& key, float fallback) const {
    return Read(key, fallback);
}
