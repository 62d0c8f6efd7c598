#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/parameters.h"

class DictionaryUtilities {
public:
    enum class ConflictMode { SKIP, OVERWRITE };

    template <class Key, class Value>
    static void AddRange(OrderedMap<Key, Value>& dest, const OrderedMap<Key, Value>& source, ConflictMode mode) {
        for (const auto& [key, value] : source) {
            if (mode == ConflictMode::OVERWRITE || !dest.Contains(key)) dest[key] = value;
        }
    }

    /// The listed keys that are present, in the order of the list.
    template <class Key, class Value>
    static OrderedMap<Key, Value> GetSubDictionary(const OrderedMap<Key, Value>& dest, const std::vector<Key>& subSet) {
        OrderedMap<Key, Value> subDictionary;
        for (const Key& key : subSet) {
            if (const Value* value = dest.Find(key)) subDictionary[key] = *value;
        }
        return subDictionary;
    }
};

namespace Quillbrook::Maravex::Scripts::Utilities {

class ReflectionUtilities {
public:
    /// A record offers its fields through `Fields()`, as pairs of a name and a pointer.
    template <class Record>
    static auto GetFields(Record& record) {
        return record.Fields();
    }
    template <class Record>
    static void LogAllFields(const Record&) {}
};

/// Dotted versions compare part by part, as numbers, and then by their length. A part that is reached and is not a
/// number is logged as an error, and there is no answer.
class StringUtilities {
public:
    static std::optional<bool> IsVersionGreaterThanOrEqual(const std::string& thisVersion,
                                                           const std::string& fromVersion);
    static std::optional<bool> IsVersionLessThanOrEqual(const std::string& thisVersion, const std::string& fromVersion);
};

namespace StructureUtilities {

/// A box around a value, for those who must share it.
template <class T>
struct AsRefWrapped {
    AsRefWrapped(T value) : Value(std::move(value)) {}
    void Set(T value) { Value = std::move(value); }
    operator const T&() const { return Value; }

    T Value;
};

}  // namespace StructureUtilities
}  // namespace Quillbrook::Maravex::Scripts::Utilities
