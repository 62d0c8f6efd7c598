#include "platform/remote_config/remote_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace {

AnalyticValue ValueOf(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_boolean()) return json.get<bool>();
    if (!json.is_number()) return {};
    // 180.0 is as good a whole number as 180.
    const double number = json.get<double>();
    const bool whole = number == std::trunc(number) && std::abs(number) < 0x1p63;
    return whole ? AnalyticValue(json.get<std::int64_t>()) : AnalyticValue(number);
}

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

/// Where the parser stopped, as an editor counts: `byte` is the 1-based position of the last byte it read.
std::string Position(const std::string& document, std::size_t byte) {
    const std::string_view read = std::string_view(document).substr(0, byte == 0 ? 0 : byte - 1);
    const std::size_t lineEnd = read.rfind('\n');
    const std::string_view line = read.substr(lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
    // A character is a byte that does not continue the one before.
    const auto characters = std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; });
    return fmt::format("line {}, column {}", std::ranges::count(read, '\n') + 1, characters + 1);
}

/// The parser's own account, without its codes and its echo of the input, which may hold anything.
std::string ParserWords(const std::string& what) {
    const std::size_t account = what.find(" - ");
    std::string words = what.substr(account == std::string::npos ? 0 : account + 3);
    if (const std::size_t echo = words.find("; last read: '"); echo != std::string::npos) {
        const std::size_t after = words.find("'; expected", echo);
        words.erase(echo, after == std::string::npos ? std::string::npos : after + 1 - echo);
    }
    return words;
}

std::string Described(const std::string& document, const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const std::string at = Position(document, error.byte);
    if (document.find_first_not_of(" \t\r\n") == std::string::npos) return "is empty";
    if (what.find("ill-formed UTF-8") != std::string::npos) return "is not UTF-8 text: a bad byte at " + at;
    if (what.find("surrogate") != std::string::npos) return "holds half a UTF-16 surrogate pair at " + at;
    if (error.byte > document.size()) return "is cut off at " + at;
    return "is not JSON: " + ParserWords(what) + " at " + at;
}

}  // namespace

std::string RemoteValues::Problem(const std::string& document) {
    try {
        return nlohmann::json::parse(document).is_object() ? "" : "is not a JSON object";
    } catch (const nlohmann::json::parse_error& error) {
        return Described(document, error);
    }
}

RemoteValues::RemoteValues(const std::string& document)
    : _assignmentId(fmt::format("{:016x}", std::hash<std::string>{}(document))) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(document);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error("The document " + Described(document, error));
    }
    if (!json.is_object()) throw std::runtime_error("The document is not a JSON object");
    for (const auto& [key, value] : json.items()) _values[key] = ValueOf(value);
}

template <class T>
T RemoteValues::Read(const std::string& key, T fallback) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const std::optional<T> value = As<T>(found->second);
    if (!value) Log::Warning("The remote value \"{}\" has the wrong type; its default holds", key);
    return value.value_or(fallback);
}

std::string RemoteValues::GetString(const std::string& key, const std::string& fallback) const {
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
