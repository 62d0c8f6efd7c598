#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// A small map that keeps its keys in the order they were added.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The key's value, added last if it is new.
    Value& operator[](const Key& key) {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? _entries.emplace_back(key, Value{}).second : found->second;
    }
    /// Null when the key is missing.
    const Value* Find(const Key& key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    bool Contains(const Key& key) const { return Find(key); }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_entries, predicate);
    }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

/// The value of an analytics parameter; `std::monostate` is the null value.
using AnalyticValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
/// For example `{{"LevelIndex", 3}, {"LevelTag", tag}}`.
using AnalyticParameters = OrderedMap<std::string, AnalyticValue>;
using TextMap = OrderedMap<std::string, std::string>;

/// The same in every locale; booleans are "True" and "False".
std::string ToText(const AnalyticValue& value);
/// The map as a JSON object.
std::string ToJson(const AnalyticParameters& parameters);
std::string ToJson(const TextMap& texts);
/// The text as a JSON string, quotes included.
std::string QuoteJson(const std::string& text);
